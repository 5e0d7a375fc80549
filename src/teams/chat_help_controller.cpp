/*
 * Holds the own team's help records and lets the player ask for help. A storage read replaces all
 * records at once, while server functions go through Call, which repeats an unanswered call and
 * reads the record in the reply. Asking takes two steps in a fixed order: the chat message is
 * written first, because the request needs its id. The button then opens or counts down by the
 * date in the player's own record.
 */
#include "teams/chat_help_controller.hpp"

#include "competition/countdown.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "online/backend_errors.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

constexpr const char* askLabel = "YARDIM İSTE";

}  // namespace

// The parameters are copies, since the task may outlive the caller's values. A member for whom the
// read returns no object gets no entry, so a lookup must allow for that.
Task<HelpRecords> FetchHelpRecords(std::string groupId, std::vector<std::string> userIds) {
    std::vector<nakama::StorageObjectId> ids;
    for (const std::string& userId : userIds) ids.push_back({"team_help", groupId, userId});
    const auto objects = co_await Online().Client().ReadStorageObjectsAsync(Online().Session, ids);
    HelpRecords records;
    for (const nakama::StorageObject& object : objects)
        records[object.UserId] = ChatHelpMetadata::FromStorage(object, Online().UserId());
    co_return records;
}

// The pointer leads into UserHelps and must not be kept across a fetch, which clears and replaces
// the map.
const ChatHelpMetadata* ChatHelpController::Find(const std::string& userId) const {
    const auto entry = UserHelps.find(userId);
    return entry == UserHelps.end() ? nullptr : &entry->second;
}

Task<bool> ChatHelpController::FetchUserHelpMetadatas() {
    // Cleared before the wait, so that a failed read leaves no records rather than old ones,
    // perhaps of another team. Until the read ends, Find gives null.
    UserHelps.clear();
    try {
        UserHelps = co_await FetchHelpRecords(Teams().OwnTeam().Id, Teams().membersTab->MemberIds());
        co_return true;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        co_return false;
    }
}

Task<std::optional<nakama::ChannelMessageAck>> ChatHelpController::WriteChatHelpMessage() {
    const std::string content =
        JsonOfTexts({{"mc", Online().UserId() + " requested help"}, {"request_help", helpMarker}});
    try {
        co_return co_await Online().Socket().WriteChatMessageAsync(Teams().ChannelId(), content);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        TellIfFunctionsRefused(error);
        co_return std::nullopt;
    }
}

Task<std::optional<ChatHelpMetadata>> ChatHelpController::MakeHelpRequest(std::string messageId) {
    // Without a team there is no group id to send, so the answer is nothing and no call is made.
    if (!Teams().HasUserTeam()) co_return std::nullopt;
    co_return co_await Call("rpc_make_user_help_request",
                            JsonOfTexts({{"group_id", Teams().OwnTeam().Id}, {"message_id", messageId}}));
}

Task<bool> ChatHelpController::ChangeRecord(std::string function, std::string payload) {
    const auto record = co_await Call(function, payload);
    // The record goes under the id of the member it belongs to, who need not be the player. A
    // failed call leaves the map as it was.
    if (record) UserHelps[record->UserId] = *record;
    co_return record.has_value();
}

void ChatHelpController::CountOwnHelp() {
    const std::string own = Online().UserId();
    // An existing record is kept and just counted up. A new one starts with status -1, for which
    // MustShow is false, so counting a help does not put an own card in the chat; its total goes
    // from 0 to 1.
    const auto [entry, added] = UserHelps.try_emplace(own);
    // As the server makes it for a member who has never asked.
    if (added) entry->second = {.UserId = own, .HelpStatus = -1, .IsYourHelp = true};
    ++entry->second.TotalHelpCount;
}

Task<std::optional<ChatHelpMetadata>> ChatHelpController::Call(std::string function, std::string payload) {
    // The help functions answer a repeat as they did the first call, so one whose answer was lost is made
    // again.
    for (int attempt = 1;; ++attempt) {
        try {
            const std::string reply = co_await Online().Rpc(function, payload);
            LogInfo("rcp response {}", reply);
            co_return ChatHelpMetadata::FromWrapped(reply, Online().UserId(), Clocks().GetDateTimeByDevice());
        } catch (const std::exception& error) {
            // At most two calls are made. Only a first call that got no answer is repeated; any
            // other error, such as a reply that cannot be read, ends in an empty result at once.
            if (attempt == 1 && IsUnanswered(error)) {
                LogWarning("{} is asked again, since no answer came: {}", function, error.what());
                continue;
            }
            LogError("{}", error.what());
            co_return std::nullopt;
        }
    }
}

void ChatAskHelpButton::ShowButton() {
    const ChatHelpMetadata* own = Helps().Find(Online().UserId());
    if (!own || !own->RequestDate.IsKnown()) return EnableButton();
    // With the default of two minutes and a request made 50 seconds ago, 120 - 50 = 70 seconds
    // remain. At exactly 0 the button is still closed, and the next Update opens it.
    const double remaining = own->RequestDate.AddSeconds(60.0 * disableDurationInMinutes) - ServerNow();
    remaining >= 0 ? DisableButton(remaining) : EnableButton();
}

void ChatAskHelpButton::EnableButton() {
    RemainingSecondsNextHelp.reset();
    button->SetEnabled(true);
    node.alpha = 1;
    buttonText->text = Markup(askLabel);
}

void ChatAskHelpButton::DisableButton(double seconds) {
    // Keeping the end time rather than the seconds left means that Update has nothing to count
    // down, however unevenly it runs. The label changes in Update too, not here.
    RemainingSecondsNextHelp = RealTime() + seconds;
    button->SetEnabled(false);
    node.alpha = 0.5f;
}

void ChatAskHelpButton::Update() {
    if (!RemainingSecondsNextHelp) return;
    const double remaining = *RemainingSecondsNextHelp - RealTime();
    // EnableButton also clears the end time, so later updates return at the first line.
    if (remaining <= 0) return EnableButton();
    buttonText->text = Markup(fmt::format("{}\n<size=%30>{}</size>", askLabel, HelpWaitText(remaining)));
}

Sequence ChatAskHelpButton::Ask() {
    const TeamWaiting waiting;
    // Closed before the first wait, so that a second tap cannot write another message while this
    // one is under way.
    button->SetEnabled(false);
    if (const auto written = co_await Helps().WriteChatHelpMessage()) {
        if (const auto record = co_await Helps().MakeHelpRequest(written->MessageId))
            Teams().chatTab->AppendChatHelp(*record, true);
        else
            LogInfo("chatmessage null olmus");
    }
    // Reached after a failure as well, since both calls return nothing instead of throwing.
    // Without it the button would stay closed after a failed request.
    ShowButton();
}

}  // namespace dizava
