/*
 * Checks the rules behind teams and their chat as plain functions, with no game or server running.
 * Each test feeds values in directly and compares the result, mostly at the edges: limits, ties,
 * damaged text and zero amounts. Time and randomness are passed in wherever a rule depends on
 * them, so the results can be repeated.
 */
#include <gmock/gmock.h>

#include "base/json_fields.hpp"
#include "base/text.hpp"
#include "teams/chat_help_metadata.hpp"
#include "teams/chat_messages.hpp"
#include "teams/roster.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_records.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(TeamRules, ABadgeStringIsReadOrElseIsTheDefault) {
    // Empty pieces are skipped and numbers after the sixth are ignored. Too few numbers, or one
    // piece that is no number, discards the whole string: the last case holds six good numbers and
    // still gives the default.
    const std::pair<const char*, const char*> cases[] = {
        {"3-1-5-2-7-0", "3-1-5-2-7-0"}, {"3--1-5-2-7-0", "3-1-5-2-7-0"}, {"3-1-5-2-7-0-9", "3-1-5-2-7-0"},
        {"", "0-0-2-0-4-10"},           {"3-1-5", "0-0-2-0-4-10"},       {"3-1-5-2-x-7-0", "0-0-2-0-4-10"}};
    for (const auto& [text, read] : cases) EXPECT_EQ(BadgeIndices::Parse(text).ToString(), read) << text;
    EXPECT_EQ(TeamBadgeSpriteHolder::GenerateColor("d12700"), Color::Hex(0xD12700));
    // Text that is no colour gives white and not an error.
    EXPECT_EQ(TeamBadgeSpriteHolder::GenerateColor("zz"), colors::white);
}

TEST(TeamRules, TheFormCountsCharactersAndNamesItsFirstProblem) {
    // The letter takes two bytes in UTF-8, so 25 of them fill 50 bytes. A limit that counted bytes
    // would refuse the first form below.
    const auto letters = [](size_t count) { return ToUtf8(std::u32string(count, U'ş')); };
    EXPECT_FALSE(TeamFormProblem(letters(25), letters(150), 0, false));
    // Spaces count as characters: three of them are a long enough name.
    EXPECT_FALSE(TeamFormProblem("   ", "", 0, true));
    // Each of these forms has several problems, and only the first is named, in the order name,
    // description, required score, join type. The first form fails in all four and reports its
    // short name.
    EXPECT_THAT(TeamFormProblem(letters(2), letters(151), {}, {}), Optional(HasSubstr("3 karakterden az")));
    EXPECT_THAT(TeamFormProblem(letters(26), letters(151), {}, {}), Optional(HasSubstr("25 karakterden")));
    EXPECT_THAT(TeamFormProblem("abc", letters(151), {}, {}), Optional(HasSubstr("150 karakterden")));
    EXPECT_THAT(TeamFormProblem("abc", "", {}, {}), Optional(HasSubstr("Gerekli Puanı")));
    EXPECT_THAT(TeamFormProblem("abc", "", 0, {}), Optional(HasSubstr("Katılım Türünü")));
}

TEST(TeamRules, SuggestionsAreTheTenLargestAndTenMoreAtRandom) {
    Random random(1);
    const auto chosenOf = [&](int count) {
        std::vector<ApiJoinGroup> groups;
        // Halving the index makes the sizes tie in pairs. Five groups get 0, 0, 1, 1, 2, so the
        // order is 4, then 2 and 3, then 0 and 1: largest first, with ties in their original
        // order.
        for (int i = 0; i < count; ++i) groups.push_back({{.Id = std::to_string(i), .EdgeCount = i / 2}});
        std::vector<std::string> ids;
        for (const ApiJoinGroup& group : ChooseSuggestions(groups, random)) ids.push_back(group.Id);
        return ids;
    };
    EXPECT_THAT(chosenOf(5), ElementsAre("4", "2", "3", "0", "1"));
    // Both calls draw from the same generator, so the second continues where the first stopped.
    // The ten largest of the 26 are fixed, and only the ten drawn from the other 16 can differ.
    const auto first = chosenOf(26), second = chosenOf(26);
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(Join(std::span(first).first(10), " "), "24 25 22 23 20 21 18 19 16 17");
    EXPECT_NE(first, second);
}

TEST(TeamRules, MembersAreRankedByScoreWithoutTheRequests) {
    const auto user = [](std::string id, int state, std::optional<int> score) {
        GroupMember member{{{.Id = id}, state}};
        // Without a score the record stays unset, which is not the same as a score of 0.
        if (score) member.leaderboardRecord = nakama::Record{.Score = *score};
        return member;
    };
    const Roster roster{.groupMembers =
                            RankMembers({user("none", 0, {}), user("zero", 2, 0), user("a", 2, 5),
                                         user("asks", 3, 99), user("b", 2, 5), user("best", 2, 7)})};
    // Rank in the team plays no part. Equal scores keep their given order, a score of 0 comes
    // before none at all, and the user in state 3 is dropped despite the highest score.
    EXPECT_THAT(roster.MemberIds(), ElementsAre("best", "a", "b", "zero", "none"));
    // 7 + 5 + 5 + 0 = 17; the 99 of the pending request is not counted.
    EXPECT_EQ(roster.TotalScore(), 17);
}

