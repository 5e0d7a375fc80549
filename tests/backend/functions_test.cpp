#include "backend/fixture.hpp"

namespace dizava {
namespace {

using namespace nakama;
using Functions = BackendTest;

const std::string someId = "11111111-1111-4111-8111-111111111111";

std::vector<int64_t> Scores(TestPlayer& reader, const std::string& board) {
    return Each(reader.client->ListLeaderboardRecordsAsync(reader.session, board, 100).Get().Records,
                &Record::Score);
}

std::vector<int> NotificationCodes(TestPlayer& player) {
    return Each(player.TakeNotifications(), &Notification::Code);
}

json HelpRecord(TestPlayer& reader, const std::string& team, const TestPlayer& owner) {
    const auto objects =
        reader.client->ReadStorageObjectsAsync(reader.session, {{"team_help", team, owner.id}}).Get();
    return objects.empty() ? json() : json::parse(objects[0].Value);
}

json HelpPayload(const std::string& team, const std::string& message, const TestPlayer& asker) {
    return {{"group_id", team}, {"message_id", message}, {"helped_user_id", asker.id}};
}

json With(json payload, const json& changes) {
    payload.update(changes);
    return payload;
}

TEST_F(Functions, MetadataIsStoredAndAnUnfilledRecordKeepsTheCrownPoints) {
    EXPECT_EQ(ada.Rpc("GetServerTime"), (json{{"current_time", clock.UtcNow().UnixSeconds()}}));
    const json metadata{{"avatar_index", -1}, {"season", "2025-2026"}, {"points", {700, 0, 20, 0}}};
    ada.Rpc("UpdateMetaData2", metadata);
    ada.Rpc("UpdateMetaData2", {{"avatar_index", 4}, {"season", ""}, {"points", json::array()}});
    EXPECT_EQ(json::parse(bora.client->GetUsersAsync(bora.session, {ada.id}).Get().at(0).Metadata),
              With(metadata, {{"avatar_index", 4}}));
}

TEST_F(Functions, BoardsKeepTheBestScoreAndMonthlyOnesReset) {
    EXPECT_EQ(ada.PostScore(900, 50), 1);
    EXPECT_EQ(bora.PostScore(100, 70), 1);
    EXPECT_EQ(cem.PostScore(500, 60, "DE"), 1);
    EXPECT_EQ(ada.PostScore(0, 0), 2);
    EXPECT_THAT(Scores(ada, "global_monthly_leaderboard"), ElementsAre(70, 60, 50));
    EXPECT_THAT(Scores(ada, "region_monthly_leaderboard_TR34"), ElementsAre(70, 50));
    EXPECT_THAT(Scores(ada, "region_alltime_leaderboard_DE"), ElementsAre(500));
    EXPECT_THAT(Scores(ada, "region_alltime_leaderboard_TR06"), IsEmpty());

    clock.SetUtcNow(DateTime::From(2026, 3, 31, 23, 59, 59));
    EXPECT_EQ(ada.PostScore(930, 80), 1);
    clock.Advance(1);
    EXPECT_EQ(bora.PostScore(0, 0), 1);
    EXPECT_THAT(Scores(ada, "global_monthly_leaderboard"), ElementsAre(0));
    EXPECT_THAT(Scores(ada, "global_alltime_leaderboard"), ElementsAre(930, 500, 100));
}

TEST_F(Functions, AWholeTournamentRound) {
    const DateTime endActive = DateTime::From(2026, 3, 7, 21), nextRound = DateTime::From(2026, 3, 9);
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

    clock.SetUtcNow(endActive);
    const auto closed = HasSubstr("Tournament is not active and cannot accept new scores");
    EXPECT_THAT(OutcomeOf(ada.client->WriteTournamentRecordAsync(ada.session, id, 99)), closed);
    EXPECT_THAT(OutcomeOf([&] { cem.Rpc("run_tournament_join_logic", {{"tournamentScore", 99}}); }), closed);
    EXPECT_THAT(
        Each(cem.client->ListTournamentRecordsAsync(cem.session, id, 100).Get().Records, &Record::OwnerId),
        ElementsAre(bora.id, ada.id));
    EXPECT_EQ(ada.Rpc("get_tournament_status"), With(joined, {{"rank", 2}}));
    EXPECT_EQ(cem.Rpc("get_tournament_status"), over());
    EXPECT_EQ(OutcomeOf([&] { cem.Rpc("reward_tournament_player"); }), "400: Bu turnuvaya katılmadın");
    EXPECT_EQ(ada.Rpc("reward_tournament_player"), over());
    EXPECT_EQ(ada.Rpc("reward_tournament_player"), over()) << "a repeat answers as the first call did";
    const json rewards = ada.Rpc("get_tournament_rewards2");
    EXPECT_EQ(rewards.size(), 100u);
    EXPECT_GT(rewards.at("rank_100").at("coin"), 0);

    clock.SetUtcNow(endActive.AddDays(1));
    EXPECT_EQ(bora.Rpc("get_tournament_status"), over());
    clock.SetUtcNow(nextRound);
    EXPECT_EQ(bora.Rpc("get_tournament_status"), (json{{"exist", "true"}}));
    ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 3}});
    clock.SetUtcNow(endActive.AddDays(7));
    EXPECT_EQ(ada.Rpc("get_tournament_status")["score"], 3);
    EXPECT_EQ(OutcomeOf([&] { ada.Rpc("reward_tournament_player"); }), "ok");
}

