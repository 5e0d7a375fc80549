#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <latch>
#include <map>
#include <set>
#include <thread>

#include "backend/fixture.hpp"

namespace dizava {
namespace {

using namespace nakama;

/// So many of one call at once from one account.
constexpr int flood = 100;
constexpr int floodSockets = 4;

/// What a team's member meets: a team of a leader and a member, whose chat the leader has entered and asked
/// for help in; a stranger of no team; a bystander who only posts a score.
struct Scene {
    TestPlayer &leader, &member, &stranger, &bystander;
    std::string team, channel, message;
    /// The server's time when the scene began.
    int64_t began = 0;
    /// A message that the member wrote, for the ways that need one.
    std::string own;

    /// Whole seconds since the scene began, by the server's clock, and one more.
    int64_t Seconds() const {
        return leader.Rpc("GetServerTime").at("current_time").get<int64_t>() - began + 1;
    }
};

/// A call as it goes on the wire: a request, or a socket's message when `method` is empty, sent after `first`
/// when that is not null.
struct Call {
    TestPlayer* caller;
    std::string method, target;
    json body, first;
};

struct Answer {
    /// "ok", or the refusal's message.
    std::string outcome;
    json reply;
    bool operator==(const Answer&) const = default;
};
using Answers = std::vector<Answer>;

/// One of the calls that a client can make, and what must hold however it is made.
struct Way {
    std::string name;
    /// The owner's honest call, and with `i` the flood's call number `i`.
    std::function<Call(Scene&, int i)> call;
    /// The call naming other players' ids, as strangers to them make it; none for a call that takes no ids.
    std::function<std::vector<Call>(Scene&)> strangers;
    /// What a stranger's refused call must leave as it was.
    std::function<json(Scene&)> state;
    /// What holds after the honest call, whose answer is `answers[0]`, and after the flood, whose call `i`
    /// answered `answers[1 + i]`.
    std::function<void(Scene&, const Answers& answers)> holds;
    /// Made before the others, when the call needs it.
    std::function<void(TestBackend&, Scene&)> prepare;
};

Call RpcCall(TestPlayer& caller, const std::string& function, const json& payload) {
    return {&caller, "POST", "/v2/rpc/" + function, json(payload.is_null() ? "" : payload.dump()), nullptr};
}

Call SocketCall(TestPlayer& caller, const json& message, const json& first = nullptr) {
    return {&caller, "", "", message, first};
}

json ChatJoin(const std::string& team) {
    return {{"channel_join", {{"type", 3}, {"target", team}, {"persistence", true}, {"hidden", false}}}};
}

std::string BodyOf(const Call& call) {
    return call.body.is_null() ? "" : call.body.dump();
}

Answer AnswerOf(const HttpResult& result) {
    json reply = json::parse(result.body, nullptr, false);
    if (reply.is_object() && reply.contains("payload") && reply["payload"].is_string())
        reply = json::parse(reply["payload"].get<std::string>(), nullptr, false);
    if (result.status == 200) return {"ok", reply};
    if (reply.is_object() && reply.contains("message")) return {reply["message"], reply};
    return {fmt::format("status {} {}", result.status, result.failure), reply};
}

Answer AnswerOf(const json& frame) {
    json reply = frame;
    reply.erase("cid");
    if (reply.contains("error")) return {reply["error"].value("message", ""), reply};
    return {"ok", reply};
}

json WithCid(json message, const std::string& cid) {
    message["cid"] = cid;
    return message;
}

/// The answers to the messages of these cids, as they come; those that never came are missing.
std::map<std::string, Answer> Collect(RawSocket& socket, std::set<std::string> cids) {
    std::map<std::string, Answer> answers;
    for (int frames = 0; !cids.empty() && frames < 100 * flood; ++frames) {
        const std::optional<std::string> frame = socket.Next();
        if (!frame || *frame == "{}") break;
        const json parsed = json::parse(*frame);
        if (const std::string cid = parsed.value("cid", ""); cids.erase(cid) == 1)
            answers[cid] = AnswerOf(parsed);
    }
    return answers;
}

class EveryWay : public testing::TestWithParam<std::tuple<Where, const Way*>>, public TestBackend {
public:
    EveryWay() : TestBackend(ServerFor(std::get<0>(GetParam()))) {}
    void SetUp() override {
        if (std::get<0>(GetParam()) == Where::Outside && !IsOutside()) GTEST_SKIP() << noOutsideServer;
    }

