/*
 * Tests what teams look like after many joins, leaves, creations, accepts and kicks have reached
 * the server together, or after a client hung up in the middle of one. A test builds its teams one
 * call at a time, gathers the contested calls as player, function and payload, sends them through
 * AtOnce and counts the answers with Tally. Since the winner of such a race is not known
 * beforehand, the checks rest on totals that hold for any order: TeamsOf for a player, CensusOf
 * and ExpectWhole for a team. EveryTeamCall puts function calls and kicks into one form, TeamCall,
 * to repeat or break off each of them. CutOffChanges plants the leftovers of an unfinished change
 * on the local server and moves its clock past them.
 */
#include <fmt/format.h>
#include <map>

#include "backend/fixture.hpp"
#include "base/files.hpp"

namespace dizava {
namespace {

using namespace nakama;

/// What a team holds, as its members see it and as it counts itself.
struct Census {
    // An edgeCount still at -1 means that the search by name did not return the team. It can equal
    // no number of members, not even 0, so such a team fails the comparison.
    int members = 0, leaders = 0, requests = 0, edgeCount = -1;
};

/// The answers of calls that were all sent before the first was answered.
std::vector<std::string> AtOnce(
    const std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>>& calls) {
    // Sending and reading are two separate loops: reading a reply inside the first would wait for
    // its answer and turn the race into a sequence.
    std::vector<Reply<std::string>> replies;
    for (const auto& [player, call] : calls)
        replies.push_back(player->client->RpcAsync(player->session, call.first, call.second.dump()));
    std::vector<std::string> outcomes;
    // The outcomes keep the order of the calls, whatever order the server answered in. Each is
    // "ok" or the error's code and message, such as "400: Takım dolu".
    for (const auto& reply : replies) outcomes.push_back(OutcomeOf(reply));
    return outcomes;
}

/// How often each answer came.
std::map<std::string, int> Tally(const std::vector<std::string>& outcomes) {
    std::map<std::string, int> tally;
    for (const std::string& outcome : outcomes) ++tally[outcome];
    return tally;
}

json TeamId(const std::string& team) {
    return {{"teamId", team}};
}

/// The teams that the player is a member of.
int TeamsOf(TestPlayer& player) {
    // Nakama numbers the states upwards from the leader, with a join request after the plain
    // member, so "up to Member" counts real memberships and passes over teams that the player has
    // only asked to join.
    int teams = 0;
    for (const UserGroup& membership : player.client->ListUserGroupsAsync(player.session, 100).Get())
        teams += membership.State <= GroupState::Member ? 1 : 0;
    return teams;
}

// The parameter says which server the tests run against. Both helpers work on the players of the
// base fixture, and the lookups go through Ada's session whichever team is asked about.
class TeamsAtOnce : public AnyServerTest {
protected:
    // Members are counted from the list of users, the edge count is what the group's own record
    // says. Comparing the two shows a change that was counted twice or not at all.
    Census CensusOf(const std::string& name, const std::string& team) {
        Census census;
        for (const GroupUser& user : ada.client->ListGroupUsersAsync(ada.session, team, 100).Get()) {
            if (user.State == GroupState::JoinRequest)
                ++census.requests;
            else
                ++census.members;
            // The leader has already been counted as a member above, so a team of a leader and
            // five others gives members 6 and leaders 1.
            if (user.State == GroupState::Leader) ++census.leaders;
        }
        // The search goes by name and may return other teams too, so the id decides which record
        // is read.
        for (const Group& group : ada.client->ListGroupsAsync(ada.session, name, 10).Get())
            if (group.Id == team) census.edgeCount = group.EdgeCount;
        return census;
    }

