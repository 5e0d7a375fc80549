/*
 * Plays the game's server functions through signed-in test players and compares answers, boards,
 * notifications and stored records with what the rules allow. The tests run on the local server
 * and, when one is named, on an outside one, so they either skip there, return before the steps
 * that need a clock, or expect looser results. Calls that may be refused go through OutcomeOf or
 * DirectOutcome, which turn the refusal into a "status: message" text that is compared word for
 * word. The helpers at the top read back what a call left behind. Order matters inside a test:
 * budgets, waits and rounds depend on the clock and on what was posted before.
 */
#include <fmt/format.h>

#include <iostream>

#include "backend/fixture.hpp"
#include "base/encoding.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

using namespace nakama;
using Functions = AnyServerTest;

// A well-formed id that belongs to no team here. It gets past the check of an id's form, so
// joining it is answered with 404, while "x" as a teamId is refused as a bad request.
const std::string someId = "11111111-1111-4111-8111-111111111111";

// Reads the board as a whole, at most 100 records and without following a cursor. Other players'
// records would show up in the result, so it suits boards that hold this test's players alone.
std::vector<int64_t> Scores(TestPlayer& reader, const std::string& board) {
    return Each(reader.client->ListLeaderboardRecordsAsync(reader.session, board, 100).Get().Records,
                &Record::Score);
}

/// The scores of these players alone, best first.
std::vector<int64_t> ScoresOf(TestPlayer& reader, const std::string& board,
                              const std::vector<const TestPlayer*>& owners) {
    // Asks around one owner at a time with a limit of 1, so the result does not depend on how many
    // strangers share the board. The owner check drops a record of somebody else, and a player
    // without a record adds nothing: an empty result means that none of the owners is on the
    // board.
    std::vector<Record> records;
    for (const TestPlayer* owner : owners) {
        for (const Record& record :
             reader.client->ListLeaderboardRecordsAroundOwnerAsync(reader.session, board, owner->id, 1)
                 .Get()
                 .Records)
            if (record.OwnerId == owner->id) records.push_back(record);
    }
    // The records were gathered in the order of the owners given; sorting by the board's own rank
    // lets the server decide what is best, ties included.
    std::ranges::sort(records, {}, &Record::Rank);
    return Each(records, &Record::Score);
}

// Reading takes the notifications away: a second call reports what arrived since the first. The
// tests rely on this when they expect an empty list after a repeated call.
std::vector<int> NotificationCodes(TestPlayer& player) {
    return Each(player.TakeNotifications(), &Notification::Code);
}

// The record is found by collection, team and owner together. A record that the reader may not see
// looks the same as one that does not exist: both give a null json, which the tests use to show
// that outsiders cannot read a team's help.
json HelpRecord(TestPlayer& reader, const std::string& team, const TestPlayer& owner) {
    const auto objects =
        reader.client->ReadStorageObjectsAsync(reader.session, {{"team_help", team, owner.id}}).Get();
    return objects.empty() ? json() : json::parse(objects[0].Value);
}

// The three values name one request for help: the asker, the team and the chat message that it
// belongs to. After the wait a new request is told from a repeat by its message id, so a test that
// wants a second request passes another id.
json HelpPayload(const std::string& team, const std::string& message, const TestPlayer& asker) {
    return {{"group_id", team}, {"message_id", message}, {"helped_user_id", asker.id}};
}

// Takes the payload by value, so the caller's base form stays as it was and can serve the next
// case. Keys in changes replace those at the top level or are added; a nested value such as points
// is replaced whole, not merged. The payload must be an object, as update throws for other types.
json With(json payload, const json& changes) {
    payload.update(changes);
    return payload;
}

// The second upload leaves season and points empty. The stored data must then differ from the
// first upload in avatar_index alone, so an empty season or an empty array keeps what was there
// instead of erasing it.
TEST_P(Functions, MetadataIsStoredAndAnUnfilledRecordKeepsTheCrownPoints) {
    const json time = ada.Rpc("GetServerTime");
    // On an outside server the time is compared with itself, so the check there is that the answer
    // holds current_time and nothing else. The extra parentheses keep the macro from splitting the
    // braces at their commas.
    EXPECT_EQ(
        time,
        (json{{"current_time", IsOutside() ? time.value("current_time", 0) : clock.UtcNow().UnixSeconds()}}));
    // Crown points come from the rewards collected; 720 need 36 first places.
    if (!IsOutside()) CollectRewards(*ada.client, ada.session, 720);
    // 720 collected points do not fit into one season's 700, so they are spread as 700 and 20.
    // Without collected rewards, on the outside server, four zeros are the one valid upload.
    const json points = IsOutside() ? json{0, 0, 0, 0} : json{700, 0, 20, 0};
    const json metadata{{"avatar_index", -1}, {"season", "2025-2026"}, {"points", points}};
    ada.Rpc("UpdateMetaData2", metadata);
    ada.Rpc("UpdateMetaData2", {{"avatar_index", 4}, {"season", ""}, {"points", json::array()}});
    EXPECT_EQ(json::parse(bora.client->GetUsersAsync(bora.session, {ada.id}).Get().at(0).Metadata),
              With(metadata, {{"avatar_index", 4}}));
}

/// A player's crown points are no more than the rewards that the server counted as collected paid, and a
/// season holds 700; others see what the account holds in the tournament's rows.
TEST_P(Functions, CrownPointsAreNoMoreThanTheCollectedRewardsPaid) {
    // Leaves out the season, which the points check does not need, and returns the outcome so that
    // refused and accepted uploads can be compared in one line.
    const auto upload = [&](TestPlayer& player, const json& points) {
        return OutcomeOf([&] { player.Rpc("UpdateMetaData2", {{"avatar_index", 1}, {"points", points}}); });
    };
    const std::string refused = "400: Geçersiz istek: points";
    // One bad array for each bound: a point without any reward, the largest 32-bit value in the
    // last season, a negative number, and 701 in a season that holds 700.
    for (const json& points :
         {json{1, 0, 0, 0}, json{0, 0, 0, 2147483647}, json{0, -1, 0, 0}, json{701, 0, 0, 0}})
        EXPECT_EQ(upload(cem, points), refused) << points;
    EXPECT_EQ(upload(cem, {0, 0, 0, 0}), "ok");
    EXPECT_EQ(json::parse(ada.client->GetUsersAsync(ada.session, {cem.id}).Get().at(0).Metadata)["points"],
              (json{0, 0, 0, 0}));
    if (IsOutside()) return;  // the rest needs rounds to end

    // Cem comes first and Ada second; Bora plays no round.
    cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 9}});
    ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 5}});
    // The round closes to scores at this moment, which is when its rewards can be collected. Until
    // Cem has done so, even the right sum of 20 is refused: winning alone does not count.
    clock.SetUtcNow(DateTime::From(2026, 3, 7, 21));
    EXPECT_EQ(upload(cem, {0, 20, 0, 0}), refused) << "the reward is not collected yet";
    // Cem is listed twice on purpose. His first place pays 20, and the repeat must not make it 40,
    // so 21 stays refused right after.
    for (TestPlayer* player : {&cem, &cem, &ada}) player->Rpc("reward_tournament_player");
    EXPECT_EQ(upload(cem, {0, 21, 0, 0}), refused) << "a repeat pays nothing more";
    EXPECT_EQ(upload(cem, {0, 20, 0, 0}), "ok");
    // The limit is on the sum over the seasons. Second place paid Ada 18: 1 + 18 = 19 is refused,
    // while 10 + 8 = 18 passes, however it is split.
    EXPECT_EQ(upload(ada, {1, 18, 0, 0}), refused);
    EXPECT_EQ(upload(ada, {10, 8, 0, 0}), "ok");
    clock.SetUtcNow(DateTime::From(2026, 5, 20, 12));
    EXPECT_EQ(upload(bora, {200, 0, 0, 0}), refused) << "ten weeks of rounds that Bora did not play";
    EXPECT_EQ(upload(cem, {0, 21, 0, 0}), refused);
    // Cem now has 20 + 700 = 720 collected. 700 + 20 uses it up exactly, and 700 + 21 is one too
    // many although the second season is far below its 700.
    CollectRewards(*cem.client, cem.session, 700);
    EXPECT_EQ(upload(cem, {700, 20, 0, 0}), "ok");
    EXPECT_EQ(upload(cem, {700, 21, 0, 0}), refused);
}

