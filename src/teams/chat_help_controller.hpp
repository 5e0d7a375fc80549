#pragma once

#include "progress/singletons.hpp"
#include "teams/chat_help_metadata.hpp"

namespace dizava {

class Button;
class Text;

/// The records of those members of a team who have one. Throws when the read fails.
Task<HelpRecords> FetchHelpRecords(std::string groupId, std::vector<std::string> userIds);

/// The own team's help records, and the calls that change them. A task logs its failure and gives nothing.
class ChatHelpController final : public SingletonBehaviour<ChatHelpController> {
public:
    HelpRecords UserHelps;

    const ChatHelpMetadata* Find(const std::string& userId) const;
    /// Of the members that the roster holds.
    Task<bool> FetchUserHelpMetadatas();
    Task<std::optional<nakama::ChannelMessageAck>> WriteChatHelpMessage();
    Task<std::optional<ChatHelpMetadata>> MakeHelpRequest(std::string messageId);
    /// Calls a server function that answers with a record, and keeps that.
    Task<bool> ChangeRecord(std::string function, std::string payload);
    /// A help that the server has taken counts in the helper's own record too, which its answer leaves out.
    void CountOwnHelp();

private:
    Task<std::optional<ChatHelpMetadata>> Call(std::string function, std::string payload);
};

inline ChatHelpController& Helps() {
    return *ChatHelpController::instance;
}

/// Asks the team for help, then counts down until it may be asked again.
class ChatAskHelpButton final : public Component {
public:
    Wired<Ref<Button>> button{"button"};
    Wired<Ref<Text>> buttonText{"buttonText"};
    int disableDurationInMinutes = 2;

    /// Opens or closes the button by the player's own record.
    void ShowButton();
    void EnableButton();
    void DisableButton(double seconds);
    void OnClickButton() { Run(Ask()); }

    void Update() override;

private:
    Sequence Ask();

    /// When the button opens, on the clock of RealTime(); set while the countdown runs.
    std::optional<double> RemainingSecondsNextHelp;
};

}  // namespace dizava