    /// Opens a socket that sends the call's first message, when it has one, and waits for its answer.
    std::unique_ptr<RawSocket> Ready(const Call& call) {
        auto socket = std::make_unique<RawSocket>(players.network, players.address.port,
                                                  "/ws?token=" + call.caller->session->AuthToken());
        if (!call.first.is_null()) {
            socket->Send(WithCid(call.first, "first").dump());
            Collect(*socket, {"first"});
        }
        return socket;
    }

    Answer Send(const Call& call) {
        if (!call.method.empty())
            return AnswerOf(RequestOnTcp(players.address.port, call.method, call.target,
                                         BearerOf(*call.caller), BodyOf(call)));
        const auto socket = Ready(call);
        socket->Send(WithCid(call.body, "1").dump());
        const auto answers = Collect(*socket, {"1"});
        return answers.contains("1") ? answers.at("1") : Answer{"no answer", nullptr};
    }

    /// Sends the call, or with `halfway` the first half of its last message or body, and hangs up at once.
    void HangUp(const Call& call, bool halfway) {
        if (!call.method.empty()) {
            const std::string body = BodyOf(call);
            RequestOnTcp(players.address.port, call.method, call.target, BearerOf(*call.caller), body,
                         halfway ? body.size() / 2 : 0);
            return;
        }
        std::vector<std::string> messages;
        if (!call.first.is_null()) messages.push_back(WithCid(call.first, "first").dump());
        messages.push_back(WithCid(call.body, "1").dump());
        SendAndHangUp(players.address.port, call.caller->session->AuthToken(), messages,
                      halfway ? messages.back().size() / 2 : 0);
    }

    /// The flood's answers, in the order of its calls; `meanwhile` runs once they are all on their way, and
    /// again as long as some are unanswered.
    Answers Flood(const Way& way, Scene& scene, const std::function<void()>& meanwhile) {
        Answers answers(flood);
        if (!way.call(scene, 0).method.empty()) {
            std::latch go(1);
            std::atomic<int> answered = 0;
            std::vector<std::jthread> threads;
            for (int i = 0; i < flood; ++i)
                threads.emplace_back([&, i, call = way.call(scene, i)] {
                    go.wait();
                    answers[i] = Send(call);
                    ++answered;
                });
            go.count_down();
            do meanwhile();
            while (answered < flood);
            return (threads.clear(), answers);
        }
        // A socket answers its messages one by one, so the flood comes on a few sockets at once.
        std::vector<std::unique_ptr<RawSocket>> sockets;
        for (int s = 0; s < floodSockets; ++s) sockets.push_back(Ready(way.call(scene, 0)));
        std::vector<std::set<std::string>> cids(floodSockets);
        for (int i = 0; i < flood; ++i) {
            sockets[i % floodSockets]->Send(WithCid(way.call(scene, i).body, std::to_string(i)).dump());
            cids[i % floodSockets].insert(std::to_string(i));
        }
        std::atomic<bool> answered = false;
        std::jthread collecting([&] {
            for (int s = 0; s < floodSockets; ++s)
                for (const auto& [cid, answer] : Collect(*sockets[s], cids[s]))
                    answers[std::stoi(cid)] = answer;
            answered = true;
        });
        do meanwhile();
        while (!answered);
        return answers;
    }

