/*
 * Fills a team with test players and lets them do random things to it. The constructor has the
 * first member create the team and the others join it; each Act then picks one member and one
 * deed. Members come and go, so a deed cannot count on the state that the last one left, and a
 * refusal is logged and dropped. All choices come from one seeded generator, though what the
 * server answers also shapes the course. The players are kept as pointers, so the TestPlayers must
 * outlive this object.
 */
#include "support/game/teammates.hpp"

#include "base/log.hpp"
#include "teams/chat_messages.hpp"

namespace dizava {

using nlohmann::json;

Teammates::Teammates(TestPlayers& players, uint64_t seed) : random_(seed) {
    // The names try what a label may stumble over: letters beyond ASCII, an unclosed tag, an emoji
    // and a very wide word.
    for (const char* name : {"Ada", "Bora", "Çağrı", "<b>Defne", "Işıl 🙈", "WWWWWWWWWWWWWWWWWWWW"})
        members_.push_back(&players.Add(name));
    team_ = members_.front()->CreateTeam("Mavi Kartallar");
    for (TestPlayer* member : members_) {
        member->JoinTeam(team_);
        member->JoinChat(team_);
    }
}

void Teammates::Act() {
    // Chat and HelpEveryone stand here twice, which gives each two chances in seven under an even
    // pick, against one for each of the others.
    static constexpr std::array deeds{
        &Teammates::Chat,         &Teammates::Chat,    &Teammates::AskForHelp, &Teammates::HelpEveryone,
        &Teammates::HelpEveryone, &Teammates::Compete, &Teammates::ComeOrGo};
    TestPlayer& member = *random_.Pick(members_);
    // Only runtime errors pass as refusals. The exceptions of the JSON library do not derive from
    // them, so a record that cannot be parsed still surfaces in the test.
    try {
        (this->*random_.Pick(deeds))(member);
    } catch (const std::runtime_error& error) {
        // Such as asking again too soon, or chatting after having left.
        LogInfo("A teammate's deed was refused: {}", error.what());
    }
}

void Teammates::Chat(TestPlayer& member) {
    static const std::string texts[] = {"Günaydın!", "<size=900><sprite=99>", "🙈\n\n", "",
                                        std::string(400, 'W')};
    // Joined again each time, as ComeOrGo may have closed the socket or left the team since.
    member.JoinChat(team_);
    member.Say(random_.Pick(texts));
    // What has come in is taken and dropped, so that it does not pile up over a long run.
    member.TakeMessages();
}

void Teammates::AskForHelp(TestPlayer& member) {
    const json content{{"mc", member.id + " requested help"}, {"request_help", helpMarker}};
    // The message is written first because the request needs its id.
    const auto written =
        member.Socket().WriteChatMessageAsync(member.JoinChat(team_).Id, content.dump()).Get();
    member.Rpc("rpc_make_user_help_request", {{"group_id", team_}, {"message_id", written.MessageId}});
}

void Teammates::HelpEveryone(TestPlayer& member) {
    std::vector<nakama::StorageObjectId> ids;
    // A member's record is stored under that member's user id, so the ids to read come from the
    // team's list. The member itself is left out, and those who have no record are simply missing
    // from the answer.
    for (const nakama::GroupUser& other :
         member.client->ListGroupUsersAsync(member.session, team_, 100).Get())
        if (other.User.Id != member.id) ids.push_back({"team_help", team_, other.User.Id});
    for (const nakama::StorageObject& record :
         member.client->ReadStorageObjectsAsync(member.session, ids).Get()) {
        const json request = json::parse(record.Value);
        const json& helpers = request["helped_users"];
        // Passed over are records with status -1 or 5 and those this member has already helped.
        // The list was read beforehand, so the server may still refuse a help; that ends the whole
        // round, since the exception leaves the loop.
        if (request["help_status"] == -1 || request["help_status"] == 5 ||
            std::find(helpers.begin(), helpers.end(), member.id) != helpers.end())
            continue;
        member.Rpc("rpc_help_other_user", {{"group_id", team_},
                                           {"message_id", request["channel_message_id"]},
                                           {"helped_user_id", record.UserId}});
    }
}

void Teammates::Compete(TestPlayer& member) {
    member.PostScore(random_.Range(0, 60'000), random_.Range(0, 300));
    member.Rpc("run_tournament_join_logic", {{"tournamentScore", random_.Range(0, 80)}});
}

void Teammates::ComeOrGo(TestPlayer& member) {
    // One who is out of the team comes back. A member goes offline in about seven of ten cases,
    // keeping its place in the team, and otherwise leaves.
    if (member.StateIn(team_) == -1) return member.JoinTeam(team_);
    if (random_.Chance(0.7f)) return member.Socket().CloseAsync().Get();
    member.LeaveTeam(team_);
}

}  // namespace dizava
