/*
 * Drives a chat card that asks for help. Set fills it from a user and a record, and binds its
 * button to helping or to collecting, by whose request it is. A tap leads to Claim, which runs on
 * the help controller, makes the server call, stores the grant and only then animates the card, if
 * that still exists. Help given by others comes in through ShowOthersHelp. The drawing methods
 * read the card's stored record, so it has to be replaced before they run.
 */
#include "teams/chat_user_help.hpp"

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/hint_controllers.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"
#include "platform/preferences.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

// Eases by the distance from the middle, which puts the bounces at both ends: 0 gives 0.5 - 1/2 =
// 0, 0.5 stays 0.5, and 1 gives 1.
float BounceInOut(float t) {
    return 0.5f + std::copysign(Eased(Ease::OutBounce, std::abs(2 * t - 1)), t - 0.5f) / 2;
}

// The unequal durations keep glow and size out of step. Both tweens hold the light by reference,
// so it must live as long as they run.
void Flicker(Image& light) {
    Tween(light.node, 1, [&light](float t) { light.color.a = Lerp(0.75f, 1.f, BounceInOut(t)); }).PingPong();
    Tween(light.node, 0.7f, [&light](float t) {
        light.node.SetScale(Lerp(1.f, 1.05f, BounceInOut(t)));
    }).PingPong();
}

void Store(const HelpGrant& grant) {
    const PreferenceBatch together;
    if (grant.coins > 0) ShopController::instance->SaveCredit(grant.coins);
    if (grant.freeRandomHints > 0) RandomHintController::instance->AddFreeUses(grant.freeRandomHints);
}

}  // namespace

void ChatUserHelp::Set(const nakama::User& user, const dizava::ChatHelpMetadata& record) {
    ChatHelpMetadata = record;
    ShowPlayer(user);
    ShowName();
    ShowSteps();
    // Without this, a second Set would add its handler to the earlier one, and one tap would start
    // two claims.
    HelpButton->onClick.Clear();
    HelpButton->onClick.Add(*this,
                            record.IsYourHelp ? &ChatUserHelp::OnClickCollect : &ChatUserHelp::OnClickHelp);
    ShowAppearance();
    ClickReactionText->node.SetScale(0);
    Flicker(*BulbLight);
}

void ChatUserHelp::ShowName() {
    // The display name is escaped because the text is read as markup, where a "<" in a name could
    // start a tag.
    const bool complete = ChatHelpMetadata.HelpStatus == helpsNeeded;
    DisplayNameText->text =
        Markup::Escape(User.DisplayName) +
        (complete ? Markup(" bir ipucu (<sprite index=2>) kazandı.") : Markup(" yardım istiyor."));
}

void ChatUserHelp::ShowSteps() {
    // Clamped for the text and the markers alike, so a status below 0 draws as 0. With 2 helps,
    // markers 0 and 1 are full and the rest are empty.
    const int helps = std::clamp(ChatHelpMetadata.HelpStatus, 0, helpsNeeded);
    HelpCountText->text = Markup(fmt::format("Yapılan yardım:{}/5", helps));
    const Color empty = ChatHelpMetadata.IsYourHelp ? HelpEmptyYour : HelpEmptyOther;
    for (int i = 0; i < std::ssize(HelpSteps); ++i) HelpSteps[i]->color = i < helps ? HelpFull : empty;
}

void ChatUserHelp::ShowAppearance() {
    const bool own = ChatHelpMetadata.IsYourHelp;
    ColoredBGImage->color = own ? yourRequestColor : othersRequestColor;
    ClickReactionText->text = Markup(own ? "TAMAMLANDI" : "TEŞEKKÜRLER");
    // An own request is usable once complete, another's until then. An own unfinished one gives
    // true == false, so its button stays off.
    const bool usable = own == (ChatHelpMetadata.HelpStatus == helpsNeeded);
    HelpButton->node.GetInChildren<Text>()->text = Markup(claimed_ ? "..." : own ? "TOPLA" : "YARDIM ET");
    SetButtonColor(*HelpButton, own ? GreenColor : RedColor);
    HelpButton->SetEnabled(usable && !claimed_);
}

void ChatUserHelp::OnClickHelp() {
    Helps().Run(Claim(*this, false));
}

void ChatUserHelp::OnClickCollect() {
    Helps().Run(Claim(*this, true));
}

Task<bool> ChatUserHelp::RunHelpOtherUserRPC() const {
    return Helps().ChangeRecord("rpc_help_other_user",
                                JsonOfTexts({{"group_id", Teams().OwnTeam().Id},
                                             {"message_id", ChatHelpMetadata.ChannelMessageId},
                                             {"helped_user_id", ChatHelpMetadata.UserId}}));
}