/// A round's stars come from its own join: those of the round before count for nothing in it.
TEST_P(Functions, ARoundsStarBudgetBeginsWithTheRound) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    const std::string tooFast = "400: Bu puan bu kadar sürede kazanılamaz";
    // The tournament id is kept and used again after the next round has begun, so a write that
    // names the same id is measured by the round that is on.
    const std::string id = cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 0}}).at("tournament_id");
    // A day's wait banks an hour of stars, 3600 x 1.35 = 4,860, so 4,000 goes in whole.
    clock.Advance(24 * 3600);
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, 4'000).Get().Score, 4'000);
    clock.SetUtcNow(DateTime::From(2026, 3, 9, 0, 1));
    // Joining the new round with 250 uses up what a join may bring. The 4,000 that was fine in the
    // old round is now refused, and two seconds later 250 + 2.7 leaves room for 252.
    EXPECT_EQ(cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 250}}).at("score"), 250);
    EXPECT_EQ(OutcomeOf(cem.client->WriteTournamentRecordAsync(cem.session, id, 4'000)), tooFast);
    clock.Advance(2);
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, 252).Get().Score, 252);
}

// The expected ranks fit the monthly board of the player's region. Bora's total of 100 is behind
// Ada's 900, yet Bora gets 1 for 70 against 50; Cem's 60 is behind Bora's 70 worldwide, yet Cem is
// first in DE. Ada's post of zeros lowers nothing and answers 2, her place behind Bora.
TEST_P(Functions, BoardsKeepTheBestScoreAndMonthlyOnesReset) {
    SKIP_ON_OUTSIDE_SERVER("boards of this test alone, nor a clock to set");
    EXPECT_EQ(ada.PostScore(900, 50), 1);
    EXPECT_EQ(bora.PostScore(100, 70), 1);
    EXPECT_EQ(cem.PostScore(500, 60, "DE"), 1);
    EXPECT_EQ(ada.PostScore(0, 0), 2);
    EXPECT_THAT(Scores(ada, "global_monthly_leaderboard"), ElementsAre(70, 60, 50));
    EXPECT_THAT(Scores(ada, "region_monthly_leaderboard_TR34"), ElementsAre(70, 50));
    EXPECT_THAT(Scores(ada, "region_alltime_leaderboard_DE"), ElementsAre(500));
    EXPECT_THAT(Scores(ada, "region_alltime_leaderboard_TR06"), IsEmpty());

    // The last second of March still counts for the March board. One second later that board
    // starts empty, so Bora's 0 is its whole content and puts Bora first, while the all-time
    // scores stay, Bora's 100 among them.
    clock.SetUtcNow(DateTime::From(2026, 3, 31, 23, 59, 59));
    EXPECT_EQ(ada.PostScore(930, 80), 1);
    clock.Advance(1);
    EXPECT_EQ(bora.PostScore(0, 0), 1);
    EXPECT_THAT(Scores(ada, "global_monthly_leaderboard"), ElementsAre(0));
    EXPECT_THAT(Scores(ada, "global_alltime_leaderboard"), ElementsAre(930, 500, 100));
}

TEST_P(Functions, ScoresMayGrowAsFastAsPlayEarnsThemAndNoFaster) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    const std::string tooFast = "400: Bu puan bu kadar sürede kazanılamaz";
    // The outcome "ok" means that the server did not refuse the post. It does not say that the
    // whole claim is on the board: after a long wait part of it may be held back, which the test
    // about waiting reads from the boards.
    const auto post = [&](TestPlayer& player, int total, int monthly) {
        return OutcomeOf([&] { player.PostScore(total, monthly); });
    };
    // A new account brings what was played offline before it, once: 5,000, and 1,000 for a level.
    EXPECT_EQ(post(ada, 6'000, 0), "ok");
    // The refused 6,001 costs Bora's account nothing on the boards, and shows that the allowance
    // of 5,000 + 1,000 is exact to the point.
    EXPECT_EQ(post(bora, 6'001, 0), tooFast);
    EXPECT_EQ(post(ada, 6'001, 0), tooFast) << "the allowance is spent";

    // Then a point a letter, 6 a second, however the rises are cut up.
    int best = 6'000;
    // A rise of 100 needs 17 seconds at 6 points each. The first one passes at second 17 (102),
    // the second at second 34 (204). After 40 seconds 240 were earned and 200 used, which leaves
    // the 40 that the next step counts on.
    for (int second = 0; second < 40; ++second) {
        clock.Advance(1);
        if (post(ada, best + 100, 0) == "ok") best += 100;
    }
    EXPECT_EQ(best, 6'200) << "40 seconds earn 240 points";
    EXPECT_EQ(post(ada, 0, 0), "ok") << "a post that raises nothing is never refused";

    // Three weeks, and what the budget lacks comes seven seconds later.
    const int weeks = 21 * 24 * 3600 * 6, left = 40;
    clock.Advance(21 * 24 * 3600);
    // The budget is the 40 left over plus three weeks at 6 a second, so this claim is 40 points
    // too high. Seven seconds add 42 and cover it; six would add 36 and would not.
    EXPECT_EQ(post(ada, best + weeks + left + 40, 1'000'000), tooFast);
    clock.Advance(7);
    EXPECT_EQ(post(ada, best + weeks + left + 40, 1'000'000), "ok");

    // The month's budget begins with the month, or with the account when that is later.
    clock.SetUtcNow(DateTime::From(2026, 4, 1, 0, 0, 10));
    // Ten seconds into April an older account may claim 1,000 for a level plus 60, so 1,061 is one
    // too many. At second 11 the limit is 1,066: 1,061 passes and 1,067 fails, although the
    // all-time total is not touched.
    EXPECT_EQ(post(bora, 0, 1'061), tooFast);
    clock.Advance(1);
    EXPECT_EQ(post(bora, 0, 1'061), "ok") << "a second later the budget holds 1,066";
    EXPECT_EQ(post(bora, 0, 1'067), tooFast);
    clock.SetUtcNow(DateTime::From(2026, 4, 20));
    TestPlayer& derya = players.Add("Derya");
    // Derya's account is new on the 20th, so the 19 days of April before it earn her nothing. She
    // gets a new account's 6,000 instead, and not the points of a month that she was not there
    // for.
    EXPECT_EQ(post(derya, 0, 6 * 19 * 24 * 3600), tooFast);
    EXPECT_EQ(post(derya, 0, 6'000), "ok");

    // A star a word, 1.35 a second, from the join; the join brings one level's stars, 250 at most.
    clock.SetUtcNow(DateTime::From(2026, 4, 9, 12));
    // This goes back to the middle of a round. Cem has posted nothing before in this test, so no
    // earlier budget of his is disturbed by the step back.
    EXPECT_EQ(OutcomeOf([&] { cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 251}}); }), tooFast);
    const std::string id =
        cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 250}}).at("tournament_id");
    EXPECT_EQ(OutcomeOf(cem.client->WriteTournamentRecordAsync(cem.session, id, 251)), tooFast);
    // Two seconds bring 2.7 stars, so 252 is the most and 253 is refused. The third second makes
    // it 4.05 since the join and 254 passes; had the 0.7 been dropped at 252, one more second
    // would reach just 253. Fractions must be carried over between writes.
    clock.Advance(2);
    EXPECT_EQ(OutcomeOf(cem.client->WriteTournamentRecordAsync(cem.session, id, 253)), tooFast);
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, 252).Get().Score, 252);
    clock.Advance(1);
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, 254).Get().Score, 254);
}

/// Waiting fills a budget with at most an hour of the fastest play, 6 points or 1.35 stars a second; what a
/// post claims beyond it is held back and comes with later posts, at the rate.
TEST_P(Functions, WaitingBanksAtMostAnHourOfPlayAndAReturnReachesItsTotalPostByPost) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    using Scores = std::vector<int64_t>;
    // Reads an all-time and a monthly board together, because both budgets are to bank and to
    // release points in the same way. The at(0) needs Ada to be on both boards, so a post has to
    // come first.
    const auto boards = [&] {
        return Scores{ScoresOf(ada, "global_alltime_leaderboard", {&ada}).at(0),
                      ScoresOf(ada, "region_monthly_leaderboard_TR34", {&ada}).at(0)};
    };
    // day is just what a full day of the fastest play could earn, 6,000 + 518,400, so the post is
    // not refused; but an hour's 21,600 is all that waiting banks, and the board shows 27,600.
    // Claims within the rate since the start are thus accepted in part, where claims beyond it are
    // refused whole.
    const int hour = 3600 * 6, day = 6'000 + 24 * 3600 * 6;
    // The rate of 1.35 is written as 135 / 100 to stay in whole numbers: 4,860 stars for an hour.
    // The second after it brings one whole star more, and the 0.35 does not show yet.
    const int stars = 250 + 24 * 3600 * 135 / 100, starsOfAnHour = 3600 * 135 / 100;
    ada.PostScore(6'000, 6'000);
    bora.PostScore(6'000, 0);
    const std::string id = cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 0}}).at("tournament_id");
    clock.Advance(24 * 3600);
    ada.PostScore(day, day);
    EXPECT_EQ(boards(), (Scores{6'000 + hour, 6'000 + hour})) << "a day alone banks an hour";
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, stars).Get().Score, starsOfAnHour);
    clock.Advance(1);
    // The same total is posted again, as the game would do. The held points come in at the rate, 6
    // for the one second, so nothing beyond it is released at once.
    ada.PostScore(day, day);
    EXPECT_EQ(boards(), (Scores{6'006 + hour, 6'006 + hour}));
    EXPECT_EQ(cem.client->WriteTournamentRecordAsync(cem.session, id, stars).Get().Score, starsOfAnHour + 1);

    // Three weeks offline, playing an hour a day as fast as the driver, 4 points a second; then a level every
    // ten minutes, each posting the whole total.
    const int total = 6'000 + 21 * 3600 * 4;
    clock.Advance(21 * 24 * 3600);
    const auto boraTotal = [&] { return ScoresOf(bora, "global_alltime_leaderboard", {&bora}).at(0); };
    int posts = 0;
    // The board is read before each post, so the count stops at the post that completed the total.
    // The limit of 200 ends the loop when the total is not reached, and the checks below then fail
    // instead of hanging.
    for (; posts < 200 && boraTotal() < total; ++posts) {
        bora.PostScore(total, 0);
        clock.Advance(600);
    }
    EXPECT_EQ(boraTotal(), total);
    EXPECT_EQ(posts, 79) << "an hour's points at once, then ten minutes' with each post";
}