    // The pointers are gathered while more players are still being added, so this relies on
    // players.Add leaving earlier players where they are.
    std::vector<TestPlayer*> Newcomers(const std::string& prefix, int count) {
        std::vector<TestPlayer*> added;
        for (int i = 0; i < count; ++i) added.push_back(&players.Add(prefix + std::to_string(i)));
        return added;
    }
};

// Suits a team that still exists. For one that is gone the edge count stays -1, which fails even
// with members given as 0, so such a team is checked by its member count alone.
void ExpectWhole(const Census& census, int members) {
    EXPECT_EQ(census.members, members);
    EXPECT_EQ(census.edgeCount, members) << "the count matches the members";
    EXPECT_EQ(census.leaders, members > 0 ? 1 : 0);
}

// Twenty leaders each found an open team and Bora joins all of them together. Joining moves a
// player out of the team before, so several joins may succeed one after another; the number of
// "ok" answers is therefore left open and only the end state is fixed.
TEST_P(TeamsAtOnce, OnePlayersJoinsAtOnceLeaveThePlayerInOneTeam) {
    std::vector<std::string> names, teams;
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> joins;
    for (TestPlayer* leader : Newcomers("Kurucu", 20)) {
        names.push_back(players.TeamName("Açık " + std::to_string(names.size())));
        teams.push_back(leader->CreateTeam(names.back()));
        joins.push_back({&bora, {"rcp_join_group", TeamId(teams.back())}});
    }
    const auto outcomes = Tally(AtOnce(joins));
    EXPECT_EQ(TeamsOf(bora), 1);
    int withBora = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const Census census = CensusOf(names[i], teams[i]);
        // Each team has its leader, so what is left after taking one away is Bora or nobody. Over
        // the twenty teams that must add up to 1.
        withBora += census.members - 1;
        EXPECT_EQ(census.edgeCount, census.members) << names[i];
    }
    EXPECT_EQ(withBora, 1);
    for (const auto& [outcome, count] : outcomes)
        EXPECT_THAT(outcome, testing::AnyOf("ok", "400: Takım işlemi şu an yapılamadı, tekrar dene"))
            << count;
}

// Unlike a join, creating a team is refused to a player who is already in one. So exactly one of
// the twenty calls succeeds, whichever comes first.
TEST_P(TeamsAtOnce, OnePlayersCreatesAtOnceFoundOneTeam) {
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> creates;
    for (int i = 0; i < 20; ++i)
        creates.push_back(
            {&bora,
             {"rcp_create_group", TestPlayer::TeamForm(players.TeamName("Yeni " + std::to_string(i)))}});
    const auto outcomes = Tally(AtOnce(creates));
    EXPECT_EQ(TeamsOf(bora), 1);
    // If no call succeeded, at() throws for the missing key, which fails the test as well.
    EXPECT_EQ(outcomes.at("ok"), 1);
    for (const auto& [outcome, count] : outcomes)
        EXPECT_THAT(outcome, testing::AnyOf("ok", "400: Zaten bir takımdasın",
                                            "400: Takım işlemi şu an yapılamadı, tekrar dene"))
            << count;
}

// First five members send eight leaves each, 40 calls for five memberships. Then 54 newcomers
// compete for the places that are left.
TEST_P(TeamsAtOnce, LeavesAtOnceKeepTheCountAndTheLimit) {
    const std::string name = players.TeamName("Kalabalık");
    const std::string team = ada.CreateTeam(name);
    const std::vector<TestPlayer*> five = Newcomers("Beş", 5);
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> leaves;
    for (TestPlayer* member : five) {
        member->JoinTeam(team);
        for (int i = 0; i < 8; ++i)
            leaves.push_back({member, {"rcp_leave_group", {{"teamId", team}, {"teamUserState", 2}}}});
    }
    for (const auto& [outcome, count] : Tally(AtOnce(leaves)))
        EXPECT_THAT(outcome, testing::AnyOf("ok", "400: Takım işlemi şu an yapılamadı, tekrar dene"))
            << count;
    // Everyone comes back, so the team must hold Ada and the five, 6 in all. Had a repeated leave
    // lowered the count twice, the edge count would now be less than 6.
    for (TestPlayer* member : five) member->JoinTeam(team);
    ExpectWhole(CensusOf(name, team), 6);

    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> joins;
    for (TestPlayer* newcomer : Newcomers("Altmış", 54))
        joins.push_back({newcomer, {"rcp_join_group", TeamId(team)}});
    const auto outcomes = Tally(AtOnce(joins));
    // A team holds 50. With 6 inside, 44 of the 54 joins fit and the other 10 are told that the
    // team is full.
    ExpectWhole(CensusOf(name, team), 50);
    EXPECT_EQ(outcomes.at("ok"), 44);
    EXPECT_EQ(outcomes.at("400: Takım dolu"), 10);
}

// Bora asks to join eight closed teams, and the eight leaders accept him in the same moment.
TEST_P(TeamsAtOnce, LeadersAcceptingOnePlayerAtOnceGiveThePlayerOneTeam) {
    std::vector<std::string> names, teams;
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> accepts;
    for (TestPlayer* leader : Newcomers("Lider", 8)) {
        names.push_back(players.TeamName("Kapalı " + std::to_string(names.size())));
        // The false makes the team closed, so the join on the next line leaves a request and not a
        // membership.
        teams.push_back(leader->CreateTeam(names.back(), false));
        bora.JoinTeam(teams.back());
        accepts.push_back(
            {leader, {"rcp_promote_user", {{"teamId", teams.back()}, {"promotedUserId", bora.id}}}});
    }
    const auto outcomes = Tally(AtOnce(accepts));
    EXPECT_EQ(TeamsOf(bora), 1);
    int members = 0, requests = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const Census census = CensusOf(names[i], teams[i]);
        members += census.members - 1;
        requests += census.requests;
        EXPECT_EQ(census.edgeCount, census.members) << names[i];
    }
    EXPECT_EQ(std::pair(members, requests), std::pair(1, 0)) << "entering a team ends the other requests";
    EXPECT_EQ(outcomes.at("ok"), 1);
    // The first accept to succeed also removes Bora's requests to the other teams, so the seven
    // remaining leaders find nothing to accept.
    EXPECT_EQ(outcomes.at("404: Katılma isteği bulunamadı"), 7);
}