TEST_F(Functions, ATeamsLife) {
    EXPECT_EQ(ada.Rpc("rpc_get_groups_for_join"), json::array());
    const std::string team = ada.CreateTeam("Mavi Işık", false, 25000), old = bora.CreateTeam("Eski");
    ada.JoinChat(team);
    for (TestPlayer* player : {&bora, &cem}) {
        player->PostScore(25000, 0);
        player->Socket();
        player->JoinTeam(team);
    }
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(-5, -5));
    EXPECT_EQ(bora.StateIn(old), GroupState::Leader);

    cem.LeaveTeam(team);
    EXPECT_EQ(json::parse(cem.TakeNotifications().at(0).Content), (json{{"group_id", team}}));
    ada.Accept(team, bora);
    EXPECT_THAT(NotificationCodes(bora), ElementsAre(-4, 51));
    const json offered = cem.Rpc("rpc_get_groups_for_join");
    ASSERT_EQ(offered.size(), 1u) << "the old team went with its last member";
    EXPECT_EQ(offered[0]["edge_count"], 2);
    EXPECT_EQ(offered[0]["metadata"],
              (json{{"requiredScore", 25000}, {"weeklyHelpCount", 0}, {"weekNumber", 0}}));

    cem.JoinTeam(team);
    ada.Rpc("rcp_update_group",
            With(TestPlayer::TeamForm("Gök Mavi"), {{"groupId", team}, {"teamDesc", ""}}));
    cem.JoinTeam(team);
    const Group edited = cem.client->ListUserGroupsAsync(cem.session, 30).Get().at(0).Group;
    EXPECT_EQ(std::tuple(edited.Name, edited.Description, edited.Open, edited.EdgeCount, edited.MaxCount),
              std::tuple("Gök Mavi", " ", true, 3, 50));

    ada.client->KickGroupUsersAsync(ada.session, team, {cem.id}).Get();
    ada.Rpc("rcp_leave_group", {{"teamId", team}, {"teamUserState", GroupState::Member}});
    EXPECT_THAT(Each(ada.TakeMessages(), &ChannelMessage::Code), ElementsAre(4, 4, 6, 7, 7, 5));
    EXPECT_THAT(NotificationCodes(bora), ElementsAre(52));
    EXPECT_EQ(bora.StateIn(team), GroupState::Leader);

    const std::string closed = cem.CreateTeam("Kapalı", false);
    ada.JoinTeam(closed);
    cem.JoinTeam(team);
    EXPECT_EQ(cem.StateIn(team), GroupState::Member);
    EXPECT_EQ(ada.StateIn(closed), -1);
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(-5, 61));
}