/// The region that the account holds, not the one that a post names, gets the scores; it changes once in 30
/// days, also when twenty changes come at once.
TEST_P(Functions, AScoreStandsOnTheBoardsOfTheAccountsOneRegion) {
    // Calls the function itself, so that the region in the payload can differ from the one that
    // the account holds.
    const auto post = [](TestPlayer& player, int total, const std::string& location) {
        player.Rpc("post_leaderboard_score",
                   {{"GlobalScore", total}, {"MontlyScore", total}, {"Location", location}});
    };
    // The order puts three foreign regions before the account's own TR34. If the first post or the
    // latest one decided the region, a board other than TR34 would hold the 500.
    for (const char* region : {"DE", "TR06", "OTHERS", "TR34"}) post(ada, 500, region);
    for (const std::string board : {"region_alltime_leaderboard_", "region_monthly_leaderboard_"}) {
        EXPECT_THAT(ScoresOf(ada, board + "TR34", {&ada}), ElementsAre(500));
        for (const char* region : {"DE", "TR06", "OTHERS"})
            EXPECT_THAT(ScoresOf(ada, board + region, {&ada}), IsEmpty()) << region;
    }

    const auto move = [](TestPlayer& player, const std::string& location) {
        return OutcomeOf(player.client->UpdateAccountAsync(player.session, {.Location = location}));
    };
    const std::string onceAMonth = "400: Bölge ayda bir kez değişebilir";
    // Asking for the region already held must not start the 30 days, or the move to DE in the next
    // line would be refused.
    EXPECT_EQ(move(ada, "TR34"), "ok") << "the same region is no change";
    EXPECT_EQ(move(ada, "DE"), "ok");
    // After the one change the way back to TR34 is shut too, so nobody can step out of a region
    // and return within the month.
    for (const char* other : {"TR06", "TR", "OTHERS_FAIL", "TR34"}) EXPECT_EQ(move(ada, other), onceAMonth);
    for (const std::string board : {"region_alltime_leaderboard_TR34", "region_monthly_leaderboard_TR34"})
        EXPECT_THAT(ScoresOf(ada, board, {&ada}), IsEmpty()) << "the old region's boards are left";
    // The post names the old region and raises the total to 600; it has to land on the DE board,
    // which the account now holds.
    post(ada, 600, "TR34");
    EXPECT_THAT(ScoresOf(ada, "region_alltime_leaderboard_DE", {&ada}), ElementsAre(600));
    EXPECT_EQ(ada.client->GetAccountAsync(ada.session).Get().User.Location, "DE");

    // The twenty calls are sent without waiting for any answer, so that they meet on the server.
    // None of TR01 to TR20 is Bora's present region, which would count as no change and give a
    // second "ok".
    std::vector<Reply<>> moves;
    for (int province = 1; province <= 20; ++province)
        moves.push_back(
            bora.client->UpdateAccountAsync(bora.session, {.Location = fmt::format("TR{:02}", province)}));
    int moved = 0;
    for (const auto& reply : moves) moved += OutcomeOf(reply) == "ok";
    EXPECT_EQ(moved, 1);
    if (IsOutside()) return;  // the rest needs the clock a month on

    // One second short of 30 days is still refused, and the full 30 days are enough.
    clock.Advance(30 * 24 * 3600 - 1);
    EXPECT_EQ(move(ada, "TR06"), onceAMonth);
    clock.Advance(1);
    EXPECT_EQ(move(ada, "TR06"), "ok");
}

/// A region change that meets the player's score posts leaves them on the new region's boards alone, and one
/// that the server refuses spends none of the 30 days.
TEST_P(Functions, ARegionChangeAmongPostsLeavesOneRegionAndARefusedOneSpendsNothing) {
    // Collects the boards in a fixed order, TR34 before DE and all-time before monthly, which the
    // exact lists below depend on. A player left on boards of both regions, or on one board of a
    // pair, shows up as an unexpected list.
    const auto regionsOf = [&](TestPlayer& player) {
        std::vector<std::string> held;
        for (const std::string region : {"TR34", "DE"})
            for (const std::string board : {"region_alltime_leaderboard_", "region_monthly_leaderboard_"})
                if (!ScoresOf(ada, board + region, {&player}).empty()) held.push_back(board + region);
        return held;
    };
    // Ten fresh players give the race ten chances to go wrong. Each needs a new account, since an
    // account can change its region once in 30 days.
    for (int i = 0; i < 10; ++i) {
        TestPlayer& player = players.Add("Göçer" + std::to_string(i));
        player.PostScore(100, 100);
        std::vector<Reply<std::string>> posts;
        std::optional<Reply<>> move;
        // Nothing is awaited in this loop: the change is sent after the third of ten posts, and
        // the server may take them in any order. The totals rise by one from 101 to 110, far
        // within a new account's allowance, so a refusal could not come from the score budget.
        for (int post = 1; post <= 10; ++post) {
            posts.push_back(player.client->RpcAsync(
                player.session, "post_leaderboard_score",
                json{{"GlobalScore", 100 + post}, {"MontlyScore", 100 + post}, {"Location", "TR34"}}.dump()));
            if (post == 3) move = player.client->UpdateAccountAsync(player.session, {.Location = "DE"});
        }
        EXPECT_EQ(OutcomeOf(*move), "ok");
        for (const auto& reply : posts) EXPECT_EQ(OutcomeOf(reply), "ok");
        // The posts may all have come before the change, which takes the player off the old boards; the next
        // post brings them onto the new ones.
        const auto held = regionsOf(player);
        EXPECT_THAT(held, testing::AnyOf(IsEmpty(), ElementsAre("region_alltime_leaderboard_DE",
                                                                "region_monthly_leaderboard_DE")))
            << player.id;
        // 111 is more than any of the ten posts, so it is a real rise wherever the player stands,
        // and it names the old region to show that the account's region decides.
        player.Rpc("post_leaderboard_score",
                   {{"GlobalScore", 111}, {"MontlyScore", 111}, {"Location", "TR34"}});
        EXPECT_THAT(regionsOf(player),
                    ElementsAre("region_alltime_leaderboard_DE", "region_monthly_leaderboard_DE"))
            << player.id;
    }

    // A change that carries another player's username is refused, and the next one goes through.
    const auto move = [](TestPlayer& player, const AccountUpdate& update) {
        return OutcomeOf(player.client->UpdateAccountAsync(player.session, update));
    };
    const std::string taken = ada.client->GetAccountAsync(ada.session).Get().User.Username;
    // The refused update carries both a taken username and a new region, so it must fail as a
    // whole. The region staying TR34 shows that nothing was half applied, and the following "ok"
    // shows that the 30 days were not started.
    EXPECT_NE(move(bora, {.Username = taken, .Location = "DE"}), "ok");
    EXPECT_EQ(bora.client->GetAccountAsync(bora.session).Get().User.Location, "TR34");
    EXPECT_EQ(move(bora, {.Location = "DE"}), "ok");
    EXPECT_EQ(bora.client->GetAccountAsync(bora.session).Get().User.Location, "DE");
}