// The team loses its leader and all six members together: Ada and three members leave, and three
// move to Cem's team. Leadership may have to pass on while the next leader is leaving too.
TEST_P(TeamsAtOnce, ALeaderAndTheMembersLeavingAtOnceLeaveATeamWithOneLeader) {
    const std::string name = players.TeamName("Dağılan");
    const std::string team = ada.CreateTeam(name);
    const std::vector<TestPlayer*> members = Newcomers("Üye", 6);
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> calls{
        {&ada, {"rcp_leave_group", {{"teamId", team}, {"teamUserState", 0}}}}};
    // The members join before anything in calls is sent; the vector holds only what will be sent
    // later.
    for (TestPlayer* member : members) member->JoinTeam(team);
    for (size_t i = 0; i < 3; ++i)
        calls.push_back({members[i], {"rcp_leave_group", {{"teamId", team}, {"teamUserState", 2}}}});
    // The others go by joining a team of their own.
    const std::string other = cem.CreateTeam(players.TeamName("Sığınak"));
    for (size_t i = 3; i < members.size(); ++i)
        calls.push_back({members[i], {"rcp_join_group", TeamId(other)}});
    // Here each account sends a single call, so the busy answer that one account's simultaneous
    // calls may get is not accepted.
    for (const auto& [outcome, count] : Tally(AtOnce(calls))) EXPECT_EQ(outcome, "ok") << count;
    EXPECT_EQ(CensusOf(name, team).members, 0) << "the team went with its last member";
    // Cem and the three who moved make 4. The search needs TeamName to give the same name for the
    // same word a second time.
    ExpectWhole(CensusOf(players.TeamName("Sığınak"), other), 4);
}

// The leader kicks all six while each of them is already going: those with an even index leave,
// those with an odd one join Cem's team.
TEST_P(TeamsAtOnce, AKickAndTheKickedPlayersChangesAtOnceKeepTheCount) {
    const std::string name = players.TeamName("Sert"), otherName = players.TeamName("Yumuşak");
    const std::string team = ada.CreateTeam(name), other = cem.CreateTeam(otherName);
    const std::vector<TestPlayer*> members = Newcomers("Atılan", 6);
    std::vector<std::string> ids;
    for (TestPlayer* member : members) {
        member->JoinTeam(team);
        ids.push_back(member->id);
    }
    // The replies are kept by hand because the kick is a call of the server's own and not a
    // function that AtOnce could send.
    std::vector<Reply<std::string>> moves;
    for (size_t i = 0; i < members.size(); ++i)
        moves.push_back(members[i]->client->RpcAsync(
            members[i]->session, i % 2 ? "rcp_join_group" : "rcp_leave_group",
            json{{"teamId", i % 2 ? other : team}, {"teamUserState", 2}}.dump()));
    // The kick is sent after the six moves but before any of their answers is read. It must
    // succeed even for players who have gone by the time it reaches them.
    const std::string kick = OutcomeOf(ada.client->KickGroupUsersAsync(ada.session, team, ids));
    for (const auto& move : moves) EXPECT_EQ(OutcomeOf(move), "ok");
    EXPECT_EQ(kick, "ok");
    ExpectWhole(CensusOf(name, team), 1);
    // Cem and the three with odd indexes make 4: the kick from the first team must not follow them
    // into the second.
    ExpectWhole(CensusOf(otherName, other), 4);
}