TEST_F(Functions, AFullTeamRefusesAndCostsNobodyTheirOldOne) {
    const std::string team = ada.CreateTeam("Dolu", false), old = bora.CreateTeam("Eski");
    cem.JoinTeam(team);
    ada.Rpc("rcp_update_group", With(TestPlayer::TeamForm("Dolu"), {{"groupId", team}}));
    for (int i = 1; i < 50; ++i) players.Add(std::to_string(i)).JoinTeam(team);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(team); }), "400: Takım dolu");
    EXPECT_EQ(OutcomeOf([&] { ada.Accept(team, cem); }), "400: Takım dolu");
    EXPECT_EQ(bora.StateIn(old), GroupState::Leader);
    EXPECT_EQ(bora.Rpc("rpc_get_groups_for_join").size(), 1u);
}

TEST_F(Functions, FiveOfSixSimultaneousHelpsCountAndTheRewardIsCollectedOnce) {
    const std::string team = ada.CreateTeam("Yardımsever");
    std::vector<TestPlayer*> helpers{&bora, &cem};
    for (const char* name : {"Derya", "Ece", "Fuat", "Gül"}) helpers.push_back(&players.Add(name));
    for (TestPlayer* helper : helpers) helper->JoinTeam(team);
    ada.JoinChat(team);
    bora.Socket();
    const json payload = HelpPayload(team, ada.Say("yardım"), ada);

    const json asked = ada.Rpc("rpc_make_user_help_request", payload);
    EXPECT_EQ(asked["user_id"], ada.id);
    EXPECT_EQ(asked["value"]["request_date"], clock.UtcNow().ToString());
    EXPECT_EQ(HelpRecord(bora, team, ada)["request_date"], clock.UtcNow().UnixSeconds());
    const Notification request = bora.TakeNotifications().at(0);
    EXPECT_EQ(std::tuple(request.Code, request.SenderId), std::tuple(70, ada.id));
    EXPECT_EQ(json::parse(request.Content)["message"], asked);

    std::vector<Reply<std::string>> replies;
    for (TestPlayer* helper : helpers)
        replies.push_back(helper->client->RpcAsync(helper->session, "rpc_help_other_user", payload.dump()));
    std::vector<std::string> outcomes;
    for (const auto& reply : replies) outcomes.push_back(OutcomeOf(reply));
    EXPECT_THAT(outcomes, UnorderedElementsAre("ok", "ok", "ok", "ok", "ok", "400: Yardım tamamlandı"));
    EXPECT_THAT(NotificationCodes(ada), ElementsAre(71, 71, 71, 71, 71));
    for (size_t i = 0; i < helpers.size(); ++i)
        EXPECT_EQ(HelpRecord(ada, team, *helpers[i])["total_help_count"],
                  outcomes[i] == "ok" ? json(1) : json());

    // A call whose answer was lost may come again, and is answered as it was the first time.
    TestPlayer& helper = *helpers[std::ranges::find(outcomes, "ok") - outcomes.begin()];
    EXPECT_EQ(ada.Rpc("rpc_make_user_help_request", payload)["value"]["help_status"], 5);
    EXPECT_EQ(helper.Rpc("rpc_help_other_user", payload)["value"]["help_status"], 5);
    EXPECT_EQ(HelpRecord(ada, team, helper)["total_help_count"], 1);
    const json collected = ada.Rpc("rpc_help_collect", payload);
    EXPECT_EQ(collected["value"]["help_status"], -1);
    EXPECT_EQ(ada.Rpc("rpc_help_collect", payload), collected);
    EXPECT_THAT(NotificationCodes(ada), ElementsAre()) << "nobody is told twice";
    clock.Advance(120);
    ada.Rpc("rpc_make_user_help_request", HelpPayload(team, someId, ada));
    EXPECT_EQ(bora.Rpc("rpc_help_other_user", HelpPayload(team, someId, ada))["value"]["help_status"], 1);
}

