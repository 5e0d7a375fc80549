/*
 * Asks for help as another player's client would: the chat message goes first, because the server
 * call needs its id, and `team` must already be set.
 */
#include "teams/team_test.hpp"

#include "teams/chat_messages.hpp"

namespace dizava {

nlohmann::json TeamTest::AskForHelp(TestPlayer& asker) {
    const nlohmann::json content{{"mc", asker.id + " requested help"}, {"request_help", helpMarker}};
    const auto written = asker.Socket().WriteChatMessageAsync(asker.JoinChat(team).Id, content.dump()).Get();
    return asker.Rpc("rpc_make_user_help_request", {{"group_id", team}, {"message_id", written.MessageId}});
}

}  // namespace dizava