// Of 36 requests to a closed team 30 are taken and 6 refused, and the leader gets one notification
// for each that was taken.
TEST_P(TeamsAtOnce, AClosedTeamHoldsAndTellsOfABoundedNumberOfRequests) {
    const std::string name = players.TeamName("Seçici");
    const std::string team = ada.CreateTeam(name, false);
    std::vector<std::pair<TestPlayer*, std::pair<std::string, json>>> requests;
    for (TestPlayer* newcomer : Newcomers("Aday", 36))
        requests.push_back({newcomer, {"rcp_join_group", TeamId(team)}});
    const auto outcomes = Tally(AtOnce(requests));
    EXPECT_EQ(outcomes.at("ok"), 30);
    EXPECT_EQ(outcomes.at("400: Bu takıma çok katılma isteği geldi, daha sonra tekrar dene"), 6);
    EXPECT_EQ(CensusOf(name, team).requests, 30);
    int told = 0;
    for (const Notification& notification :
         ada.client->ListNotificationsAsync(ada.session, 100, "").Get().Notifications)
        told += notification.Code == -5 ? 1 : 0;
    EXPECT_EQ(told, 30);
    if (IsOutside()) return;  // the rest needs the clock an hour on

    clock.Advance(3600);
    const std::vector<TestPlayer*> later = Newcomers("Sonraki", 5);
    for (TestPlayer* newcomer : later) newcomer->JoinTeam(team);
    // Five more requests on top of 30 would make 35. The total stays at 30 and the five new ones
    // are in it, so five earlier ones were dropped.
    EXPECT_EQ(CensusOf(name, team).requests, 30) << "the oldest gave way";
    for (TestPlayer* newcomer : later) EXPECT_EQ(newcomer->StateIn(team), GroupState::JoinRequest);
}

// Bora sends 400 joins to one team without waiting, and Cem's single join follows while they may
// still be queued.
TEST_P(TeamsAtOnce, OneAccountsFloodOfTeamCallsHoldsUpNobodyElse) {
    const std::string name = players.TeamName("Kuşatılan");
    const std::string team = ada.CreateTeam(name);
    std::vector<Reply<std::string>> flood;
    for (int i = 0; i < 400; ++i)
        flood.push_back(bora.client->RpcAsync(bora.session, "rcp_join_group", TeamId(team).dump()));
    // Cem's answer is awaited before any of the flood's is read, so the join has to get through on
    // its own.
    EXPECT_EQ(OutcomeOf([&] { cem.JoinTeam(team); }), "ok") << "an honest join goes through";
    std::vector<std::string> outcomes;
    for (const auto& reply : flood) outcomes.push_back(OutcomeOf(reply));
    const auto tally = Tally(outcomes);
    for (const auto& [outcome, count] : tally)
        EXPECT_THAT(outcome, testing::AnyOf("ok", "400: Takım işlemi şu an yapılamadı, tekrar dene"))
            << count;
    // The local server runs one call at a time.
    if (IsOutside())
        EXPECT_GT(tally.count("400: Takım işlemi şu an yapılamadı, tekrar dene"), 0)
            << "the account's calls at once are refused, not kept waiting";
    // Ada, Bora and Cem: 400 joins by one player add one member.
    ExpectWhole(CensusOf(name, team), 3);
}

/// Sends a kick of the named players from the team, and hangs up once another call has been answered.
void KickAndHangUp(TestBackend& backend, TestPlayer& kicker, const std::string& team,
                   const std::vector<std::string>& ids) {
    // The query is put together by hand, repeating user_ids for each player. The ids go in
    // unescaped, which holds for UUIDs, made of hex digits and dashes.
    std::string target = "/v2/group/" + team + "/kick?";
    for (const std::string& id : ids) target += "user_ids=" + id + "&";
    RequestAndHangUp(backend.players.address.port, "POST", target, BearerOf(kicker), "",
                     [&] { kicker.client->ListGroupUsersAsync(kicker.session, team, 1).Get(); });
}

