/*
 * Makes damaged variants of sound input, drawing its choices from one seeded random source. Text
 * that parses as JSON is mostly changed value by value and written out again, while other text is
 * edited as bytes. The two ways feed each other: a string inside a JSON value goes back through
 * Mutate, so JSON nested in a string is damaged in its structure too. AnotherRound tells a test's
 * loop when to stop.
 */
#include "fuzz/mutator.hpp"

#include "base/json_fields.hpp"
#include "support/basics/test_setting.hpp"

namespace dizava {
namespace {

using nlohmann::json;

/// Pieces that mean something to one reader or another.
const std::vector<std::string> tokens = {"0",
                                         "-1",
                                         "9",
                                         "648",
                                         "2147483647",
                                         "-2147483648",
                                         "9223372036854775807",
                                         "99999999999999999999",
                                         "1e38",
                                         "nan",
                                         "inf",
                                         ",",
                                         "-",
                                         "%",
                                         "%00",
                                         "%ff",
                                         "/",
                                         "../",
                                         "&",
                                         "=",
                                         "\"",
                                         "'",
                                         "\\",
                                         "{",
                                         "[",
                                         "<",
                                         ">",
                                         " ",
                                         "\n",
                                         "\r",
                                         std::string(1, '\0'),
                                         "\xC4",
                                         "\xFF",
                                         "İı",
                                         "🙈",
                                         "\u202E",
                                         "<b>",
                                         "</size>",
                                         "<size=",
                                         "<sprite=",
                                         "<link=\"",
                                         "<color=#",
                                         "0001-01-01T00:00:00Z",
                                         "9999-12-31T23:59:59Z"};

}  // namespace

// Without the setting the seed is 1, so runs start from the same random sequence by default.
Mutator::Mutator() : random(TestSetting("SEED", 1)) {}

bool Mutator::AnotherRound(int usual) {
    const std::chrono::seconds wanted(TestSetting("SECONDS", 0));
    // With a time set, the clock alone decides and rounds_ stays as it is. Time counts from the
    // construction of the mutator, so slow preparation after that uses some of it up. Otherwise a
    // usual count of 2 gives true for rounds_ 0 and 1, then false.
    return wanted.count() > 0 ? std::chrono::steady_clock::now() - started_ < wanted : rounds_++ < usual;
}

std::string Mutator::Mutate(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    // The parser is told not to throw, so bad JSON comes back as a discarded value. One sound text
    // in ten is edited as bytes as well, to let readers meet broken syntax.
    if (value.is_discarded() || random.Chance(0.1f)) return MutateBytes(text);
    do MutateValue(value);
    while (random.Chance(0.4f));
    return DumpJson(value);
}

std::string Mutator::MutateBytes(std::string text) {
    do Edit(text);
    while (random.Chance(0.5f));
    return text;
}

void Mutator::Edit(std::string& text) {
    // The upper bound of Range is exclusive, so `at` runs from 0 to the size itself and length
    // from 1 to 11. A position equal to the size is still valid for the string calls below, which
    // also lets empty text be edited.
    const int at = random.Range(0, static_cast<int>(text.size()) + 1), length = random.Range(1, 12);
    switch (random.Range(0, 7)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.Next())); break;
        case 1: text.erase(at, length); break;
        case 2: text.resize(at); break;
        case 3: text.insert(at, random.Pick(tokens)); break;
        case 4: text.replace(at, length, random.Pick(tokens)); break;
        case 5:
            // Swaps a whole run of digits for a token: in "a12b" with `at` 0, the run starts at 1
            // and its length is 3 - 1 = 2. When the digits reach the end of the text, the search
            // gives npos and replace cuts the oversized length down.
            if (const size_t digit = text.find_first_of("0123456789", at); digit != text.npos)
                text.replace(digit, text.find_first_not_of("0123456789", digit) - digit, random.Pick(tokens));
            break;
        default:
            const std::string piece = text.substr(at, length);
            // One time in ten the piece is repeated 300 times, which adds up to 3300 bytes and
            // tries long input and deep nesting.
            for (int copies = random.Chance(0.1f) ? 300 : 1; copies > 0; --copies) text.insert(at, piece);
    }
}

void Mutator::MutateValue(json& value) {
    // A filled container is mostly entered, so the damage tends to land deep inside. The rest of
    // the time, and when it is empty, it falls through to the last branch and is replaced whole.
    if (value.is_structured() && !value.empty() && random.Chance(0.93f)) {
        const auto member = std::next(value.begin(), random.Range(0, static_cast<int>(value.size())));
        if (random.Chance(0.1f))
            value.erase(member);
        else if (value.is_array() && random.Chance(0.1f))
            value.push_back(json(*member));
        else
            MutateValue(*member);
    } else if (value.is_string() && random.Chance(0.8f)) {
        // Text that itself holds JSON is parsed, changed inside and put back as a string. Each
        // such step unwraps one level, so the recursion ends.
        value = Mutate(value.get<std::string>());
    } else if (value.is_number() && random.Chance(0.5f)) {
        // Gives -3 to 11 mostly, and otherwise -3 to 699, so that the number often stays close to
        // plausible indices and counts.
        value = random.Range(-3, random.Chance(0.7f) ? 12 : 700);
    } else {
        value = OddValue();
    }
}

json Mutator::OddValue() {
    static const json values =
        json::parse(R"([null, true, false, 0, -1, 0.5, 1e300, -1e300, 2147483647, -2147483648,
        4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615, "", [], {}, [[]], {"a": null}])");
    // A token goes in as a JSON string, not parsed, so "-1" from there is text while -1 from the
    // list is a number.
    return random.Chance(0.2f) ? json(random.Pick(tokens)) : random.Pick(values);
}

}  // namespace dizava