/// Names show on others' screens; none hides, turns or breaks what stands around it.
TEST_P(Functions, NamesTakeNoControlOrFormatCharacters) {
    const std::string refused = "400: Bu ad kullanılamaz: görünmeyen ya da denetim karakterleri var";
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside its string; a plain literal would end at "A", a name
    // that nothing forbids. The rest mixes marks that turn the text's direction, take no width or
    // break the line, at the start, middle and end of a name.
    const std::string bad[] = {"Ada\u202Enimda", "A\u200Bda", "A\u2060da", "\uFEFFAda", "A\0da"s,
                               "Ada\nBora",      "Ada\tBora", "Ada\u2028", "A\u00ADda", "Ada\u0085"};
    const auto rename = [&](const nakama::AccountUpdate& update) {
        return OutcomeOf(ada.client->UpdateAccountAsync(ada.session, update));
    };
    const nakama::User before = ada.client->GetAccountAsync(ada.session).Get().User;
    for (const std::string& name : bad) {
        // Dumped as JSON, line breaks and other low control characters are escaped, so a failure
        // message stays readable.
        const std::string shown = json(name).dump();
        EXPECT_EQ(rename({.DisplayName = name}), refused) << shown;
        EXPECT_EQ(rename({.Username = name + players.runTag}), refused) << shown;
        // A device login can name an account before any session exists, so it is tried as a raw
        // request with the server key as user name and an empty password. Changing an account
        // later is then not the one place where names are checked.
        EXPECT_EQ(DirectOutcome(*this, "Basic " + ToBase64(players.address.serverKey + ":"), "POST",
                                "/v2/account/authenticate/device?create=true&username=" + UrlEscape(name),
                                {{"id", "a-device-of-nobody" + players.runTag}}),
                  refused)
            << shown;
    }
    const nakama::User after = ada.client->GetAccountAsync(ada.session).Get().User;
    // Refusals alone would not show that nothing was written, so both names are compared with
    // those read before the loop.
    EXPECT_EQ(std::tuple(after.DisplayName, after.Username), std::tuple(before.DisplayName, before.Username));
    for (const std::string name : {"Ağaçkakan Şükrü", "İğde 😀", "Ελένη", "محمد"})
        EXPECT_EQ(rename({.DisplayName = name}), "ok") << name;

    // A team's name and description show on others' screens too; a description may break its lines.
    const std::string refusedText = "400: Bu yazı kullanılamaz: görünmeyen ya da denetim karakterleri var";
    const json form = TestPlayer::TeamForm(players.TeamName("Görünen"));
    const std::string team = ada.Rpc("rcp_create_group", form).at("group_id");
    // Founding and editing a team are separate functions and must each make the check. Bora founds
    // and Ada edits, since Ada already leads the team made above.
    const auto found = [&](TestPlayer& founder, const json& changes) {
        return OutcomeOf([&] { founder.Rpc("rcp_create_group", With(form, changes)); });
    };
    const auto change = [&](const json& changes) {
        return OutcomeOf(
            [&] { ada.Rpc("rcp_update_group", With(form, With(changes, {{"groupId", team}}))); });
    };
    for (const std::string& text : bad) {
        const std::string shown = json(text).dump();
        const std::string name = players.TeamName(text);
        EXPECT_EQ(found(bora, {{"teamName", name}}), refused) << shown;
        EXPECT_EQ(change({{"teamName", name}}), refused) << shown;
        // The line break is refused in a team's name, checked just above, but allowed in a
        // description. The tab, and the line separator U+2028, stay refused in both.
        if (text == "Ada\nBora") continue;
        EXPECT_EQ(found(bora, {{"teamDesc", text}}), refusedText) << shown;
        EXPECT_EQ(change({{"teamDesc", text}}), refusedText) << shown;
    }
    // Bora's many refused attempts must not have left a team behind, nor a membership in one.
    EXPECT_EQ(bora.client->ListUserGroupsAsync(bora.session, 30).Get().size(), 0u);
    EXPECT_EQ(change({{"teamName", players.TeamName("Ağaç 😀")}, {"teamDesc", "Hoş geldin!\nİyi oyunlar."}}),
              "ok");
}

/// A login by the social network names the account too, and is checked as the device's login is.
TEST_P(Functions, ALoginByTheSocialNetworkTakesNoHiddenName) {
    const std::string refused = "400: Bu ad kullanılamaz: görünmeyen ya da denetim karakterleri var";
    const auto login = [&](const std::string& username) {
        return DirectOutcome(*this, "Basic " + ToBase64(players.address.serverKey + ":"), "POST",
                             "/v2/account/authenticate/facebook?create=true&username=" + UrlEscape(username),
                             {{"token", "a-token-of-nobody"}});
    };
    // \177 is octal for U+007F. Octal escapes end after three digits, whereas a hexadecimal one
    // would also swallow the "da" that follows, both being hexadecimal digits.
    for (const std::string name : {"Ada\u202Enimda", "A\u200Eda", "A\u200Fda", "A\177da", "Ada\nBora"})
        EXPECT_EQ(login(name + players.runTag), refused) << json(name).dump();
    // The token is worthless, so an ordinary name still fails, but with another answer. That the
    // bad names got the name's refusal shows that the name is checked before the token is.
    EXPECT_NE(login("Ada" + players.runTag), refused) << "the server's own answer to a token of nobody";
}

/// Every code point, against the game's own filter of what hides on a screen: a display name takes what the
/// filter keeps and refuses what it drops, on both servers, whose table is of Unicode 15.0 as the filter is.
TEST_P(Functions, ADisplayNameTakesEveryCodePointThatTheGameShowsAndNoOther) {
    const std::string refused = "400: Bu ad kullanılamaz: görünmeyen ya da denetim karakterleri var";
    // shown starts with one empty string so that back() is valid for the first character.
    std::vector<std::string> hidden, shown(1);
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        if (point >= 0xD800 && point <= 0xDFFF) continue;  // UTF-8 holds none of them
        const std::string character = ToUtf8(point);
        if (WithoutHiddenCharacters(character).empty()) {
            // A hidden character stands between two letters, so the name is neither empty nor
            // refused for having nothing visible in it. Each one gets a name of its own, because a
            // single allowed character among several refused ones would go unnoticed.
            hidden.push_back("A" + character + "a");
        } else {
            // A display name holds 255 bytes.
            if (shown.back().size() + character.size() > 255) shown.emplace_back();
            // Characters that must pass can share a name, as one wrong refusal fails the whole
            // name. Packed this way, more than a million code points need some 17,000 calls.
            shown.back() += character;
        }
    }
    // The 65 control characters are the 32 below U+0020, U+007F, and the 32 from U+0080 on; the 2
    // are the line and paragraph separators. The count guards the filter itself: if it dropped too
    // little or too much, the server could agree with it and still be wrong.
    EXPECT_EQ(hidden.size(), 65u + 170u + 2u)
        << "the control, format and separator characters of Unicode 15.0";
    const auto expectAll = [&](const std::vector<std::string>& names, const std::string& outcome) {
        // Sends 64 calls, then waits for all of them before the next batch, so the number of open
        // calls stays bounded. The answers are matched to names by first + i, which also holds for
        // a shorter last batch.
        constexpr size_t atOnce = 64;
        for (size_t first = 0; first < names.size(); first += atOnce) {
            std::vector<Reply<>> replies;
            for (size_t i = first; i < std::min(first + atOnce, names.size()); ++i)
                replies.push_back(ada.client->UpdateAccountAsync(ada.session, {.DisplayName = names[i]}));
            for (size_t i = 0; i < replies.size(); ++i)
                EXPECT_EQ(OutcomeOf(replies[i]), outcome) << json(names[first + i]).dump();
        }
    };
    expectAll(hidden, refused);
    expectAll(shown, "ok");
}