// Cem is a stranger to Ada's team and breaks off kicks that name one of its members. Afterwards
// that member and the leader must still be able to make their own changes at once.
TEST_P(TeamsAtOnce, NoStrangerOrHangUpHoldsATeamOrSplitsAPlayer) {
    const std::string name = players.TeamName("Hedef"), otherName = players.TeamName("Kaçış");
    const std::string team = ada.CreateTeam(name), other = cem.CreateTeam(otherName);
    TestPlayer& dora = players.Add("Dora");
    bora.JoinTeam(team);
    dora.JoinTeam(team);
    // Made-up ids beside a member's, from a stranger and from the leader, each naming more than a team holds.
    std::vector<std::string> ids{bora.id};
    // The number is padded to eight digits, so 7 gives 00000007-0000-4000-8000-000000000000: a
    // well-formed UUID. With Bora's id the list has 81 entries.
    for (int i = 0; i < 80; ++i) ids.push_back(fmt::format("{:08d}-0000-4000-8000-000000000000", i));
    for (int i = 0; i < 3; ++i) KickAndHangUp(*this, cem, team, ids);
    EXPECT_EQ(OutcomeOf(ada.client->KickGroupUsersAsync(ada.session, team, ids)),
              "400: Geçersiz istek: user_ids");
    // Keeps the first 40: Bora's id and 39 made-up ones, few enough for a team of 50.
    ids.resize(40);
    KickAndHangUp(*this, cem, team, ids);

    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(other); }), "ok") << "the member's change goes through";
    EXPECT_EQ(TeamsOf(bora), 1);
    EXPECT_EQ(bora.StateIn(other), GroupState::Member);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(other); }), "ok") << "joining again changes nothing";
    EXPECT_EQ(TeamsOf(bora), 1);
    EXPECT_EQ(OutcomeOf(ada.client->KickGroupUsersAsync(ada.session, team, {dora.id})), "ok")
        << "the leader's change goes through";
    ExpectWhole(CensusOf(name, team), 1);
    // Cem and Bora. Joining a second time has not raised the count.
    ExpectWhole(CensusOf(otherName, other), 2);
}

/// A team function's call, or with "kick" the server's kick of the payload's "userIds" from its "teamId".
struct TeamCall {
    // Not owned: the player must outlive the call, which tests may send many times over.
    TestPlayer* caller;
    std::string function;
    json payload;

    Reply<> Send() const {
        if (function != "kick") {
            const Reply<std::string> reply =
                caller->client->RpcAsync(caller->session, function, payload.dump());
            // Drops the function's text so that both kinds of call return the same type. The Get
            // is still needed, since it passes on a failure, which would otherwise be lost.
            return reply.Then([](const Reply<std::string>& answered) { answered.Get(); });
        }
        return caller->client->KickGroupUsersAsync(caller->session, payload.at("teamId"),
                                                   payload.at("userIds").get<std::vector<std::string>>());
    }

    /// Sent as a client that hangs up part way sends it: once another call has been answered.
    void SendAndHangUp(TestBackend& backend) const {
        const bool kick = function == "kick";
        std::string target =
            kick ? "/v2/group/" + payload.at("teamId").get<std::string>() + "/kick?" : "/v2/rpc/" + function;
        if (kick)
            for (const json& id : payload.at("userIds")) target += "user_ids=" + id.get<std::string>() + "&";
        // The server's RPC endpoint expects the payload as a JSON string, hence the second
        // encoding: {"a":1} goes out as "{\"a\":1}". A kick carries everything in its query and
        // has an empty body.
        RequestAndHangUp(backend.players.address.port, "POST", target, BearerOf(*caller),
                         kick ? "" : json(payload.dump()).dump(),
                         [&] { caller->client->ListUserGroupsAsync(caller->session, 1).Get(); });
    }
};

/// Two teams and the players of both: Ada leads the open one with Bora; Cem leads the closed one, which Dora
/// asks to join; Ece is in neither.
class EveryTeamCall : public TeamsAtOnce {
protected:
    EveryTeamCall()
        : name(players.TeamName("Açık")),
          closedName(players.TeamName("Kapalı")),
          team(ada.CreateTeam(name)),
          closed(cem.CreateTeam(closedName, false)) {
        bora.JoinTeam(team);
        dora.JoinTeam(closed);
    }

