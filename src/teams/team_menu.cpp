// The team menu's shell: opening and closing, the tabs, and the waiting overlay.
#include "engine/button.hpp"
#include "gameplay/shortcuts.hpp"
#include "services/my_ad_manager.hpp"
#include "teams/badge_editor.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_create_tab.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {

void TeamMenuUI::OpenTeamMenu() {
    currentScreen.Enter(Screens::TeamPanel);
    Panel->BringToFront();
    Panel->SetActive(true);
    MyAdManager::HideBanner();
    SetBarButtonsInteractable(true);  // the Back key may have closed the menu during an edit
    OnClickChatAndJoinButton();
}

void TeamMenuUI::CloseTeamMenu() {
    TeamButtonController::instance->SetTeamBadge();
    currentScreen.Restore();
    chatTab->StopLoading();
    membersTab->StopLoading();
    // Switched off directly, not through ClosePanel, which would play the click and the closing
    // motion for each.
    for (TeamInfoPopUp* popUp : PopUps()) popUp->node.SetActive(false);
    Input::Current().focus = nullptr;
    Panel->SetActive(false);
}

std::vector<TeamInfoPopUp*> TeamMenuUI::PopUps() const {
    return {teamInfoWithMembers.Get(), teamInfoWithoutMembers.Get(), teamInfoPop.Get()};
}

// Closes one layer per call: with a pop-up open, the first call closes the pop-up and a later one
// the menu.
void TeamMenuUI::Back() {
    for (TeamInfoPopUp* popUp : PopUps()) {
        if (popUp->node.IsActive()) return popUp->ClosePanel();
    }
    CloseTeamMenu();
}

void TeamMenuUI::OnClickChatAndJoinButton() {
    HasUserTeam() ? SelectTab(TeamTabButton::Join, *chatTab) : SelectTab(TeamTabButton::Join, *joinTab);
}

void TeamMenuUI::OnClickMembersAndCreateButton() {
    HasUserTeam() ? SelectTab(TeamTabButton::Create, *membersTab)
                  : SelectTab(TeamTabButton::Create, *createTab);
}

void TeamMenuUI::OnClickSearchButton() {
    SelectTab(TeamTabButton::Search, *searchTab);
}

// The button's enum value is its index in tabButtons. All tabs are hidden before the chosen one
// shows, because Hide would cancel a fade-in already begun. CurrentTabButton is set before
// RefreshUI, which reads it to choose the bar's content.
void TeamMenuUI::SelectTab(TeamTabButton button, TeamMenuTab& tab) {
    for (const auto& other : tabButtons) other->SetInActive();
    tabButtons.at(static_cast<size_t>(button))->SetActive();
    HideAllTabs();
    tab.Show();
    CurrentTabButton = button;
    infoBar->RefreshUI();
}

void TeamMenuUI::SetBarButtonsInteractable(bool interactable) {
    for (const auto& tabButton : tabButtons) {
        interactable ? tabButton->SetActive() : tabButton->SetInActive();
        // Must follow the change of look, which sets the opposite: SetActive disables a button, as
        // the selected tab needs no tap, and SetInActive enables it.
        tabButton->button->SetEnabled(interactable);
    }
    BackButton->SetActive(interactable);
}

void TeamMenuUI::HideAllTabs() {
    const Ref<TeamMenuTab> tabs[] = {joinTab, membersTab, searchTab, createTab, badgeTab, chatTab};
    for (const auto& tab : tabs) tab->Hide();
}

void TeamMenuUI::EnableWaitingPanel() {
    // Counts overlapping waits, and only the first raises the overlay. With two of them the count
    // goes 1, 2, 1, 0, and the overlay falls at 0, whichever wait ends first.
    if (waits_++ > 0) return;
    ScreenManager().backButtonDisabled = true;
    WaitingPanel->SetActive(true);
    // It blocks at once, but shows only when the wait is long enough to notice.
    Node& look = WaitingPanel->Child(0);
    // Stops a fade left from an earlier wait, which could otherwise light the overlay too soon. A
    // wait under 0.4 s shows nothing; after 0.6 s the overlay is fully visible.
    CancelTweens(look);
    look.alpha = 0;
    FadeTo(look, 1, 0.2f).Delay(0.4f);
}

void TeamMenuUI::DisableWaitingPanel() {
    // A surplus call is ignored, so the count cannot fall below zero and upset the next pair.
    if (waits_ == 0) return;
    if (--waits_ > 0) return;
    ScreenManager().backButtonDisabled = false;
    WaitingPanel->SetActive(false);
}

void TeamMenuUI::RefreshTeamMembers() {
    if (!IsOpen()) TeamButtonController::instance->EnableNotiIcon(true);
    if (IsOpenOn(TeamTabContent::Members)) membersTab->Show();
}

}  // namespace dizava