TEST_F(Functions, RefusalsChangeNothing) {
    TestPlayer& derya = players.Add("Derya");
    const std::string team = ada.CreateTeam("Takım", false),
                      elite = derya.CreateTeam("Seçkinler", true, 25000);
    bora.JoinTeam(team);
    ada.Accept(team, bora);
    cem.JoinTeam(team);
    cem.PostScore(24999, 0);
    const json help = HelpPayload(team, someId, ada), form = TestPlayer::TeamForm("Yeni");
    const json score{{"GlobalScore", 30000}, {"MontlyScore", 5}, {"Location", "TR34"}};
    ada.Rpc("rpc_make_user_help_request", help);
    bora.Rpc("rpc_help_other_user", help);
    const json forged{{"help_status", 5}, {"channel_message_id", someId}, {"request_date", 0}};
    derya.client->WriteStorageObjectsAsync(derya.session, {{"team_help", elite, forged.dump(), 2, 0}}).Get();
    clock.Advance(119);

    const std::string bad = "400: Geçersiz istek: ",
                      leaderOnly = "403: Bunu yalnızca takım yöneticisi yapabilir";
    const std::string noRequest = "404: Yardım isteği bulunamadı", outsider = "403: Bu takımda değilsin";
    const struct {
        TestPlayer& caller;
        std::string function;
        json payload;
        std::string refusal;
    } cases[] = {
        {cem, "post_leaderboard_score", "text", bad + "JSON"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "TR34/../x"}}), bad + "Location"},
        {cem, "post_leaderboard_score", With(score, {{"Location", "OTHERS_FAIL"}}), bad + "Location"},
        {cem, "post_leaderboard_score", With(score, {{"MontlyScore", -1}}), bad + "MontlyScore"},
        {cem, "post_leaderboard_score", With(score, {{"GlobalScore", 1e12}}), bad + "GlobalScore"},
        {cem, "UpdateMetaData2", {{"avatar_index", 2}, {"points", {1, 2, 3}}}, bad + "points"},
        {cem, "run_tournament_join_logic", {{"tournamentScore", 1.5}}, bad + "tournamentScore"},
        {cem, "reward_tournament_player", nullptr, "400: tournament outside of duration"},
        {cem, "rcp_create_group", With(form, {{"teamName", "ĞÜ"}}), bad + "teamName"},
        {cem, "rcp_create_group", With(form, {{"teamName", std::string(26, 'a')}}), bad + "teamName"},
        {cem, "rcp_create_group", With(form, {{"teamDesc", std::string(151, 'a')}}), bad + "teamDesc"},
        {cem, "rcp_create_group", With(form, {{"teamBadge", "http://example.com"}}), bad + "teamBadge"},
        {cem, "rcp_create_group", With(form, {{"requiredScore", 1}}), bad + "requiredScore"},
        {cem, "rcp_create_group", With(form, {{"teamName", "Takım"}}), "409: group name in use"},
        {bora, "rcp_create_group", form, "400: Zaten bir takımdasın"},
        {bora, "rcp_update_group", With(form, {{"groupId", team}}), leaderOnly},
        {derya, "rcp_update_group", With(form, {{"groupId", team}}), leaderOnly},
        {ada, "rcp_update_group", With(form, {{"groupId", team}, {"teamName", "Seçkinler"}}),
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
    const auto state = [&] {
        return json{ada.Rpc("rpc_get_groups_for_join"),
                    HelpRecord(ada, team, ada),
                    HelpRecord(ada, team, bora),
                    Scores(ada, "global_alltime_leaderboard"),
                    cem.StateIn(team),
                    cem.Rpc("get_tournament_status"),
                    cem.client->GetAccountAsync(cem.session).Get().User.Metadata};
    };
    const json before = state();
    for (const auto& [caller, function, payload, refusal] : cases)
        EXPECT_EQ(OutcomeOf([&] { caller.Rpc(function, payload); }), refusal) << function << payload;
    EXPECT_EQ(state(), before);

    std::string longestName;
    for (int i = 0; i < 25; ++i) longestName += "ğ";
    EXPECT_EQ(OutcomeOf([&] { cem.CreateTeam(longestName); }), "ok");
}

}  // namespace
}  // namespace dizava