    // Carries the open team's name whatever teamId is given, so an update with it changes nothing
    // but the description of that team.
    json Form(const std::string& teamId, const std::string& description) const {
        json form = TestPlayer::TeamForm(name);
        form["groupId"] = teamId;
        form["teamDesc"] = description;
        return form;
    }

    /// Each player in one team at most, and each team's count its members'.
    void ExpectRulesWhole() {
        // At most one, not exactly one: Ece starts in no team, and Dora has only asked for one.
        for (TestPlayer* player : {&ada, &bora, &cem, &dora, &ece}) EXPECT_LE(TeamsOf(*player), 1);
        for (const auto& [teamName, id] : {std::pair(name, team), std::pair(closedName, closed)}) {
            const Census census = CensusOf(teamName, id);
            // Both teams must still exist here, because the edge count of a team that is not found
            // is -1.
            EXPECT_EQ(census.edgeCount, census.members) << teamName;
            EXPECT_EQ(census.leaders, census.members > 0 ? 1 : 0) << teamName;
        }
    }

    TestPlayer& dora = players.Add("Dora");
    TestPlayer& ece = players.Add("Ece");
    // Members are initialised in the order declared here, not in that of the constructor's list.
    // The names have to come before the teams, which are created with them.
    const std::string name, closedName, team, closed;
};

// Each case is a call by someone without the right to it, and none may alter a team. The last two
// are answered "ok" all the same: leaving a team that one is not in does nothing, and joining a
// closed team only adds a request.
TEST_P(EveryTeamCall, FromAPlayerWhoMayNotMakeItChangesNothing) {
    // The team functions and the server's own kick refuse in different words, so each case names
    // the answer it expects.
    const std::string notLeader = "403: Bunu yalnızca takım yöneticisi yapabilir";
    const std::string notManager = "404: Group not found or permission denied.";
    const std::pair<TeamCall, std::string> cases[] = {
        {{&ece, "rcp_update_group", Form(team, "Ele geçirildi")}, notLeader},
        {{&bora, "rcp_update_group", Form(team, "Ele geçirildi")}, notLeader},
        {{&ece, "rcp_promote_user", {{"teamId", closed}, {"promotedUserId", dora.id}}}, notLeader},
        {{&ada, "rcp_promote_user", {{"teamId", closed}, {"promotedUserId", dora.id}}}, notLeader},
        {{&ece, "kick", {{"teamId", team}, {"userIds", {bora.id, ada.id}}}}, notManager},
        {{&bora, "kick", {{"teamId", team}, {"userIds", {ada.id}}}}, notManager},
        {{&ada, "kick", {{"teamId", closed}, {"userIds", {dora.id, cem.id}}}}, notManager},
        {{&ece, "rcp_leave_group", {{"teamId", team}, {"teamUserState", 0}}}, "ok"},
        {{&ece, "rcp_join_group", {{"teamId", closed}}}, "ok"},
    };
    for (const auto& [call, outcome] : cases)
        EXPECT_EQ(OutcomeOf(call.Send()), outcome) << call.function << " of " << call.caller->deviceId;
    ExpectWhole(CensusOf(name, team), 2);
    // Dora's request from the set-up and Ece's from the last case.
    EXPECT_EQ(CensusOf(closedName, closed).requests, 2);
    for (const Group& found : ada.client->ListGroupsAsync(ada.session, name, 10).Get())
        EXPECT_EQ(found.Description, "Hoş geldin!");
    // Nothing that they took holds anyone.
    EXPECT_EQ(OutcomeOf([&] { cem.Accept(closed, dora); }), "ok");
    EXPECT_EQ(OutcomeOf([&] { bora.LeaveTeam(team); }), "ok");
    ExpectRulesWhole();
}

