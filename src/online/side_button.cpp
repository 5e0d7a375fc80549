/*
 * Slides a button node between a hidden and a shown place and runs a timed warning bubble beside
 * it. Showing, hiding and warning first stop the coroutine and tweens they replace, so the latest
 * call wins. Start has to run before clicks reach HandleClick, which subclasses supply.
 */
#include "online/side_button.hpp"

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "engine/tween.hpp"
#include "meta/ui_effects.hpp"
#include "online/internet_connection_checker.hpp"

namespace dizava {
namespace {

constexpr float slideSeconds = 0.35f;

}  // namespace

void SideButton::Start() {
    Button->Get<dizava::Button>()->onClick.Add(*this, &SideButton::HandleClick);
    InitWarningText();
}

void SideButton::InitButton() {
    CancelTweens(node);
    node.anchoredPosition = HidePosition;
}

void SideButton::ShowButton() {
    InitWarningText();
    showing_.Stop();
    showing_ = Run(ShowSequence());
}

Sequence SideButton::ShowSequence() {
    SlideIn();
    co_return;
}

void SideButton::SlideIn() {
    CancelTweens(node);
    node.receivesInput = true;
    // Starting from the current position lets a show that interrupts a hide turn round without a
    // jump.
    AnimationUtilities::MoveObject(node, node.anchoredPosition, ShowPosition, slideSeconds);
}

void SideButton::HideButton() {
    // Stopped first, or a waiting ShowSequence could slide the button back in after the hide.
    showing_.Stop();
    InitWarningText();
    CancelTweens(*Button);
    CancelTweens(node);
    node.receivesInput = false;  // its screen is gone already
    AnimationUtilities::MoveObject(node, node.anchoredPosition, HidePosition, slideSeconds);
}

bool SideButton::WarnIfOffline() {
    if (IsBackendReachable()) return false;
    WarnUser("İnternet bağlantınızı kontrol edin!");
    return true;
}

void SideButton::WarnUser(const std::string& warntext) {
    WarningText->text = Markup(warntext.empty() ? LockedWarning() : warntext);
    InitWarningText();
    warning_ = Run(WarnUser_CR());
}

void SideButton::InitWarningText() {
    warning_.Stop();
    Node& bubble = *WarningText->node.Parent();
    CancelTweens(bubble);
    bubble.SetScale(1);
    bubble.alpha = 0;
    bubble.anchoredPosition = {};
}

Sequence SideButton::WarnUser_CR() {
    co_await NextFrame();
    Node& bubble = *WarningText->node.Parent();
    FadeTo(bubble, 1, 0.35f);
    // This move (1.35 + 0.65) and the fade-out (1.65 + 0.35) both end at 2 s, so the reset happens
    // unseen.
    MoveTo(bubble, {0, 50}, 0.65f).Delay(1.35f);
    FadeTo(bubble, 0, 0.35f).Delay(1.65f).OnComplete([this] { InitWarningText(); });
}

}  // namespace dizava