    TestPlayer& ada = players.Add("Ada");
    TestPlayer& bora = players.Add("Bora");
    TestPlayer& cem = players.Add("Cem");
    TestPlayer& derya = players.Add("Derya");
};

// What the rows read back.

json HelpRecord(TestPlayer& reader, const std::string& team, const TestPlayer& owner) {
    const auto objects =
        reader.client->ReadStorageObjectsAsync(reader.session, {{"team_help", team, owner.id}}).Get();
    return objects.empty() ? json() : json::parse(objects[0].Value);
}

json With(json payload, const json& changes) {
    payload.update(changes);
    return payload;
}

/// The leader's help-asking message, and for `i` another message.
std::string MessageId(const Scene& s, int i) {
    return i == 0 ? s.message : fmt::format("00000000-0000-4000-8000-{:012}", i);
}

json HelpPayload(const Scene& s) {
    return {{"group_id", s.team}, {"message_id", s.message}, {"helped_user_id", s.leader.id}};
}

int NotificationsOf(TestPlayer& player, int code) {
    int count = 0;
    for (const Notification& notification :
         player.client->ListNotificationsAsync(player.session, 100, "").Get().Notifications)
        count += notification.Code == code;
    return count;
}

/// The owner's score on a board, or -1.
int64_t ScoreOn(TestPlayer& reader, const std::string& board, const TestPlayer& owner) {
    for (const Record& record :
         reader.client->ListLeaderboardRecordsAroundOwnerAsync(reader.session, board, owner.id, 1)
             .Get()
             .Records)
        if (record.OwnerId == owner.id) return record.Score;
    return -1;
}

/// The channel's newest messages: sender, id and code of each.
json History(const Scene& s) {
    json messages = json::array();
    for (const ChannelMessage& message :
         s.leader.client->ListChannelMessagesAsync(s.leader.session, s.channel, 100).Get())
        messages.push_back({message.SenderId, message.MessageId, message.Code});
    return messages;
}

int MessagesOf(const Scene& s, const TestPlayer& sender) {
    int count = 0;
    for (const json& message : History(s)) count += message[0] == sender.id && message[2] == 0;
    return count;
}

std::vector<std::string> Outcomes(const Answers& answers) {
    return Each(answers, &Answer::outcome);
}

void AllOk(const Answers& answers) {
    EXPECT_THAT(Outcomes(answers), testing::Each(std::string("ok")));
}

/// A call that answers a repeat as it did the first time.
void AllAsTheFirst(const Answers& answers) {
    EXPECT_EQ(answers[0].outcome, "ok");
    EXPECT_THAT(answers, testing::Each(answers[0]));
}

const std::string tooFast = "Bu puan bu kadar sürede kazanılamaz";
/// A call that found others writing the same budget too often; it wrote nothing.
const std::string busy = "Sunucu meşgul";

/// Whether the tournament takes stars now.
bool RoundIsOn(TestPlayer& player) {
    return player.Rpc("get_tournament_status").value("exist", "") == "true";
}

/// A round that is off refuses every call alike; else the stars stand within what the time since the scene
/// began allows, a join bringing 250.
void StarsWithinTheRate(Scene& s, const Answers& answers) {
    if (answers[0].outcome != "ok") {
        EXPECT_THAT(answers, testing::Each(answers[0]));
        return;
    }
    EXPECT_THAT(Outcomes(answers), testing::Each(testing::AnyOf("ok", tooFast, busy)));
    EXPECT_LE(s.member.Rpc("get_tournament_status").value("score", 0), 250 + 1.35 * s.Seconds());
}

const std::string onceAMonth = "Bölge ayda bir kez değişebilir";

std::string RegionOf(int i) {
    if (i % 82 == 0) return "DE";
    if (i % 82 == 81) return "OTHERS";
    const int province = i % 82 < 34 ? i % 82 : i % 82 + 1;
    return fmt::format("TR{:02}", province);
}

json ChatMessage(const Scene& s, int i) {
    return {{"channel_message_send",
             {{"channel_id", s.channel}, {"content", json{{"mc", fmt::format("m{}", i)}}.dump()}}}};
}

const std::vector<Way> ways = {
    {.name = "GetServerTime",
     .call = [](Scene& s, int) { return RpcCall(s.member, "GetServerTime", nullptr); },
     .holds = [](Scene&, const Answers& answers) { AllOk(answers); }},
    {.name = "UpdateMetaData2",
     .call =
         [](Scene& s, int i) {
             return RpcCall(s.member, "UpdateMetaData2",
                            {{"avatar_index", i}, {"season", "2026-2027"}, {"points", {0, 0, 0, 0}}});
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             AllOk(answers);
             const json metadata = json::parse(
                 s.leader.client->GetUsersAsync(s.leader.session, {s.member.id}).Get().at(0).Metadata);
             EXPECT_THAT(metadata["avatar_index"].get<int>(),
                         testing::AllOf(testing::Ge(0), testing::Lt(flood)));
             EXPECT_EQ(std::tuple(metadata["season"], metadata["points"]),
                       std::tuple(json("2026-2027"), json{0, 0, 0, 0}));
         }},
    {.name = "post_leaderboard_score",
     .call =
         [](Scene& s, int i) {
             return RpcCall(s.member, "post_leaderboard_score",
                            {{"GlobalScore", 6'000 + 60 * i}, {"MontlyScore", 0}, {"Location", "TR34"}});
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             EXPECT_EQ(answers[0].outcome, "ok");
             EXPECT_THAT(Outcomes(answers), testing::Each(testing::AnyOf("ok", tooFast, busy)));
             const int64_t total = ScoreOn(s.leader, "global_alltime_leaderboard", s.member);
             EXPECT_LE(total, 6'000 + 6 * s.Seconds()) << "a new account's 6,000, and 6 points a second";
             EXPECT_EQ(ScoreOn(s.leader, "region_alltime_leaderboard_TR34", s.member), total);
         }},
    {.name = "get_tournament_status",
     .call = [](Scene& s, int) { return RpcCall(s.member, "get_tournament_status", nullptr); },
     .holds = [](Scene&, const Answers& answers) { AllOk(answers); }},
    {.name = "run_tournament_join_logic",
     .call =
         [](Scene& s, int i) {
             return RpcCall(s.member, "run_tournament_join_logic", {{"tournamentScore", 10 * i}});
         },
     .holds = StarsWithinTheRate},
    {.name = "WriteTournamentRecord",
     .call =
         [](Scene& s, int i) {
             return Call{&s.member, "PUT", "/v2/tournament/weekly_tournament", {{"score", 10 * i}}, nullptr};
         },
     .holds = StarsWithinTheRate,
     .prepare =
         [](TestBackend&, Scene& s) {
             if (RoundIsOn(s.member)) s.member.Rpc("run_tournament_join_logic", {{"tournamentScore", 0}});
         }},
    {.name = "reward_tournament_player",
     .call = [](Scene& s, int) { return RpcCall(s.member, "reward_tournament_player", nullptr); },
     .holds =
         [](Scene& s, const Answers& answers) {
             // The local server's round shows its results; an outside one's may take stars and refuse.
             if (answers[0].outcome == "ok") {
                 AllAsTheFirst(answers);
                 EXPECT_EQ(s.member.Rpc("get_tournament_status")["exist"], "false") << "collected once";
             } else {
                 EXPECT_THAT(answers, testing::Each(answers[0]));
             }
         },
     .prepare =
         [](TestBackend& backend, Scene& s) {
             if (RoundIsOn(s.member)) s.member.Rpc("run_tournament_join_logic", {{"tournamentScore", 5}});
             if (!backend.IsOutside()) backend.clock.SetUtcNow(DateTime::From(2026, 3, 7, 21));
         }},
    {.name = "get_tournament_rewards2",
     .call = [](Scene& s, int) { return RpcCall(s.member, "get_tournament_rewards2", nullptr); },
     .holds = [](Scene&, const Answers& answers) { AllAsTheFirst(answers); }},
    {.name = "rpc_get_groups_for_join",
     .call = [](Scene& s, int) { return RpcCall(s.stranger, "rpc_get_groups_for_join", nullptr); },
     .holds = [](Scene&, const Answers& answers) { AllOk(answers); }},
    {.name = "rpc_make_user_help_request",
     .call =
         [](Scene& s, int i) {
             return RpcCall(s.leader, "rpc_make_user_help_request",
                            With(HelpPayload(s), {{"message_id", MessageId(s, i)}}));
         },
     .strangers =
         [](Scene& s) {
             return std::vector{RpcCall(s.stranger, "rpc_make_user_help_request", HelpPayload(s))};
         },
     .state =
         [](Scene& s) {
             return json{HelpRecord(s.leader, s.team, s.leader), HelpRecord(s.leader, s.team, s.stranger),
                         NotificationsOf(s.member, 70)};
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             // A repeat answers as the first call did; a request for another message waits two minutes.
             EXPECT_EQ(answers[0].outcome, "ok");
             for (size_t i = 1; i < answers.size(); ++i) {
                 if (i == 1)
                     EXPECT_EQ(answers[i], answers[0]);
                 else
                     EXPECT_EQ(answers[i].outcome, "Yeniden yardım istemek için beklemelisin") << i;
             }
             const json record = HelpRecord(s.leader, s.team, s.leader);
             EXPECT_EQ(std::tuple(record["channel_message_id"], record["help_status"]),
                       std::tuple(json(s.message), json(0)));
             EXPECT_LE(NotificationsOf(s.member, 70), 1) << "teammates are told once";
         }},
    {.name = "rpc_help_other_user",
     .call = [](Scene& s, int) { return RpcCall(s.member, "rpc_help_other_user", HelpPayload(s)); },
     .strangers =
         [](Scene& s) {
             return std::vector{RpcCall(s.stranger, "rpc_help_other_user", HelpPayload(s)),
                                RpcCall(s.member, "rpc_help_other_user",
                                        With(HelpPayload(s), {{"helped_user_id", s.stranger.id}}))};
         },
     .state =
         [](Scene& s) {
             return json{HelpRecord(s.leader, s.team, s.leader), HelpRecord(s.leader, s.team, s.stranger),
                         NotificationsOf(s.leader, 71)};
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             AllAsTheFirst(answers);
             const json record = HelpRecord(s.leader, s.team, s.leader);
             EXPECT_EQ(std::tuple(record["help_status"], record["helped_users"]),
                       std::tuple(json(1), json{s.member.id}));
             EXPECT_EQ(HelpRecord(s.leader, s.team, s.member)["total_help_count"], 1) << "one help counted";
             EXPECT_LE(NotificationsOf(s.leader, 71), 1);
         },
     .prepare = [](TestBackend&, Scene& s) { s.leader.Rpc("rpc_make_user_help_request", HelpPayload(s)); }},
    {.name = "rpc_help_collect",
     .call = [](Scene& s, int) { return RpcCall(s.leader, "rpc_help_collect", HelpPayload(s)); },
     .strangers =
         [](Scene& s) {
             return std::vector{RpcCall(s.stranger, "rpc_help_collect", HelpPayload(s)),
                                RpcCall(s.member, "rpc_help_collect", HelpPayload(s))};
         },
     .state = [](Scene& s) { return json{HelpRecord(s.leader, s.team, s.leader)}; },
     .holds =
         [](Scene& s, const Answers& answers) {
             AllAsTheFirst(answers);
             EXPECT_EQ(HelpRecord(s.leader, s.team, s.leader)["help_status"], -1);
         },
     .prepare =
         [](TestBackend& backend, Scene& s) {
             s.leader.Rpc("rpc_make_user_help_request", HelpPayload(s));
             std::vector<TestPlayer*> helpers{&s.member};
             for (const char* name : {"Ece", "Fuat", "Gül", "Hale"})
                 helpers.push_back(&backend.players.Add(name));
             for (TestPlayer* helper : helpers) {
                 helper->JoinTeam(s.team);
                 helper->Rpc("rpc_help_other_user", HelpPayload(s));
             }
         }},
    {.name = "cloud_copy",
     .call =
         [](Scene& s, int i) {
             const json object{{"collection", "personal"},
                               {"key", "player_data"},
                               {"value", json{{"level", i}}.dump()},
                               {"permission_read", 1},
                               {"permission_write", 1}};
             return Call{&s.member, "PUT", "/v2/storage", {{"objects", {object}}}, nullptr};
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             AllOk(answers);
             const auto objects =
                 s.member.client
                     ->ReadStorageObjectsAsync(s.member.session, {{"personal", "player_data", s.member.id}})
                     .Get();
             ASSERT_EQ(objects.size(), 1u);
             EXPECT_THAT(json::parse(objects[0].Value)["level"].get<int>(),
                         testing::AllOf(testing::Ge(0), testing::Lt(flood)));
         }},
    {.name = "account_update",
     .call =
         [](Scene& s, int i) {
             return Call{
                 &s.member, "PUT", "/v2/account", {{"display_name", fmt::format("Bora {}", i)}}, nullptr};
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             AllOk(answers);
             EXPECT_THAT(s.member.client->GetAccountAsync(s.member.session).Get().User.DisplayName,
                         testing::MatchesRegex("Bora [0-9]+"));
         }},
    {.name = "region",
     .call =
         [](Scene& s, int i) {
             return Call{&s.member, "PUT", "/v2/account", {{"location", RegionOf(i)}}, nullptr};
         },
     .holds =
         [](Scene& s, const Answers& answers) {
             // A change that its client hung up on may run on, as it does behind a proxy: still under way
             // when the honest call comes, which then finds the month spent, or cut off between spending the
             // month and changing the account, which spends the month and changes nothing. Either way the
             // player stands on one region's boards.
             const std::string held = s.member.client->GetAccountAsync(s.member.session).Get().User.Location;
             ASSERT_THAT(held, testing::AnyOf("DE", "TR34"));
             if (held == "TR34")
                 EXPECT_EQ(answers[0].outcome, onceAMonth);
             else
                 EXPECT_THAT(answers[0].outcome, testing::AnyOf("ok", onceAMonth));
             for (size_t i = 1; i < answers.size(); ++i)
                 EXPECT_EQ(answers[i].outcome, RegionOf(static_cast<int>(i - 1)) == held ? "ok" : onceAMonth)
                     << i;
             EXPECT_EQ(ScoreOn(s.leader, "region_alltime_leaderboard_TR34", s.member),
                       held == "DE" ? -1 : 100);
             EXPECT_EQ(ScoreOn(s.leader, "region_alltime_leaderboard_DE", s.member), -1)
                 << "no score was posted since";
         },
     .prepare = [](TestBackend&, Scene& s) { s.member.PostScore(100, 100); }},
    {.name = "chat_message",
     .call = [](Scene& s, int i) { return SocketCall(s.member, ChatMessage(s, i), ChatJoin(s.team)); },
     .strangers =
         [](Scene& s) { return std::vector{SocketCall(s.stranger, ChatMessage(s, 0), ChatJoin(s.team))}; },
     .state = [](Scene& s) { return History(s); },
     .holds =
         [](Scene& s, const Answers& answers) {
             EXPECT_EQ(answers[0].outcome, "ok");
             int sent = 0;
             for (const Answer& answer : answers) sent += answer.outcome == "ok";
             const int written = MessagesOf(s, s.member);
             EXPECT_LE(written, 10 + s.Seconds()) << "10 at once, then one a second";
             EXPECT_THAT(written, testing::AllOf(testing::Ge(sent), testing::Le(sent + 1)))
                 << "each message that was taken is kept, and the one sent by a client that hung up";
         }},
    {.name = "chat_join",
     .call = [](Scene& s, int) { return SocketCall(s.member, ChatJoin(s.team)); },
     .strangers = [](Scene& s) { return std::vector{SocketCall(s.stranger, ChatJoin(s.team))}; },
     .state = [](Scene& s) { return History(s); },
     .holds =
         [](Scene& s, const Answers& answers) {
             EXPECT_EQ(answers[0].outcome, "ok");
             int entered = 0;
             for (const Answer& answer : answers) entered += answer.outcome == "ok";
             EXPECT_LE(entered, 10 + s.Seconds() / 5) << "10 at once, then one in 5 seconds";
         }},
    {.name = "chat_history",
     .call =
         [](Scene& s, int) {
             return Call{&s.member, "GET", "/v2/channel/" + s.channel + "?limit=100&forward=false", nullptr,
                         nullptr};
         },
     .strangers =
         [](Scene& s) {
             return std::vector{Call{&s.stranger, "GET",
                                     "/v2/channel/" + s.channel + "?limit=100&forward=false", nullptr,
                                     nullptr}};
         },
     .state = [](Scene& s) { return History(s); },
     .holds = [](Scene&, const Answers& answers) { AllAsTheFirst(answers); }},
    {.name = "chat_message_removal",
     .call =
         [](Scene& s, int) {
             return SocketCall(
                 s.member, {{"channel_message_remove", {{"channel_id", s.channel}, {"message_id", s.own}}}},
                 ChatJoin(s.team));
         },
     .strangers =
         [](Scene& s) {
             const json removal{
                 {"channel_message_remove", {{"channel_id", s.channel}, {"message_id", s.message}}}};
             return std::vector{SocketCall(s.member, removal, ChatJoin(s.team)),
                                SocketCall(s.stranger, removal, ChatJoin(s.team))};
         },
     .state = [](Scene& s) { return History(s); },
     .holds =
         [](Scene& s, const Answers&) {
             // A removal that a client hung up on may have taken the message already.
             EXPECT_EQ(MessagesOf(s, s.member), 0);
             EXPECT_EQ(MessagesOf(s, s.leader), 1) << "the leader's message stays";
         },
     .prepare =
         [](TestBackend&, Scene& s) {
             s.member.JoinChat(s.team);
             s.own = s.member.Say("benim");
         }},
};

TEST_P(EveryWay, LeavesTheRulesWholeAndSlowsNobody) {
    const Way& way = *std::get<1>(GetParam());
    const std::string team = ada.CreateTeam(players.TeamName("Her Yol"));
    bora.JoinTeam(team);
    const std::string channel = ada.JoinChat(team).Id;
    Scene scene{ada, bora, cem, derya, team, channel, ada.Say("yardım")};
    bora.Socket();
    if (way.prepare) way.prepare(*this, scene);
    scene.began = ada.Rpc("GetServerTime").at("current_time");

    if (way.strangers) {
        const json before = way.state(scene);
        for (const Call& call : way.strangers(scene))
            EXPECT_NE(Send(call).outcome, "ok") << "a stranger naming another player's ids: " << call.body;
        EXPECT_EQ(way.state(scene), before) << "a refused call writes nothing";
    }

    // A client that hangs up once it has sent the whole call, and one that hangs up halfway through it.
    for (const bool halfway : {false, true}) HangUp(way.call(scene, 0), halfway);
    Answers answers{Send(way.call(scene, 0))};
    way.holds(scene, answers);

    // Another player posts a score while the flood lasts; each post answers, and nothing else is asked of it
    // but the figure.
    std::chrono::duration<double, std::milli> longest{};
    int posts = 0;
    const Answers flooded = Flood(way, scene, [&] {
        const auto start = std::chrono::steady_clock::now();
        const Answer other =
            Send(RpcCall(scene.bystander, "post_leaderboard_score",
                         {{"GlobalScore", 100}, {"MontlyScore", 100}, {"Location", "TR34"}}));
        longest = std::max<std::chrono::duration<double, std::milli>>(
            longest, std::chrono::steady_clock::now() - start);
        ++posts;
        EXPECT_EQ(other.outcome, "ok") << "another player's call answers during the flood";
        EXPECT_TRUE(other.reply.contains("rankOfMonthlyRegion")) << other.reply;
    });
    answers.insert(answers.end(), flooded.begin(), flooded.end());
    way.holds(scene, answers);

    std::map<std::string, int> outcomes;
    for (const Answer& answer : flooded) ++outcomes[answer.outcome];
    std::cout << fmt::format("{}: {}; another player's {} posts took {:.0f} ms at most\n", way.name,
                             json(outcomes).dump(), posts, longest.count());
    RecordProperty("other_players_call_ms", static_cast<int>(longest.count()));
}

std::vector<std::tuple<Where, const Way*>> Rows(Where where) {
    std::vector<std::tuple<Where, const Way*>> rows;
    for (const Way& way : ways) rows.emplace_back(where, &way);
    return rows;
}

std::string RowName(const testing::TestParamInfo<std::tuple<Where, const Way*>>& info) {
    return std::get<1>(info.param)->name;
}

/// The same call, made many times at once from a fresh start, acts once: each copy reads before any has
/// written, so all but one are tried again and find the first one's work.
using SameCallsAtOnce = AnyServerTest;

TEST_P(SameCallsAtOnce, TellTheTeamOnce) {
    const std::string team = ada.CreateTeam(players.TeamName("Bir Kez"));
    bora.JoinTeam(team);
    ada.JoinChat(team);
    const json help{{"group_id", team}, {"message_id", ada.Say("yardım")}, {"helped_user_id", ada.id}};
    const auto atOnce = [&](TestPlayer& caller, const std::string& function) {
        std::vector<Reply<std::string>> replies;
        for (int i = 0; i < 10; ++i)
            replies.push_back(caller.client->RpcAsync(caller.session, function, help.dump()));
        std::set<std::string> answers;
        for (const auto& reply : replies) answers.insert(json::parse(reply.Get()).dump());
        EXPECT_EQ(answers.size(), 1u) << function << ": each copy answers as the first";
    };
    const auto told = [](TestPlayer& player, int code) {
        const auto stored =
            player.client->ListNotificationsAsync(player.session, 100, "").Get().Notifications;
        return std::ranges::count(Each(stored, &Notification::Code), code);
    };

    atOnce(ada, "rpc_make_user_help_request");
    EXPECT_EQ(told(bora, 70), 1);
    atOnce(bora, "rpc_help_other_user");
    EXPECT_EQ(told(ada, 71), 1);
}

INSTANTIATE_TEST_SUITE_P(Local, SameCallsAtOnce, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, SameCallsAtOnce, testing::Values(Where::Outside));

INSTANTIATE_TEST_SUITE_P(Local, EveryWay, testing::ValuesIn(Rows(Where::Local)), RowName);
INSTANTIATE_TEST_SUITE_P(Outside, EveryWay, testing::ValuesIn(Rows(Where::Outside)), RowName);

}  // namespace
}  // namespace dizava