// Each case is sent a hundred times by one account, and the next starts from what it left: Dora is
// accepted, Bora kicked, Dora leaves, Ece joins, and Bora, now in no team, founds one. Their order
// therefore matters.
TEST_P(EveryTeamCall, AHundredAtOnceFromOneAccountLeaveTheRulesWhole) {
    const std::string busy = "400: Takım işlemi şu an yapılamadı, tekrar dene";
    struct Case {
        TeamCall call;
        std::vector<std::string> outcomes;
        int succeeding;  // how many succeed, or -1 for any number
    };
    // Repeating an update, kick, leave or join may succeed again without further effect, so those
    // have no fixed number. An accept uses up the request and a creation puts the player in a
    // team, so each of these succeeds once in a hundred.
    const Case cases[] = {
        {{&ada, "rcp_update_group", Form(team, "Yüz kez")}, {"ok"}, -1},
        {{&cem, "rcp_promote_user", {{"teamId", closed}, {"promotedUserId", dora.id}}},
         {"ok", "404: Katılma isteği bulunamadı", busy},
         1},
        {{&ada, "kick", {{"teamId", team}, {"userIds", {bora.id}}}}, {"ok", busy}, -1},
        {{&dora, "rcp_leave_group", {{"teamId", closed}, {"teamUserState", 2}}}, {"ok", busy}, -1},
        {{&ece, "rcp_join_group", {{"teamId", team}}}, {"ok", busy}, -1},
        {{&bora, "rcp_create_group", TestPlayer::TeamForm(players.TeamName("Yüzüncü"))},
         {"ok", busy, "400: Zaten bir takımdasın", "409: group name in use"},
         1},
    };
    for (const Case& item : cases) {
        std::vector<Reply<>> replies;
        for (int i = 0; i < 100; ++i) replies.push_back(item.call.Send());
        int succeeded = 0;
        for (const Reply<>& reply : replies) {
            const std::string outcome = OutcomeOf(reply);
            EXPECT_THAT(item.outcomes, testing::Contains(outcome)) << item.call.function;
            succeeded += outcome == "ok" ? 1 : 0;
        }
        if (item.succeeding >= 0) EXPECT_EQ(succeeded, item.succeeding) << item.call.function;
        ExpectRulesWhole();
    }
    EXPECT_EQ(TeamsOf(bora), 1) << "kicked, then founding a team of his own";
    EXPECT_EQ(ece.StateIn(team), GroupState::Member);
    EXPECT_EQ(dora.StateIn(closed), -1) << "accepted, then gone";
    // Ada and Ece, who has taken the place of Bora.
    ExpectWhole(CensusOf(name, team), 2);
}

TEST_P(EveryTeamCall, HungUpPartWayHoldsNobodyElse) {
    TestPlayer& fuat = players.Add("Fuat");
    // The braces make a JSON array holding one string, so the loop can append to it; it ends with
    // 41 ids.
    json named = {bora.id};
    for (int i = 0; i < 40; ++i) named.push_back(fmt::format("{:08d}-0000-4000-8000-000000000000", i));
    const TeamCall calls[] = {
        {&ece, "kick", {{"teamId", team}, {"userIds", named}}},
        {&ada, "rcp_update_group", Form(team, "Yarıda kalan")},
        {&cem, "rcp_promote_user", {{"teamId", closed}, {"promotedUserId", dora.id}}},
        {&ece, "kick", {{"teamId", team}, {"userIds", {bora.id}}}},
        {&ece, "rcp_join_group", {{"teamId", closed}}},
        {&bora, "rcp_leave_group", {{"teamId", team}, {"teamUserState", 2}}},
        {&ada, "kick", {{"teamId", team}, {"userIds", {bora.id}}}},
        {&dora, "rcp_create_group", TestPlayer::TeamForm(players.TeamName("Yarım"))},
    };
    for (const TeamCall& call : calls) {
        // Whether the broken-off call took effect is not known, so only the rules that hold either
        // way are checked after it.
        call.SendAndHangUp(*this);
        ExpectRulesWhole();
    }
    EXPECT_EQ(OutcomeOf([&] { fuat.JoinTeam(team); }), "ok") << "a player of neither team goes through";
    EXPECT_EQ(OutcomeOf([&] { fuat.LeaveTeam(team); }), "ok");
    // The closed team only records a request from Fuat, and the leader's kick on the next line
    // must be accepted for someone in that state too.
    EXPECT_EQ(OutcomeOf([&] { fuat.JoinTeam(closed); }), "ok");
    EXPECT_EQ(OutcomeOf(cem.client->KickGroupUsersAsync(cem.session, closed, {fuat.id})), "ok");
    ExpectRulesWhole();
}