TEST(TeamRules, TimesAreToldInWords) {
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    // A negative age, as from a clock running behind, counts as zero, and unfinished minutes are
    // dropped. Zero minutes at the end are left out, but zero hours between days and minutes are
    // kept.
    const std::pair<int, const char*> ages[] = {{-90, "0 dakika önce"},
                                                {59 * minute + 59, "59 dakika önce"},
                                                {hour, "1 saat önce"},
                                                {2 * hour + 5 * minute, "2 saat 5 dakika önce"},
                                                {day + 3 * hour, "1 gün 3 saat önce"},
                                                {day + minute, "1 gün 0 saat 1 dakika önce"}};
    for (const auto& [seconds, text] : ages) EXPECT_EQ(AgeText(seconds), text);
    // Fractions of a second are cut off, not rounded: 65.9 gives 1 minute and 5 seconds.
    EXPECT_EQ(HelpWaitText(65.9), "1 dk. 5 sn.");
    // Unlike the ages above, a zero in the middle is left out: 3603 seconds show hours and seconds
    // without the minutes.
    EXPECT_EQ(HelpWaitText(hour + 3), "1 s. 3 sn.");
}

TEST(TeamRules, AHelpEarnsACoinAndACollectAHintOnlyOnceTheServerTakesIt) {
    // Covers both claims with both answers of the server. A claim that was not taken must grant
    // nothing, or coins and hints could be had without the server's record.
    const struct {
        HelpClaim claim;
        bool taken;
        HelpGrant expected;
    } cases[] = {{HelpClaim::Help, true, {.coins = 1}},
                 {HelpClaim::Collect, true, {.freeRandomHints = 1}},
                 {HelpClaim::Help, false, {}},
                 {HelpClaim::Collect, false, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(DecideHelpGrant(c.claim, c.taken), c.expected) << static_cast<int>(c.claim) << c.taken;
}

TEST(TeamRules, PromotionsAMomentApartMakeOneNotice) {
    const auto promotion = [](std::string sender, int second) {
        return nakama::ChannelMessage{.Code = 7,
                                      .SenderId = sender,
                                      .CreateTime = DateTime::From(2026, 3, 5, 12, 0, second).ToString()};
    };
    // Five promotions by two senders within three seconds. Three stay in the history, and only the
    // first of them finds a partner among the duplicates, so a single notice of a new leader
    // results.
    const auto history = ChatHistory::From(std::vector{
        promotion("a", 2), promotion("b", 1), promotion("a", 1), promotion("a", 1), promotion("a", 0)});
    std::vector<bool> madeLeader;
    for (const auto& message : history.chatMessages)
        madeLeader.push_back(FindPromotionPartner(history.duplicateChatMessages, message));
    EXPECT_THAT(madeLeader, ElementsAre(true, false, false));
}

TEST(TeamRules, AHelpRecordFallsBackFieldByField) {
    const auto stored = [](std::string value) {
        return ChatHelpMetadata::FromStorage({.UserId = "ada", .Value = value}, "me");
    };
    // The status is accepted as text as well as a number. The reader, "me", is among those who
    // have helped, and the request need not be shown.
    const auto whole = stored(R"({"request_date":60,"help_status":"2","helped_users":["me"]})");
    EXPECT_EQ(whole.RequestDate, DateTime::FromUnixSeconds(60));
    EXPECT_EQ(whole.HelpStatus, 2);
    EXPECT_FALSE(whole.MustShow());
    // Broken JSON, fields of the wrong type and a date too large to represent. None may throw: the
    // date becomes unknown and the request is still shown.
    for (const char* damaged : {"[", R"({"request_date":"x","help_status":[],"helped_users":{}})",
                                R"({"request_date":9223372036854775807,"helped_users":[1]})"}) {
        EXPECT_FALSE(stored(damaged).RequestDate.IsKnown()) << damaged;
        EXPECT_TRUE(stored(damaged).MustShow()) << damaged;
    }

    const DateTime now = DateTime::From(2026, 3, 5);
    const auto own =
        ChatHelpMetadata::FromWrapped(R"({"user_id":"me","value":{"request_date":5}})", "me", now);
    EXPECT_TRUE(own.IsYourHelp);
    // The time passed in wins over the date in the record, here 5 seconds after the epoch.
    EXPECT_EQ(own.RequestDate, now);
    // A wrapper without its value is refused outright, whereas damage inside a stored record only
    // costs the damaged field.
    EXPECT_THROW(ChatHelpMetadata::FromWrapped(R"({"user_id":"me"})", "me", now), MalformedJson);
}

}  // namespace

}  // namespace dizava
