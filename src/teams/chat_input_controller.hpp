#pragma once

#include "engine/node.hpp"

namespace dizava {

class ChatAskHelpButton;
class TextInput;

/// The panel below the chat. What is sent shows when it comes back from the channel.
class ChatInputController final : public Component {
public:
    /// Holds the list, and is moved to make room for an on-screen keyboard.
    Wired<Ref<Node>> ChatContentPanel{"ChatContentPanel"};
    Wired<Ref<TextInput>> InputField{"InputField"};
    Wired<Ref<dizava::ChatAskHelpButton>> ChatAskHelpButton{"ChatAskHelpButton"};

    /// These two take the text out of the field once it is sent.
    void SendChatInput();
    void SubmittedCallback(const std::string& text) { Send("SubmittedCallback", text, Then::Clear); }
    /// These two are for text from an on-screen keyboard's own line.
    void SendChatInputAndroid(const std::string& text) { Send("SendChatInput", text, Then::GoOnTyping); }
    void SendKeyboardString(const std::string& text) { Send("SendKeyboardString", text, Then::StopTyping); }

    void OpenChatInputPanel();
    void CloseChatInputPanel();
    /// Writes the message of a help request, without making the request.
    void OnClickAskBoosterButton();

    /// In pixels; a desktop has no on-screen keyboard.
    static float GetKeyboardHeight() { return 0; }
    void MoveUpScreen();
    void MoveDownScreen() { ChatContentPanel->anchoredPosition = {}; }
    void MoveUpScreenFromPref();

private:
    enum class Then { Clear, GoOnTyping, StopTyping };
    void Send(const char* operation, const std::string& text, Then then);
    Sequence Write(std::string text, Then then);

    SequenceHandle writing_;
};

}  // namespace dizava
