/*
 * Sends typed text to the team's channel and moves the chat panel to make room for a keyboard.
 * Text from the field and from a keyboard's own line meets in Send, which drops empty text and
 * allows one write at a time. Write then waits for the channel, and its Then value decides what
 * happens to the field and the focus.
 */
#include "teams/chat_input_controller.hpp"

#include "engine/text_input.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"
#include "services/my_ad_manager.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

constexpr const char* keyboardHeightKey = "ChatKeyboardHeight";

}  // namespace

void ChatInputController::SendChatInput() {
    Send("SendChatInput", InputField->GetText(), Then::Clear);
}

void ChatInputController::Send(const char* operation, const std::string& text, Then then) {
    LogInfo("{}", operation);
    if (text.empty()) return LogInfo("returning because is null or empty");
    // The waiting overlay does not stop the Enter key.
    if (!writing_.IsRunning()) writing_ = Run(Write(text, then));
}

Sequence ChatInputController::Write(std::string text, Then then) {
    const TeamWaiting waiting;
    try {
        co_await Online().Socket().WriteChatMessageAsync(Teams().ChannelId(), JsonOfTexts({{"mc", text}}));
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        // Leaving here keeps the field as it is, so that the player can send the text again.
        co_return TellIfFunctionsRefused(error);
    }
    // Read after the wait, not before it: if "hi" was sent and the field now holds "hi there", "
    // there" is left.
    const std::string typed = InputField->GetText();
    // What was typed during the wait stays.
    if (then == Then::Clear) InputField->SetText(typed.starts_with(text) ? typed.substr(text.size()) : "");
    if (then == Then::StopTyping)
        Input::Current().focus = nullptr;
    else if (Teams().IsOpenOn(TeamTabContent::Chat))
        InputField->Focus();
}

void ChatInputController::OpenChatInputPanel() {
    LogInfo("OpenChatInputPanel");
    MyAdManager::HideBanner();
    InputField->Focus();
}

void ChatInputController::CloseChatInputPanel() {
    ChatAskHelpButton->ShowButton();
}

void ChatInputController::OnClickAskBoosterButton() {
    Run(Helps().WriteChatHelpMessage());
}

void ChatInputController::MoveUpScreen() {
    // Turns screen pixels into layout units: with a reference height of 1200 on a screen of 2400,
    // a keyboard of 600 pixels moves the panel by 300.
    const float height = referenceSize.y / ScreenSize().y * GetKeyboardHeight();
    // A height of zero is not stored, so the last real one stays there for MoveUpScreenFromPref.
    if (height > 0) {
        Prefs().SetFloat(keyboardHeightKey, height);
        LogInfo("playerpref e kaydettik");
    }
    ChatContentPanel->anchoredPosition.y = height;
}

void ChatInputController::MoveUpScreenFromPref() {
    ChatContentPanel->anchoredPosition.y = Prefs().GetFloat(keyboardHeightKey);
}

}  // namespace dizava