/// A clock that steps back an hour gives no score more, and holds none back for the hour.
TEST_P(Functions, AClockThatStepsBackNeitherRaisesNorStallsAScore) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    const auto total = [&] { return ScoresOf(ada, "global_alltime_leaderboard", {&ada}).at(0); };
    const int hour = 3600 * 6;
    ada.PostScore(6'000, 0);
    clock.Advance(2 * 24 * 3600);
    // Two days' wait banks 21,600 points and this post takes them all, so any point that appears
    // after the step back would have come from the clock.
    ada.PostScore(6'000 + hour, 0);
    EXPECT_EQ(total(), 6'000 + hour) << "what waiting banks is spent";

    clock.SetUtcNow(clock.UtcNow().AddSeconds(-3600));
    ada.PostScore(6'000 + hour + 60, 0);
    EXPECT_EQ(total(), 6'000 + hour) << "the step back brings nothing";
    // Ten seconds at 6 points give the missing 60. If the server waited for the clock to pass its
    // old time, the total would stand still for an hour.
    clock.Advance(10);
    ada.PostScore(6'000 + hour + 60, 0);
    EXPECT_EQ(total(), 6'000 + hour + 60);
}

/// What a loop of posts could take on today's server: the total raised again and again, a month's points from
/// a new account, and a round's stars from a late join. None of it is taken, on any server.
TEST_P(Functions, NoLoopOfPostsGainsFasterThanPlay) {
    const std::string tooFast = "400: Bu puan bu kadar sürede kazanılamaz";
    // Month and round are worked out from the server's own time, since an outside server's clock
    // cannot be set and may differ from this machine's.
    const int64_t now = ada.Rpc("GetServerTime").at("current_time");
    const DateTime today = DateTime::FromUnixSeconds(now);
    const int64_t sinceMonth = now - DateTime::From(today.Year(), today.Month(), 1).UnixSeconds();
    ada.PostScore(5'000, 0);
    int taken = 0;
    // 5,500 and 6,000 pass, which spends the last 1,000 of the allowance. From the third rise on
    // the claims are 500 and more above the board, and 500 points would need over 83 seconds of
    // play, far longer than the loop is meant to take.
    for (int rise = 1; rise <= 20; ++rise)
        taken += OutcomeOf([&] { ada.PostScore(5'000 + 500 * rise, 0); }) == "ok";
    EXPECT_EQ(taken, 2) << "a level's 1,000 points are allowed once, not with every post";
    EXPECT_THAT(ScoresOf(ada, "global_alltime_leaderboard", {&ada}), ElementsAre(6'000));

    // Twenty posts at once take no more than one would: a new account's 6,000.
    TestPlayer& derya = players.Add("Derya");
    std::vector<Reply<std::string>> posts;
    for (int i = 1; i <= 20; ++i)
        posts.push_back(derya.client->RpcAsync(
            derya.session, "post_leaderboard_score",
            json{{"GlobalScore", 1000 * i}, {"MontlyScore", 0}, {"Location", "TR34"}}.dump()));
    // The outcomes are not compared, as they depend on the order in which the server takes the
    // posts. Waiting for them is still needed: the board may be read only when all twenty are
    // done.
    for (const auto& reply : posts) OutcomeOf(reply);
    EXPECT_THAT(ScoresOf(ada, "global_alltime_leaderboard", {&derya}), ElementsAre(testing::Le(6'000)));

    // Past the first day, 6 points a second since the month began is at least 518,400, far over a
    // new account's 6,000. Earlier than that the two limits lie too close together to tell which
    // one refused.
    if (sinceMonth > 24 * 3600)
        EXPECT_EQ(OutcomeOf([&] { bora.PostScore(0, static_cast<int>(6 * sinceMonth)); }), tooFast);
    else
        std::cerr << "The month began too lately to tell a new account's month from it.\n";

    // 1 January 2024 was a Monday, and rounds begin on Mondays at midnight, so the remainder by a
    // week is the time since the round began. The claim of 4 stars a second is far beyond 1.35,
    // even counted from the round's start.
    const int64_t sinceRound = (now - DateTime::From(2024, 1, 1).UnixSeconds()) % (7 * 24 * 3600);
    if (cem.Rpc("get_tournament_status").value("exist", "") == "true" && sinceRound > 3600) {
        EXPECT_EQ(
            OutcomeOf([&] { cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 4 * sinceRound}}); }),
            tooFast);
        // The refused join spent nothing: the 250 stars that a join may bring are still there.
        EXPECT_EQ(cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 250}})["score"], 250);
    } else {
        std::cerr << "No round is on, or it began too lately, so a late join is not tried.\n";
    }
}

TEST_P(Functions, AWholeTournamentRound) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    const DateTime endActive = DateTime::From(2026, 3, 7, 21), nextRound = DateTime::From(2026, 3, 9);
    // A function rather than a value, because the time left is taken from the clock at each call:
    // 27 hours when the scores close, 3 hours a day later.
    const auto over = [&] {
        return json{{"exist", "false"}, {"RemainingTimeForNextTournament", nextRound - clock.UtcNow()}};
    };
    EXPECT_EQ(ada.Rpc("get_tournament_status"), (json{{"exist", "true"}}));
    const json joined = ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 7}});
    const std::string id = joined.at("tournament_id");
    EXPECT_EQ(joined, (json{{"exist", "true"},
                            {"tournament_id", id},
                            {"rank", 1},
                            {"score", 7},
                            {"start_active", nextRound.AddDays(-7).UnixSeconds()},
                            {"end_active", endActive.UnixSeconds()},
                            {"end_time", endActive.AddDays(1).UnixSeconds()}}));
    EXPECT_EQ(bora.Rpc("run_tournament_join_logic", {{"tournamentScore", 0}})["rank"], 2);
    EXPECT_EQ(bora.client->WriteTournamentRecordAsync(bora.session, id, 12).Get().Rank, 1);

    // The closing moment itself no longer counts as active. From here on a record write and a join
    // are both refused, and the list below shows that Cem's failed join left no record.
    clock.SetUtcNow(endActive);
    const auto closed = HasSubstr("Tournament is not active and cannot accept new scores");
    EXPECT_THAT(OutcomeOf(ada.client->WriteTournamentRecordAsync(ada.session, id, 99)), closed);
    EXPECT_THAT(OutcomeOf([&] { cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 99}}); }), closed);
    EXPECT_THAT(
        Each(cem.client->ListTournamentRecordsAsync(cem.session, id, 100).Get().Records, &Record::OwnerId),
        ElementsAre(bora.id, ada.id));
    // Between the close and the end of the round, someone who played still sees it, now with the
    // final rank 2, and someone who did not play is told that it is over. Collecting the reward
    // moves Ada to that second answer too.
    EXPECT_EQ(ada.Rpc("get_tournament_status"), With(joined, {{"rank", 2}}));
    EXPECT_EQ(cem.Rpc("get_tournament_status"), over());
    EXPECT_EQ(OutcomeOf([&] { cem.Rpc("reward_tournament_player"); }), "400: Bu turnuvaya katılmadın");
    EXPECT_EQ(ada.Rpc("reward_tournament_player"), over());
    EXPECT_EQ(ada.Rpc("reward_tournament_player"), over()) << "a repeat answers as the first call did";
    const json rewards = ada.Rpc("get_tournament_rewards2");
    EXPECT_EQ(rewards.size(), 100u);
    EXPECT_GT(rewards.at("rank_100").at("coin"), 0);

    // A day after the close the round is over for Bora as well, who won it and did not collect.
    clock.SetUtcNow(endActive.AddDays(1));
    EXPECT_EQ(bora.Rpc("get_tournament_status"), over());
    clock.SetUtcNow(nextRound);
    EXPECT_EQ(bora.Rpc("get_tournament_status"), (json{{"exist", "true"}}));
    ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 3}});
    // The second round starts from its own join, so the score is 3 and not the 7 of the week
    // before, and having collected once does not stop Ada from collecting for this round.
    clock.SetUtcNow(endActive.AddDays(7));
    EXPECT_EQ(ada.Rpc("get_tournament_status")["score"], 3);
    EXPECT_EQ(OutcomeOf([&] { ada.Rpc("reward_tournament_player"); }), "ok");
}