Task<bool> ChatUserHelp::RunHelpCollectRPC() const {
    return Helps().ChangeRecord(
        "rpc_help_collect",
        JsonOfTexts({{"group_id", Teams().OwnTeam().Id}, {"message_id", ChatHelpMetadata.ChannelMessageId}}));
}

Sequence ChatUserHelp::Claim(Ref<ChatUserHelp> card, bool collecting) {
    // Set and shown before the call, so the button is off while the answer is awaited.
    card->claimed_ = true;
    card->ShowAppearance();
    // Either method builds its JSON from the card right here, before the first wait, while the
    // card is sure to exist.
    Task<bool> call = collecting ? card->RunHelpCollectRPC() : card->RunHelpOtherUserRPC();
    const HelpGrant granted =
        DecideHelpGrant(collecting ? HelpClaim::Collect : HelpClaim::Help, co_await call);
    if (granted == HelpGrant{}) {  // not taken: the card may be tapped again
        if (!card) co_return;
        card->claimed_ = false;
        co_return card->ShowAppearance();
    }
    // Stored ahead of the animations, so the reward does not depend on their reaching the end.
    Store(granted);
    if (!collecting) Helps().CountOwnHelp();
    // From here on the grant is only shown.
    SectionGiftAnimator& grants = *SectionGiftAnimator::instance;
    // The card may have gone during the call; the gift then starts from the team panel.
    Node& from = card ? card->HelpButton->node : *Teams().Panel;
    // The coin counter needs no hiding afterwards: its place is behind the menu.
    const SequenceHandle grant = grants.Run(collecting ? grants.ShowGainedRandomBooster_CR(from)
                                                       : grants.ShowCoinAfterHelp_CR(from, false));
    if (card) card->Run(collecting ? card->CollectButtonClicked() : card->HelpButtonClicked(grant));
}

Sequence ChatUserHelp::HelpButtonClicked(SequenceHandle coinFlight) {
    // Takes over the controller's record, if it has one, so that HelpReceived below fills the
    // marker of the new count.
    if (const auto* record = Helps().Find(User.Id)) ChatHelpMetadata = *record;
    Run(HelpReceived());
    ShowReaction();
    // The coin starts from this card's button, so the card stays until the flight is over.
    co_await coinFlight;
    Dismiss(0);
}

Sequence ChatUserHelp::CollectButtonClicked() {
    ShowReaction();
    // ShowReaction needs 0.5 + 0.4 = 0.9 seconds, which leaves the text at full size for another
    // 0.6.
    co_await Seconds(1.5);
    Dismiss(0);
}

Sequence ChatUserHelp::HelpReceived() {
    const int status = ChatHelpMetadata.HelpStatus;
    // Status 3 animates marker 2. A status without a marker of its own only redraws the steps, as
    // the index would be out of range.
    if (status < 1 || status > std::ssize(HelpSteps)) co_return ShowSteps();
    Node& marker = HelpSteps[status - 1]->node;
    CancelTweens(marker);
    co_await ScaleTo(marker, 1.35f, 0.35f).With(Ease::InBack);
    // Recoloured at the peak of the pulse, between growing and shrinking.
    ShowSteps();
    co_await ScaleTo(marker, 1, 0.35f).With(Ease::OutBack);
}

Sequence ChatUserHelp::ShowOthersHelp() {
    // ShowAppearance runs only after the animation, so a request that is over has its button shut
    // at once.
    if (!ChatHelpMetadata.MustShow()) HelpButton->SetEnabled(false);
    ShowName();
    co_await HelpReceived();
    ShowAppearance();
    // A card with a claim under way is left to that claim, whose own sequences dismiss it.
    if (!ChatHelpMetadata.MustShow() && !claimed_) Dismiss(1);
}

void ChatUserHelp::ShowReaction() {
    ScaleTo(HelpButton->node, 0, 0.3f);
    ScaleTo(ClickReactionText->node, 1, 0.4f).Delay(0.5f).With(Ease::OutBack);
}

void ChatUserHelp::Dismiss(float delay) {
    // Matched by card and not by user, as the user's entry may already hold a newer card. It goes
    // at once, even when the shrinking is delayed, so later updates no longer reach this card.
    std::erase_if(Teams().chatTab->chatUserHelpObjects,
                  [this](const auto& entry) { return entry.second.Get() == this; });
    ShrinkAway(node, 0.5f, delay);
}

}  // namespace dizava
