/*
 * Fades the tabs of the team menu in and out and styles its buttons. Show and Hide work through
 * the node's alpha, scale and input flag rather than by deactivating it, and each cancels the
 * other's running tweens first.
 */
#include "teams/team_menu_tab.hpp"

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "services/my_ad_manager.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

constexpr float fadeSeconds = 0.1f;

}  // namespace

void TeamMenuTab::Show() {
    // A tab that is shown and takes input is left as it is, so a reload does not flicker. Hide
    // drops the input at once but IsShown only after its fade, so a tab reopened halfway through
    // still fades in.
    const bool onlyReloading = IsShown && node.receivesInput;
    if (!onlyReloading) FadeIn(0.1f);
}

Tween TeamMenuTab::FadeIn(float delay) {
    MyAdManager::HideBanner();
    CancelTweens(node);
    node.alpha = 0;
    // Undoes the 0.97 that Hide leaves behind, so the tab grows slightly as it appears.
    ScaleTo(node, 1, fadeSeconds).Delay(delay);
    return FadeTo(node, 1, fadeSeconds).Delay(delay).OnComplete([this] {
        node.receivesInput = IsShown = true;
    });
}

void TeamMenuTab::Hide() {
    node.receivesInput = false;
    CancelTweens(node);
    Ref<PointerHandler>& focus = Input::Current().focus;
    // Focus is dropped only when it lies inside this tab, so hiding the others does not take it
    // from a field elsewhere.
    if (focus && focus->node.IsInside(node)) focus = nullptr;
    if (node.alpha == 0) return;
    FadeTo(node, 0, fadeSeconds).OnComplete([this] {
        node.SetScale(0.97f);
        IsShown = false;
    });
}

void TeamListTab::ClearList(bool staysEmpty) {
    container->DestroyChildren();
    container->Parent()->SetActive(!staysEmpty);
    NoDataPanel->SetActive(staysEmpty);
}

void TeamMenuTabButton::SetLook(bool active) {
    buttonText->text = Markup(Teams().HasUserTeam() ? HasTeamText : HasNoTeamText);
    buttonText->color = active ? colors::white : InactiveTextColor;
    bgImage->color = active ? activeColor : inActiveColor;
    button->SetEnabled(!active);
}

void SetButtonColor(Button& button, Color color) {
    button.face->Get<Box>()->color = color;
    button.node.Require("Base").Get<Box>()->color = color.Shaded(0.72f);
}

void ShrinkAway(Node& node, float seconds, float delay) {
    node.receivesInput = false;
    CancelTweens(node);
    ScaleTo(node, 0, seconds).Delay(delay).OnComplete([&node] { node.Destroy(); });
}

}  // namespace dizava
