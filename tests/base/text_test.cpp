/*
 * Checks the text, encoding, colour and date helpers against literal results, with damaged input
 * beside good input. Bad UTF-8 is expected to come back with replacement characters, while the
 * parsers answer with a value that tests false. The tests share no state, so their order is free.
 */
#include "base/text.hpp"

#include <gmock/gmock.h>

#include "base/color.hpp"
#include "base/date_time.hpp"
#include "base/encoding.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersAndCasesTheTurkishWay) {
    EXPECT_EQ(Length("IŞIĞI"), 5);
    EXPECT_EQ(Substring("ÇİĞDEM", 1, 2), "İĞ");
    EXPECT_EQ(Substring("ÖZ", 5, 2), "");
    EXPECT_EQ(ToUpper("ılık iğne"), "ILIK İĞNE");
    EXPECT_EQ(ToTitleCase(ToLower("İSTANBUL IŞIKLARI 4")), "İstanbul Işıkları 4");
    EXPECT_TRUE(AlphabeticallyBefore("ÇAY", "DAĞ"));
    // 0xC3 opens a two-byte sequence that "(" cannot continue, so that byte alone becomes U+FFFD
    // and the bracket survives.
    EXPECT_EQ(ToUtf8(ToCodePoints("a\xC3(")), "a\uFFFD(");
}

TEST(Text, LeavesHiddenCharactersOutOfANameButKeepsEveryScript) {
    using namespace std::string_literals;
    // The s suffix keeps the text after the embedded zero, and the split literal stops \xFF from
    // taking "da" as further hex digits.
    const std::pair<std::string, std::string> cases[] = {{"Ada\u202Enimda", "Adanimda"},
                                                         {"A\u200Bd\u200Da\uFEFF", "Ada"},
                                                         {"A\0d\na\t"s, "Ada"},
                                                         {"Ada\u2028\u2029", "Ada"},
                                                         {"A\u00ADda\u0085", "Ada"},
                                                         {"Ağaç 😀 محمد Ελένη", "Ağaç 😀 محمد Ελένη"},
                                                         {"A\xFF"
                                                          "da",
                                                          "A\uFFFDda"}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(WithoutHiddenCharacters(name), shown) << name;
}

TEST(Text, SplitsParsesAndFormats) {
    EXPECT_THAT(Split(",1,,2", ','), ElementsAre("", "1", "", "2"));
    EXPECT_THAT(Split(",1,,2", ',', EmptyPieces::Drop), ElementsAre("1", "2"));
    EXPECT_EQ(ParseInt(" -14 "), -14);
    // 99999999999 is well formed but does not fit a 32-bit int.
    for (const char* bad : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(FormatN0(-1234567), "-1.234.567");
    // Rounding comes before grouping: 999.5 becomes 1000, which then needs a separator.
    EXPECT_EQ(FormatN0(999.5), "1.000");
    EXPECT_EQ(FormatP0(0.42), "%42");
}

TEST(Encoding, RoundTripsAndRefusesDamagedText) {
    // Lengths zero to three cover Base64 endings with no, two and one padding characters.
    for (const std::string bytes : {"", "a", "ab", "abc", "\xFF\xFE"})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    for (const char* bad : {"abc", "a=bc", "****", "===="}) EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(UrlEscape("ş &a"), "%C5%9F%20%26a");
    EXPECT_EQ(Color::Parse("#E54C5D"), Color::Hex(0xE54C5D));
    for (const char* bad : {"E54C5D", "#", "#E54C5", "#GGGGGG"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(DateTime, ReadsAndCarriesOver) {
    const DateTime time = DateTime::Parse("2026-03-05T12:30:00.25Z").value();
    EXPECT_EQ(time.DayOfWeek(), Weekday::Thursday);
    // January's 31 days, February's 28 and 5 of March make 64.
    EXPECT_EQ(time.DayOfYear(), 64);
    // Month 13 of 2026 carries over into January 2027.
    EXPECT_EQ(DateTime::From(2026, 13, 1).ToString(), "2027-01-01T00:00:00Z");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00Z");
    EXPECT_FALSE(DateTime::Parse("2026-03-05"));
}

}  // namespace
}  // namespace dizava
