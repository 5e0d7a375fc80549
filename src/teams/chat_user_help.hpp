#pragma once

#include "online/player_view.hpp"
#include "teams/chat_help_metadata.hpp"

namespace dizava {

class Button;

/// A request for help in the chat. Others help by its button, and its owner collects the hint by it.
class ChatUserHelp final : public PlayerView {
public:
    Wired<Ref<Box>> ColoredBGImage{"ColoredBGImage"};
    Wired<Ref<Text>> DisplayNameText{"DisplayNameText"};
    Wired<Ref<Text>> HelpCountText{"HelpCountText"};
    Wired<Ref<Text>> ClickReactionText{"ClickReactionText"};
    Wired<Ref<Button>> HelpButton{"HelpButton"};
    Wired<std::vector<Ref<Image>>> HelpSteps{"HelpSteps"};
    Wired<Ref<Image>> BulbLight{"BulbLight"};
    Color HelpEmptyYour, HelpEmptyOther, HelpFull, GreenColor, RedColor, yourRequestColor, othersRequestColor;
    dizava::ChatHelpMetadata ChatHelpMetadata;

    void Set(const nakama::User& user, const dizava::ChatHelpMetadata& record);
    void OnClickHelp();
    void OnClickCollect();
    Task<bool> RunHelpOtherUserRPC() const;
    Task<bool> RunHelpCollectRPC() const;
    /// Someone else has helped, and the record is the new one.
    void HelpReceivedNotificationReceived() { Run(ShowOthersHelp()); }
    /// Fills the marker that was just earned.
    Sequence HelpReceived();

private:
    /// Not a member's sequence: the reward is due even when the card has gone before the server answers.
    static Sequence Claim(Ref<ChatUserHelp> card, bool collecting);
    Sequence HelpButtonClicked(SequenceHandle coinFlight);
    Sequence CollectButtonClicked();
    Sequence ShowOthersHelp();
    void ShowName();
    void ShowSteps();
    void ShowAppearance();
    void ShowReaction();
    void Dismiss(float delay);

    /// The button has been tapped, and its call has not failed.
    bool claimed_ = false;
};

}  // namespace dizava
