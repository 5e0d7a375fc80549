/*
 * Checks the competition rules as plain calculations, without a game or a server: crowns and their
 * track, seasons, countdowns, and the weekly tournament's replies, schedule and rewards. The
 * current time is passed in as an argument, so boundaries can be tested to the second. Tournament
 * replies go through Apply, which either sets the whole state or throws and leaves it alone. The
 * tables hold values on both sides of a limit, since that is where a changed comparison shows.
 */
#include <gtest/gtest.h>

#include "base/json_fields.hpp"
#include "competition/countdown.hpp"
#include "competition/crown_scroller.hpp"
#include "competition/tournament.hpp"

namespace dizava {
namespace {

TEST(Crowns, AreEarnedAtTheirThresholds) {
    // Index -1 means no crown yet. A threshold belongs to the crown it earns, so 59 points give
    // index 0 and 60 give index 1, and beyond 700 the index stays at 14.
    const std::pair<int, int> cases[] = {{-5, -1},  {19, -1},  {20, 0},   {59, 0},   {60, 1},
                                         {499, 11}, {500, 12}, {699, 13}, {700, 14}, {900, 14}};
    for (const auto [points, crown] : cases) EXPECT_EQ(CrownIndexOf(points), crown) << points;
    EXPECT_EQ(NextThreshold(0), 20);
    EXPECT_EQ(NextThreshold(500), 600);
    // At the last threshold there is no higher one, so the answer is the same value.
    EXPECT_EQ(NextThreshold(700), 700);
}

TEST(Crowns, LieOnATrackOfEvenlySpacedDots) {
    int dots = 0;
    // Dots lie 100 apart however many points separate them. The loop ends only because
    // NextDotValue passes maxCrownPoints after the last dot, the 61st, at position 6000.
    for (int points = 0; points <= maxCrownPoints; points = NextDotValue(points))
        EXPECT_EQ(TrackPosition(points), 100 * dots++);
    EXPECT_EQ(dots, 61);
    EXPECT_EQ(CrownScroller::CalculateScrollPosition(21), 2790);
    EXPECT_EQ(CrownScroller::CalculateScrollPosition(501), -2004);
}

TEST(CrownSeasons, BeginOnFirstFridays) {
    // Seasons start on the first Friday of December, March, June and September and end the day
    // before the next start. In 2025 the first Friday of March is the 7th, so the last second of
    // the 6th still belongs to season 0. In 2024 it is the 1st itself.
    const std::tuple<DateTime, int, std::string> cases[] = {
        {DateTime::From(2025, 1, 15), 0, "6 ARALIK - 6 MART"},
        {DateTime::From(2025, 3, 6, 23, 59, 59), 0, "6 ARALIK - 6 MART"},
        {DateTime::From(2025, 3, 7), 1, "7 MART - 5 HAZİRAN"},
        {DateTime::From(2024, 3, 1), 1, "1 MART - 6 HAZİRAN"},
        {DateTime::From(2025, 6, 6), 2, "6 HAZİRAN - 4 EYLÜL"},
        {DateTime::From(2025, 12, 4), 3, "5 EYLÜL - 4 ARALIK"},
        {DateTime::From(2025, 12, 10), 0, "5 ARALIK - 5 MART"},
    };
    for (const auto& [now, season, dates] : cases) {
        EXPECT_EQ(SeasonAt(now), season) << now.ToString();
        EXPECT_EQ(SeasonDates(season, now), dates);
    }
    // The default date lies in January of year 1, in a season that would have begun the December
    // before.
    EXPECT_EQ(SeasonAt(DateTime()), 0);
}

TEST(Countdowns, CountHoursOrDays) {
    // Hours run on past 24 and fractions are dropped: 51 * 3600 + 4 * 60 + 5 = 183845.
    EXPECT_EQ(FormatHours(183845.9), "51:04:05");
    // 93784 is one day of 86400 seconds plus 7384, or 02:03:04. The day part is left out below one
    // day, and negative time shows as zero.
    EXPECT_EQ(FormatDaysAndHours(93784), "1 gün 02:03:04");
    EXPECT_EQ(FormatDaysAndHours(306), "00:05:06");
    EXPECT_EQ(FormatDaysAndHours(-1), "00:00:00");
}

// A round of the schedule: it stops taking stars on Saturday, 7 March 2026, at 21:00 UTC, and shows its
// results for a day.
constexpr int end = 1772917200;
constexpr const char* joined =
    R"({"exist":"true","start_active":1,"end_active":1772917200,"end_time":1773003600,"rank":4,"score":30,)"
    R"("tournament_id":7})";

TEST(TournamentReplies, SetThePhase) {
    using enum TournamentButtonStatus;
    // "exist" counts only as a string, so a bare true gives None. For a joined round both limits
    // are exclusive: the counter shows until one second before the end, the result from one second
    // after it, and neither shows at the end itself or once the results are over.
    const std::tuple<const char*, int, TournamentButtonStatus, std::optional<int>> cases[] = {
        {R"({"exist":"false"})", 0, Hide, {}},
        {R"({"exist":"false","RemainingTimeForNextTournament":899})", 0, Hide, 899},
        {R"({"exist":"true","end_active":100})", 0, ShowWithNewTitle, {}},
        {R"({"exist":true})", 0, None, {}},
        {joined, end - 1, ShowWithCounter, {}},
        {joined, end, None, {}},
        {joined, end + 1, ShowWithResultTitle, {}},
        {joined, end + 86400, None, {}},
    };
    for (const auto& [reply, now, look, untilNext] : cases) {
        Tournament tournament;
        EXPECT_EQ(tournament.Apply(reply, now), untilNext) << reply;
        EXPECT_EQ(tournament.TournamentButtonStatus, look) << reply << " at " << now;
        EXPECT_EQ(tournament.IsRunning(), look == ShowWithCounter || look == ShowWithNewTitle);
        // Even a reply that hides the button counts as an answer and sets Ready.
        EXPECT_TRUE(tournament.Ready);
    }
}

TEST(TournamentReplies, ChangeNothingWhenUnreadable) {
    for (const char* reply : {
             "",
             "[]",
             R"({"exist":"false","RemainingTimeForNextTournament":"5"})",
             R"({"exist":"true","start_active":1,"end_active":1772917200.0,"end_time":1773003600,"rank":4,)"
             R"("score":3,"tournament_id":"a"})",
             R"({"exist":"true","start_active":1,"end_active":1772917200,"end_time":1773003600,"rank":4,)"
             R"("score":3})",
             // Rounds that the schedule does not have: their ends a second off, or their results too long.
             R"({"exist":"true","start_active":1,"end_active":1772917201,"end_time":1773003601,"rank":1,)"
             R"("score":3,"tournament_id":"a"})",
             R"({"exist":"true","start_active":1,"end_active":1772917199,"end_time":1773003599,"rank":1,)"
             R"("score":3,"tournament_id":"a"})",
             R"({"exist":"true","start_active":1,"end_active":1772917200,"end_time":1773003601,"rank":1,)"
             R"("score":3,"tournament_id":"a"})",
             R"({"exist":"true","start_active":1,"end_active":100,"end_time":200,"rank":1,"score":3,)"
             R"("tournament_id":"a"})",
         }) {
        // A fresh tournament for each reply shows that nothing was stored before the throw: Rank
        // stays 0 although several replies carry a readable rank.
        Tournament tournament;
        EXPECT_THROW(tournament.Apply(reply, end + 1), MalformedJson) << reply;
        EXPECT_FALSE(tournament.Ready);
        EXPECT_EQ(tournament.Rank, 0);
    }
}

TEST(TournamentReplies, StartANewRoundWithoutTheOldTotal) {
    Tournament tournament;
    tournament.Apply(joined, end - 50);
    EXPECT_EQ(tournament.Score, 30);
    // The reply holds the id as the number 7, and it is kept as text.
    EXPECT_EQ(tournament.TournamentId, "7");
    // This reply has no score, so the 30 from the round before must be cleared, not kept.
    tournament.Apply(R"({"exist":"true"})", end + 100);
    EXPECT_EQ(tournament.Score, 0);
}

TEST(TournamentRounds, FollowTheScheduleAndArePaidOnce) {
    constexpr int64_t week = 7 * 86400;
    // Valid ends lie whole weeks apart: 1704574800 is 113 weeks before end. The results must also
    // last exactly 86400 seconds, so a shifted end or a different length is refused below.
    for (const int64_t roundEnd : {int64_t{end}, end - week, end + 52 * week, int64_t{1704574800}})
        EXPECT_TRUE(IsScheduledRound(roundEnd, roundEnd + 86400)) << roundEnd;
    for (const auto& [endActive, endTime] : {std::pair<int64_t, int64_t>{end + 1, end + 86401},
                                             {end - 3600, end + 82800},
                                             {end, end + 86400 + 1},
                                             {end, end},
                                             {0, 86400}})
        EXPECT_FALSE(IsScheduledRound(endActive, endTime)) << endActive << " " << endTime;

    // Only the number after the last space counts, whatever text stands before it. A mark covers
    // its own round and earlier ones, so a payment for end also settles the week before but not
    // the week after. A missing or unreadable number means not paid.
    const struct {
        const char* mark;
        int64_t roundEnd;
        bool paid;
    } marks[] = {
        {"user weekly_tournament 1772917200", end, true},
        {"someone else another_tournament 1772917200", end, true},
        {"user weekly_tournament 1772917200", end - week, true},
        {"user weekly_tournament 1772917200", end + week, false},
        {"", end, false},
        {"user weekly_tournament", end, false},
        {"user weekly_tournament 17729172x0", end, false},
        {"user weekly_tournament ", end, false},
    };
    for (const auto& [mark, roundEnd, paid] : marks) EXPECT_EQ(IsRoundPaid(mark, roundEnd), paid) << mark;
}

// The cap is judged by the points held before the reward. At 690, a reward of 20 is still paid as
// points, though the sum would be 710. From 700 on, a point becomes ten coins, so 20 points add
// 200 and 5 add 50.
TEST(TournamentRewards, PayCoinsAndPointsOrTurnThePointsIntoCoinsAtTheCap) {
    const struct {
        const char* what;
        TournamentReward reward;
        int seasonPoints;
        TournamentPayout expected;
    } cases[] = {
        {"below the cap", {500, 20}, 100, {.coins = 500, .crownPoints = 20}},
        {"the track stops at the cap", {500, 20}, 690, {.coins = 500, .crownPoints = 20}},
        {"at the cap", {500, 20}, 700, {500, 20, true, 200}},
        {"beyond the cap", {0, 5}, 900, {0, 5, true, 50}},
        {"nothing", {0, 0}, 700, {.atCap = true}},
        {"the largest reward the table lets through",
         {largestTournamentCoins, maxCrownPoints},
         maxCrownPoints,
         {largestTournamentCoins, maxCrownPoints, true, maxCrownPoints * 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideTournamentPayout(c.reward, c.seasonPoints), c.expected) << c.what;
}

}  // namespace
}  // namespace dizava