TEST_P(Functions, ATeamsLife) {
    if (!IsOutside()) EXPECT_EQ(ada.Rpc("rpc_get_groups_for_join"), json::array());
    TestPlayer& derya = players.Add("Derya");
    // A new account may post 6,000 points at once, and 25,000 an hour later; an outside server's clock is the
    // time of day, so there the team asks for no score.
    const int required = IsOutside() ? 0 : 25000;
    const std::string team = ada.CreateTeam(players.TeamName("Mavi Işık"), false, required),
                      old = bora.CreateTeam(players.TeamName("Eski"));
    ada.JoinChat(team);
    // 6,000 at once and an hour at 6 a second make 27,600, enough for the 25,000 that the team
    // asks for. The posts must come before the clock moves, so that each budget starts to fill
    // from there.
    for (TestPlayer* player : {&bora, &cem, &derya}) player->PostScore(6000, 0);
    clock.Advance(3600);
    for (TestPlayer* player : {&bora, &cem, &derya}) {
        player->PostScore(std::max(required, 6000), 0);
        // The socket is opened before the request, so that the notifications about its outcome can
        // reach the player.
        player->Socket();
        player->JoinTeam(team);
    }
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(-5, -5, -5));
    // Asking to join a closed team leaves the old team alone; Bora gives it up when accepted,
    // where the state becomes -1, which stands for no tie at all.
    EXPECT_EQ(bora.StateIn(old), GroupState::Leader);

    derya.LeaveTeam(team);
    EXPECT_EQ(json::parse(derya.TakeNotifications().at(0).Content), (json{{"group_id", team}}));
    ada.Accept(team, bora);
    EXPECT_THAT(NotificationCodes(bora), ElementsAre(-4, 51));
    if (!IsOutside()) {  // there, other teams may be suggested in place of these
        const json offered = cem.Rpc("rpc_get_groups_for_join");
        ASSERT_EQ(offered.size(), 1u) << "the old team went with its last member";
        // Ada and Bora are counted. Cem's request is still open and is not part of the number.
        EXPECT_EQ(offered[0]["edge_count"], 2);
        EXPECT_EQ(offered[0]["metadata"],
                  (json{{"requiredScore", 25000}, {"weeklyHelpCount", 0}, {"weekNumber", 0}}));
    }
    EXPECT_EQ(bora.StateIn(old), -1);

    cem.JoinTeam(team);
    ada.Rpc("rcp_update_group",
            With(TestPlayer::TeamForm(players.TeamName("Gök Mavi")), {{"groupId", team}, {"teamDesc", ""}}));
    // The update opened the team, so joining again makes Cem a member at once, although an earlier
    // request was pending. That gives the 3 members checked next; the empty description comes back
    // as a single space.
    cem.JoinTeam(team);
    const Group edited = cem.client->ListUserGroupsAsync(cem.session, 30).Get().at(0).Group;
    EXPECT_EQ(std::tuple(edited.Name, edited.Description, edited.Open, edited.EdgeCount, edited.MaxCount),
              std::tuple(players.TeamName("Gök Mavi"), " ", true, 3, 50));

    ada.client->KickGroupUsersAsync(ada.session, team, {cem.id}).Get();
    // Ada says that she is a plain member, but she leads the team. Bora still becomes leader, so
    // the server goes by what it knows and not by teamUserState.
    ada.Rpc("rcp_leave_group", {{"teamId", team}, {"teamUserState", GroupState::Member}});
    EXPECT_THAT(Each(ada.TakeMessages(), &ChannelMessage::Code), ElementsAre(4, 4, 6, 7, 7, 5));
    EXPECT_THAT(NotificationCodes(bora), ElementsAre(52));
    EXPECT_EQ(bora.StateIn(team), GroupState::Leader);

    const std::string closed = cem.CreateTeam(players.TeamName("Kapalı"), false);
    ada.JoinTeam(closed);
    // Cem was alone in the closed team, so moving on ends it. Ada's request to it goes with it,
    // and she is told with code 61.
    cem.JoinTeam(team);
    EXPECT_EQ(cem.StateIn(team), GroupState::Member);
    EXPECT_EQ(ada.StateIn(closed), -1);
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(61));
}

TEST_P(Functions, AJoinRequestTellsTheLeaderOnceUntilAnsweredOrAnHourHasPassed) {
    const std::string team = ada.CreateTeam(players.TeamName("Kapalı"), false);
    // Lists the notifications without taking them, so the senders add up over the test and each
    // expected list includes the earlier ones.
    const auto requesters = [&] {
        std::vector<std::string> senders;
        for (const Notification& notification :
             ada.client->ListNotificationsAsync(ada.session, 100, "").Get().Notifications)
            if (notification.Code == -5) senders.push_back(notification.SenderId);
        return senders;
    };
    const std::string tooSoon = "400: Bu takıma yeniden katılma isteği göndermek için beklemelisin";
    // Leaving withdraws the request, which must not reset the wait: otherwise asking and
    // withdrawing in turn would flood the leader with notifications.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(team); }), i == 0 ? "ok" : tooSoon);
        bora.LeaveTeam(team);
    }
    EXPECT_THAT(requesters(), ElementsAre(bora.id));

    // A declined request, and one that was accepted before its player left, may be followed by another.
    cem.JoinTeam(team);
    // Asking again while the request is open is accepted but tells the leader nothing. Cem thus
    // asks four times and appears three times: at first, after being declined, and after leaving
    // the team.
    cem.JoinTeam(team);
    ada.client->KickGroupUsersAsync(ada.session, team, {cem.id}).Get();
    cem.JoinTeam(team);
    ada.Accept(team, cem);
    cem.LeaveTeam(team);
    cem.JoinTeam(team);
    EXPECT_EQ(cem.StateIn(team), GroupState::JoinRequest);
    EXPECT_THAT(requesters(), ElementsAre(bora.id, cem.id, cem.id, cem.id));
    if (IsOutside()) return;  // the rest needs the clock an hour on

    // The wait runs an hour from the request that was told to the leader, not from the refused
    // tries after it: 3,599 seconds are too few, 3,600 are enough.
    clock.Advance(3599);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(team); }), tooSoon);
    clock.Advance(1);
    bora.JoinTeam(team);
    EXPECT_EQ(requesters().size(), 5u);
}

TEST_P(Functions, EnteringATeamEndsThePlayersRequestsToOthers) {
    const std::string first = ada.CreateTeam(players.TeamName("Kapı"), false),
                      second = cem.CreateTeam(players.TeamName("Kilit"), false),
                      open = bora.CreateTeam(players.TeamName("Avlu"));
    // A new player for each way, as the one before is in a team by then. Both closed teams get a
    // request, so the accepted player shows the two outcomes together: a member of one, and no
    // request left at the other.
    for (const std::string way : {"joining", "accepted", "founding"}) {
        TestPlayer& player = players.Add(way);
        player.Socket();
        for (const std::string& closed : {first, second}) player.JoinTeam(closed);
        EXPECT_EQ(player.StateIn(first), GroupState::JoinRequest) << way;
        if (way == "joining")
            player.JoinTeam(open);
        else if (way == "accepted")
            cem.Accept(second, player);
        else
            player.CreateTeam(players.TeamName("Yeni " + way));
        EXPECT_EQ(player.StateIn(first), -1) << way;
        EXPECT_EQ(player.StateIn(second), way == "accepted" ? GroupState::Member : -1) << way;
        EXPECT_THAT(NotificationCodes(player), testing::Contains(61)) << way;
    }
}