/// The local server, with a function that leaves what a change cut off part way leaves on a real server: a
/// player's claim that is never given back, or a join whose leaving of the other teams never came.
struct CutOffChanges : BackendTest {
    CutOffChanges() {
        // Copies the real functions next to the added one. This has to happen before
        // options.functionsFolder is changed below, as the loop reads the old folder from it.
        for (const auto& entry : std::filesystem::directory_iterator(options.functionsFolder))
            std::filesystem::copy(entry.path(), functions.Path());
        // With a teamId the function joins the caller directly, leaving the other teams untouched.
        // With a claim it writes a team_claim record under that key; nk.time() counts
        // milliseconds, so the claim runs for five seconds.
        WriteFileAtomically(functions / "cut_off.lua", R"lua(
            local nk = require("nakama")
            nk.register_rpc(function(context, payload)
              local fields = nk.json_decode(payload)
              if fields.teamId then nk.group_user_join(fields.teamId, context.user_id, context.username) end
              if fields.claim then
                nk.storage_write({{collection = "team_claim", key = fields.claim,
                  value = {holder = "cut off", until_time = nk.time() + 5000}, permission_read = 0,
                  permission_write = 0}})
              end
              return "{}"
            end, "cut_off"))lua");
        options.functionsFolder = functions.Path();
        // The server that is already running was started with the old folder, so it is started
        // again to load the new one.
        Restart();
    }

    TempFolder functions;
};

// A claim on a player blocks that player's joins for its full five seconds: refused at once and at
// 4.9, accepted at 4.9 + 0.1 = 5.0, so reaching the end already counts as run out.
TEST_F(CutOffChanges, AClaimLeftBehindIsTakenOnlyOnceItHasRunOut) {
    const std::string team = ada.CreateTeam("Bekleyen"), other = cem.CreateTeam("Sonraki");
    bora.JoinTeam(team);
    const std::string busy = "400: Takım işlemi şu an yapılamadı, tekrar dene";
    bora.Rpc("cut_off", {{"claim", "player_" + bora.id}});
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(other); }), busy);
    clock.Advance(4.9);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(other); }), busy);
    clock.Advance(0.1);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinTeam(other); }), "ok");
    EXPECT_EQ(bora.StateIn(team), -1);

    // One of a call that was taking the player out of a team leaves the removal to that call until it runs
    // out.
    bora.Rpc("cut_off", {{"claim", "member_" + other + "_" + bora.id}});
    clock.Advance(4.9);
    // Unlike the join above, this leave reports no error while the claim stands, so only the state
    // shows that nobody was removed yet.
    bora.LeaveTeam(other);
    EXPECT_EQ(bora.StateIn(other), GroupState::Member);
    clock.Advance(0.1);
    bora.LeaveTeam(other);
    EXPECT_EQ(bora.StateIn(other), -1);
    const std::vector<Group> teams = cem.client->ListGroupsAsync(cem.session, "Sonraki", 10).Get();
    ASSERT_EQ(teams.size(), 1U);
    // Only Cem is left, so the delayed removal has lowered the count exactly once.
    EXPECT_EQ(teams[0].EdgeCount, 1);
}

TEST_F(CutOffChanges, JoiningATeamAgainEndsWhatACutOffJoinLeftOfTheOthers) {
    const std::string team = ada.CreateTeam("Eski"), other = cem.CreateTeam("Yeni");
    bora.JoinTeam(team);
    bora.Rpc("cut_off", {{"teamId", other}});
    // Makes sure that the set-up really put Bora in two teams; otherwise the check for one team
    // below would prove nothing.
    ASSERT_EQ(TeamsOf(bora), 2);
    // Bora is already in this team, yet the join must still take him out of the other one and not
    // stop at finding him a member.
    bora.JoinTeam(other);
    EXPECT_EQ(TeamsOf(bora), 1);
    EXPECT_EQ(bora.StateIn(other), GroupState::Member);
}

}  // namespace

// A suite derived from another does not inherit its instantiations, so EveryTeamCall needs its own
// two. CutOffChanges has none: it replaces the server's functions and moves its clock, which only
// the local server allows.
INSTANTIATE_TEST_SUITE_P(Local, TeamsAtOnce, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, TeamsAtOnce, testing::Values(Where::Outside));
INSTANTIATE_TEST_SUITE_P(Local, EveryTeamCall, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, EveryTeamCall, testing::Values(Where::Outside));

}  // namespace dizava
