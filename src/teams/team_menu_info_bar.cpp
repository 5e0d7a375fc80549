/*
 * Chooses which of three parts the bar shows, from the selected tab button and from whether the
 * player has a team. RefreshUI makes that choice anew after each change of tab and ends kick mode,
 * while editing a team overrides the advice line until the next refresh. Names and limits come
 * from the hub, the counts from the chat and members tabs.
 */
#include "teams/team_menu_info_bar.hpp"

#include "engine/text.hpp"
#include "engine/text_input.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {

void TeamMenuInfoBar::RefreshUI() {
    SetKickMode(false);
    const TeamTabButton tab = Teams().CurrentTabButton;
    if (tab == TeamTabButton::Search) {
        ShowOnly(*searchBar);
        searchInputField->Focus();
    } else if (Teams().HasUserTeam()) {
        ShowTeam(tab == TeamTabButton::Create);
    } else {
        ShowOnly(*infoWithoutTeam);
        infoWithoutTeamText->text =
            Markup(tab == TeamTabButton::Join ? "Bir takıma katıl." : "Kendi takımını kur ve yönet");
    }
}

void TeamMenuInfoBar::ShowOnly(const Node& part) {
    // Parts are compared by address, so passing one of the three leaves exactly that one active.
    for (const auto& each : {searchBar, infoWithoutTeam, infoWithTeam}) each->SetActive(each.Get() == &part);
    // A hidden search field must not go on taking the typing. Focus held by anything else is left
    // alone.
    if (!searchBar->IsActive() && searchInputField->HasFocus()) Input::Current().focus = nullptr;
}

void TeamMenuInfoBar::ShowTeam(bool onMembersTab) {
    ShowOnly(*infoWithTeam);
    teamBadge->Show(Teams().OwnTeam().AvatarUrl);
    teamName->SetPlain(Teams().OwnTeam().Name);
    teamInfoButton->SetActive(onMembersTab);
    withTeamInfoPopupButton->SetActive(!onMembersTab);
    kickUserButton->SetActive(onMembersTab && Teams().state.IsLeader());
    // Both counts are written to the same text, so the tab decides which one is seen.
    onMembersTab ? SetMembersCountText() : SetOnlineText();
}

void TeamMenuInfoBar::SetOnlineText() {
    // OwnTeam throws without a team, so a count that arrives after the player has left is dropped
    // here.
    if (!Teams().HasUserTeam()) return;
    onlineUserCountText->text =
        Markup(fmt::format("Online: {}/{}", Teams().chatTab->onlineUserCount, Teams().OwnTeam().MaxCount));
}

void TeamMenuInfoBar::SetMembersCountText() {
    if (!Teams().HasUserTeam()) return;
    onlineUserCountText->text =
        Markup(fmt::format("Üyeler: {}/{}", Teams().membersTab->MemberCount(), Teams().OwnTeam().MaxCount));
}

void TeamMenuInfoBar::SetInfoBarForEditTeam() {
    infoWithoutTeamText->text = "Takımını düzenle.";
    ShowOnly(*infoWithoutTeam);
}

void TeamMenuInfoBar::SetKickMode(bool on) {
    showKickButton = on;
    kickUserButton->GetInChildren<Image>()->sprite = on ? doneEditUserSprite : editUserSprite;
}

void TeamMenuInfoBar::ToggleKickMode() {
    SetKickMode(!showKickButton);
    for (const Ref<TeamMemberEntry>& row : Teams().membersTab->teamMemberEntries) {
        // Empty references in the list are skipped; the other rows follow the mode just set.
        if (row) showKickButton ? row->ShowKickButton() : row->HideKickButton();
    }
}

void TeamMenuInfoBar::Search() {
    Teams().searchTab->SearchByName(searchInputField->GetText());
}

}  // namespace dizava