TEST_P(Functions, AFullTeamRefusesAndCostsNobodyTheirOldOne) {
    const std::string name = players.TeamName("Dolu");
    const std::string team = ada.CreateTeam(name, false), old = bora.CreateTeam(players.TeamName("Eski"));
    cem.JoinTeam(team);
    // The edited form opens the team, so the players added next enter without being accepted.
    // Cem's request was made while it was closed and is still waiting.
    ada.Rpc("rcp_update_group", With(TestPlayer::TeamForm(name), {{"groupId", team}}));
    // Ada and 49 more fill the 50 places. Bora's join and Cem's acceptance then fail alike, and
    // Bora must still lead the old team: the place is checked before the old team is given up.
    for (int i = 1; i < 50; ++i) players.Add(std::to_string(i)).JoinTeam(team);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(team); }), "400: Takım dolu");
    EXPECT_EQ(OutcomeOf([&] { ada.Accept(team, cem); }), "400: Takım dolu");
    EXPECT_EQ(bora.StateIn(old), GroupState::Leader);
    if (!IsOutside()) EXPECT_EQ(bora.Rpc("rpc_get_groups_for_join").size(), 1u);
}

TEST_P(Functions, ANewTeamIsSuggestedAmongManyOlderOnes) {
    SKIP_ON_OUTSIDE_SERVER("suggestions of this test's teams alone");
    // A player can be in one team, so sixty teams need sixty founders. The list holds 50, and the
    // second added below makes Ada's team the newest, so it cannot be among those cut off.
    for (int i = 0; i < 60; ++i) players.Add(std::to_string(i)).CreateTeam("Eski " + std::to_string(i));
    clock.Advance(1);
    const std::string team = ada.CreateTeam("Yeni");
    const json offered = bora.Rpc("rpc_get_groups_for_join");
    EXPECT_EQ(offered.size(), 50u);
    EXPECT_EQ(offered.at(0)["id"], team) << "the team changed last comes first";
}

TEST_P(Functions, FiveOfSixSimultaneousHelpsCountAndTheRewardIsCollectedOnce) {
    const std::string team = ada.CreateTeam(players.TeamName("Yardımsever"));
    std::vector<TestPlayer*> helpers{&bora, &cem};
    for (const char* name : {"Derya", "Ece", "Fuat", "Gül"}) helpers.push_back(&players.Add(name));
    for (TestPlayer* helper : helpers) helper->JoinTeam(team);
    ada.JoinChat(team);
    bora.Socket();
    // The message has to be said first, as its id is part of the request; that is why Ada joins
    // the chat before.
    const json payload = HelpPayload(team, ada.Say("yardım"), ada);

    const json asked = ada.Rpc("rpc_make_user_help_request", payload);
    EXPECT_EQ(asked["user_id"], ada.id);
    // An outside server's time is not known here, so it is taken from the stored record. The
    // answer holds the time as text and the record holds it in seconds; the two must agree.
    const DateTime asking =
        IsOutside() ? DateTime::FromUnixSeconds(HelpRecord(bora, team, ada)["request_date"]) : clock.UtcNow();
    EXPECT_EQ(asked["value"]["request_date"], asking.ToString());
    EXPECT_EQ(HelpRecord(bora, team, ada)["request_date"], asking.UnixSeconds());
    const Notification request = bora.TakeNotifications().at(0);
    EXPECT_EQ(std::tuple(request.Code, request.SenderId), std::tuple(70, ada.id));
    EXPECT_EQ(json::parse(request.Content)["message"], asked);

    // All six calls are sent before any answer is read, so they compete for five places. Which one
    // loses is open, hence the comparison without order.
    std::vector<Reply<std::string>> replies;
    for (TestPlayer* helper : helpers)
        replies.push_back(helper->client->RpcAsync(helper->session, "rpc_help_other_user", payload.dump()));
    std::vector<std::string> outcomes;
    for (const auto& reply : replies) outcomes.push_back(OutcomeOf(reply));
    EXPECT_THAT(outcomes, UnorderedElementsAre("ok", "ok", "ok", "ok", "ok", "400: Yardım tamamlandı"));
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(71, 71, 71, 71, 71));
    // The refused helper must have no record at all, rather than one with a count of 0, so a null
    // json is expected there.
    for (size_t i = 0; i < helpers.size(); ++i)
        EXPECT_EQ(HelpRecord(ada, team, *helpers[i])["total_help_count"],
                  outcomes[i] == "ok" ? json(1) : json());

    // A call whose answer was lost may come again, and is answered as it was the first time.
    TestPlayer& helper = *helpers[std::ranges::find(outcomes, "ok") - outcomes.begin()];
    // Asking again with the same message id returns the finished request with its 5 helps instead
    // of starting a new one or refusing it for coming too soon.
    EXPECT_EQ(ada.Rpc("rpc_make_user_help_request", payload)["value"]["help_status"], 5);
    EXPECT_EQ(helper.Rpc("rpc_help_other_user", payload)["value"]["help_status"], 5);
    EXPECT_EQ(HelpRecord(ada, team, helper)["total_help_count"], 1);
    const json collected = ada.Rpc("rpc_help_collect", payload);
    EXPECT_EQ(collected["value"]["help_status"], -1);
    EXPECT_EQ(ada.Rpc("rpc_help_collect", payload), collected);
    EXPECT_THAT(NotificationCodes(ada), ElementsAre()) << "nobody is told twice";
    if (IsOutside()) return;  // the next request needs the clock two minutes on
    clock.Advance(120);
    // The other message id makes this a new request, and its count starts over: Bora, who may have
    // helped before, brings it to 1.
    ada.Rpc("rpc_make_user_help_request", HelpPayload(team, someId, ada));
    EXPECT_EQ(bora.Rpc("rpc_help_other_user", HelpPayload(team, someId, ada))["value"]["help_status"], 1);
}

TEST_P(Functions, RefusalsChangeNothing) {
    TestPlayer& derya = players.Add("Derya");
    const std::string name = players.TeamName("Takım"), eliteName = players.TeamName("Seçkinler");
    const std::string team = ada.CreateTeam(name, false), elite = derya.CreateTeam(eliteName, true, 25000);
    bora.JoinTeam(team);
    ada.Accept(team, bora);
    cem.JoinTeam(team);
    // Cem's total lies below the 25,000 that the elite team asks for, and gives the state below a
    // score that a wrongly accepted post would change.
    cem.PostScore(5999, 0);
    const json help = HelpPayload(team, someId, ada), form = TestPlayer::TeamForm("Yeni");
    const json score{{"GlobalScore", 30000}, {"MontlyScore", 5}, {"Location", "TR34"}};
    ada.Rpc("rpc_make_user_help_request", help);
    bora.Rpc("rpc_help_other_user", help);
    // One second short of the two minutes after which Ada may ask for help again.
    clock.Advance(119);  // on an outside server, the two minutes have not passed either

    const std::string bad = "400: Geçersiz istek: ",
                      leaderOnly = "403: Bunu yalnızca takım yöneticisi yapabilir";
    const std::string noRequest = "404: Yardım isteği bulunamadı", outsider = "403: Bu takımda değilsin";
    const std::string tooFast = "400: Bu puan bu kadar sürede kazanılamaz", closed = "403: Bu istek kapalı";
    struct Case {
        TestPlayer& caller;
        std::string function;
        json payload;
        std::string refusal;
    };
    // Most cases start from a valid payload and spoil one thing, so that the refusal can come from
    // that alone. The new help request uses another message id, since the same one would be
    // answered as a repeat. "ĞÜ" is two letters in four bytes: the least length of a name is
    // counted in letters.
    std::vector<Case> cases = {
        {cem, "post_leaderboard_score", "text", bad + "JSON"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "TR34/../x"}}), bad + "Location"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "OTHERS_FAIL"}}), bad + "Location"},
        {cem, "post_leaderboard_score", With(score, {{"MontlyScore", -1}}), bad + "MontlyScore"},
        {cem, "post_leaderboard_score", With(score, {{"GlobalScore", 1e12}}), bad + "GlobalScore"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "TR82"}}), bad + "Location"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "TR3A"}}), bad + "Location"},
        {cem, "post_leaderboard_score", score, tooFast},
        {cem, "post_leaderboard_score", With(score, {{"MontlyScore", 2'000'000'000}}), tooFast},
        {cem, "run_tournament_join_logic", {{"tournamentScore", 2147483647}}, tooFast},
        {cem, "UpdateMetaData2", {{"avatar_index", 2}, {"points", {1, 2, 3}}}, bad + "points"},
        {cem, "run_tournament_join_logic", {{"tournamentScore", 1.5}}, bad + "tournamentScore"},
        {cem, "rcp_create_group", With(form, {{"teamName", "ĞÜ"}}), bad + "teamName"},
        {cem, "rcp_create_group", With(form, {{"teamName", std::string(26, 'a')}}), bad + "teamName"},
        {cem, "rcp_create_group", With(form, {{"teamDesc", std::string(151, 'a')}}), bad + "teamDesc"},
        {cem, "rcp_create_group", With(form, {{"teamBadge", "http://example.com"}}), bad + "teamBadge"},
        {cem, "rcp_create_group", With(form, {{"requiredScore", 1}}), bad + "requiredScore"},
        {cem, "rcp_create_group", With(form, {{"teamName", name}}), "409: group name in use"},
        {bora, "rcp_create_group", form, "400: Zaten bir takımdasın"},
        {bora, "rcp_update_group", With(form, {{"groupId", team}}), leaderOnly},
        {derya, "rcp_update_group", With(form, {{"groupId", team}}), leaderOnly},
        {ada, "rcp_update_group", With(form, {{"groupId", team}, {"teamName", eliteName}}),
         "409: group name in use"},
        {cem, "rcp_join_group", {{"teamId", elite}}, "400: Puan yetersiz"},
        {cem, "rcp_join_group", {{"teamId", someId}}, "404: Takım bulunamadı"},
        {cem, "rcp_leave_group", {{"teamId", "x"}}, bad + "teamId"},
        {bora, "rcp_promote_user", {{"teamId", team}, {"promotedUserId", cem.id}}, leaderOnly},
        {ada,
         "rcp_promote_user",
         {{"teamId", team}, {"promotedUserId", derya.id}},
         "404: Katılma isteği bulunamadı"},
        {ada,
         "rcp_promote_user",
         {{"teamId", team}, {"promotedUserId", bora.id}},
         "404: Katılma isteği bulunamadı"},
        {ada, "rpc_make_user_help_request", With(help, {{"message_id", team}}),
         "400: Yeniden yardım istemek için beklemelisin"},
        {cem, "rpc_make_user_help_request", help, outsider},
        {cem, "rpc_help_other_user", help, outsider},
        {derya, "rpc_help_other_user", With(help, {{"group_id", elite}}), "403: Bu oyuncu takımında değil"},
        {ada, "rpc_help_other_user", help, "403: Kendine yardım edemezsin"},
        {bora, "rpc_help_other_user", With(help, {{"message_id", team}}), noRequest},
        {ada, "rpc_help_collect", help, "400: Yardım henüz tamamlanmadı"},
        {derya, "rpc_help_collect", With(help, {{"group_id", elite}}), noRequest},
    };
    // A record that claims five helps. If a player could write it straight to storage, the reward
    // could be collected without any helper.
    const json forged{{"help_status", 5}, {"channel_message_id", someId}, {"request_date", 0}};
    const std::string cup = "/v2/tournament/weekly_tournament";
    // The reference member rules out assignment, so cases can be appended to the list but not
    // sorted or erased.
    struct DirectCase {
        TestPlayer& caller;
        std::string method, target;
        json body;
        std::string refusal;
    };
    // These go past the game's functions to the server's own paths, which would skip the checks
    // made above. A null body is sent as an empty one.
    std::vector<DirectCase> directCases = {
        {cem, "POST", "/v2/group", {{"name", "Kestirme"}, {"open", true}}, closed},
        {cem, "PUT", "/v2/group/" + team, {{"name", "Ele geçti"}}, closed},
        {cem, "POST", "/v2/group/" + elite + "/join", nullptr, closed},
        {bora, "POST", "/v2/group/" + team + "/promote?user_ids=" + bora.id, nullptr, closed},
        {cem, "POST", cup + "/join", nullptr, closed},
        {cem, "POST", "/v2/leaderboard/global_alltime_leaderboard", {{"score", 1}}, closed},
        {ada, "PUT", "/v2/tournament/other", {{"score", 8}}, "404: Tournament not found or has ended."},
        {derya,
         "PUT",
         "/v2/storage",
         {{"objects", {{{"collection", "team_help"}, {"key", elite}, {"value", forged.dump()}}}}},
         closed},
        {cem, "PUT", "/v2/account", {{"location", "TR999"}}, bad + "location"},
        {cem, "GET", "/v2/storage/team_help", nullptr, closed},
    };
    // The game writes to the round it has joined. The local clock is in one; an outside server's may not be.
    if (ada.Rpc("get_tournament_status").value("exist", "") == "true") {
        // This join changes Ada's status, so it has to come before the first snapshot of the
        // state.
        ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 7}});
        // The score is the largest 64-bit number, sent as a string, which is how protobuf's JSON
        // form writes such numbers. It must be refused as too fast, not wrap round into a small or
        // negative score.
        directCases.push_back({ada, "PUT", cup, {{"score", "9223372036854775807"}}, tooFast});
        directCases.push_back({ada, "PUT", cup, {{"score", 8}, {"operator", 2}}, bad + "operator"});
    } else {
        std::cerr << "No tournament round is on, so its record writes are not tried.\n";
    }
    // Gathers what the refused calls could have changed: suggestions, help records, scores,
    // rounds, account data and team membership. A new case that touches something else needs it
    // added here, or its effect goes unseen.
    const auto state = [&] {
        json suggested = json::array();  // of this test's teams, which other tests' may join on a server
        for (const json& offer : ada.Rpc("rpc_get_groups_for_join"))
            if (offer["id"] == team || offer["id"] == elite) suggested.push_back(offer);
        return json{suggested,
                    HelpRecord(ada, team, ada),
                    HelpRecord(ada, team, bora),
                    ScoresOf(ada, "global_alltime_leaderboard", {&ada, &bora, &cem, &derya}),
                    cem.StateIn(team),
                    cem.Rpc("get_tournament_status"),
                    ada.Rpc("get_tournament_status"),
                    HelpRecord(derya, elite, derya),
                    cem.client->GetAccountAsync(cem.session).Get().User.Metadata,
                    cem.client->GetAccountAsync(cem.session).Get().User.Location,
                    cem.client->ListUserGroupsAsync(cem.session, 100).Get().size()};
    };
    const json before = state();
    for (const auto& [caller, function, payload, refusal] : cases)
        EXPECT_EQ(OutcomeOf([&] { caller.Rpc(function, payload); }), refusal) << function << payload;
    for (const auto& [caller, method, target, body, refusal] : directCases)
        EXPECT_EQ(DirectOutcome(*this, BearerOf(caller), method, target, body), refusal)
            << method << " " << target;
    EXPECT_EQ(state(), before);

    // Derya is in another team and Cem has merely asked to join, so both get nothing, while the
    // member Bora reads the record with the one help.
    EXPECT_EQ(HelpRecord(derya, team, ada), json()) << "a team's help is for the team alone";
    EXPECT_EQ(HelpRecord(cem, team, ada), json());
    EXPECT_EQ(HelpRecord(bora, team, ada)["help_status"], 1);
    // Chat rooms are opened over the socket, which the requests above do not cover. The refusal
    // arrives there as an error with the caller's cid and code 7, the gRPC number for a denied
    // permission.
    RawSocket socket(players.network, players.address.port, "/ws?token=" + cem.session->AuthToken());
    socket.Send(R"({"cid":"1","channel_join":{"target":"lobby","type":1}})");
    EXPECT_EQ(json::parse(socket.Next().value()),
              (json{{"cid", "1"}, {"error", {{"code", 7}, {"message", "Bu istek kapalı"}}}}));

    std::string longestName;
    // Fills the name up to 25 letters around the run's tag. "ğ" takes two bytes, so the name is
    // longer than 25 bytes and passes only if the limit, like the 26 refused above, is counted in
    // letters.
    for (size_t i = players.runTag.size(); i < 25; ++i) longestName += "ğ";
    longestName += players.runTag;
    EXPECT_EQ(OutcomeOf([&] { cem.CreateTeam(longestName); }), "ok");
}

// Each test runs once for either server. Without a named outside server, the fixture's SetUp skips
// the second set rather than failing it.
INSTANTIATE_TEST_SUITE_P(Local, Functions, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, Functions, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
