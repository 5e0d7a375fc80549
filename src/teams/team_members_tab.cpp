/*
 * Loads the own team's members into the roster and draws a row for each, in the roster's order.
 * Fetching stands apart from drawing, so the socket's handlers can refresh the roster without
 * touching the rows. Kicking goes from a row straight to the server, and the row shrinks away once
 * the call succeeds.
 */
#include "teams/team_members_tab.hpp"

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {

void TeamMemberEntry::Set(const GroupMember& member, int rank, const HelpRecords& helps) {
    KickButtonContainer->SetActive(false);
    ShowRow(member.User.User, rank, member.Score(), member.Id() == Online().UserId());
    ScoreText->text = Markup(ScoreLabel(member.Score()));
    const auto record = helps.find(member.Id());
    HelpText->text = Markup(HelpLabel(record == helps.end() ? 0 : record->second.TotalHelpCount));

    const bool leader = member.User.State == nakama::GroupState::Leader;
    LeaderImage->SetActive(leader);
    // Has to follow ShowRow, which is given the rank, so that the leader's row ends up with
    // neither medal nor number.
    if (leader) {
        MedalImage->node.SetActive(false);
        RankText->text = "";
    }
    // Without this, setting a row again would add a second listener and one click would kick
    // twice.
    KickButton->onClick.Clear();
    if (!IsYou && Teams().state.IsLeader())
        KickButton->onClick.Add(*this, &TeamMemberEntry::OnClickKickButton);
}

void TeamMemberEntry::ShowKickButton() {
    if (IsYou) return;
    // A hide that is still running would switch the container off when it completes, after the
    // button was shown again.
    CancelTweens(KickButton->node);
    KickButton->SetInteractable(true);
    KickButton->node.SetScale(0);
    KickButtonContainer->SetActive(true);
    ScaleTo(KickButton->node, 1, 0.35f).Delay(0.2f).With(Ease::OutBack);
}

void TeamMemberEntry::HideKickButton() {
    CancelTweens(KickButton->node);
    ScaleTo(KickButton->node, 0, 0.15f).OnComplete([this] { KickButtonContainer->SetActive(false); });
}

Sequence TeamMemberEntry::Kick() {
    // Stops a second click while the call is under way; only a failure makes the button usable
    // again.
    KickButton->SetInteractable(false);
    LogInfo("OnClickKickButton");
    try {
        co_await Online().Client().KickGroupUsersAsync(Online().Session, Teams().OwnTeam().Id, {User.Id});
        ShrinkAway(node, 0.35f);
    } catch (const std::exception& error) {
        TellCallFailed(error);
        KickButton->SetInteractable(true);
    }
}

void TeamMembersTab::Show() {
    Teams().ActiveTeamTab = TeamTabContent::Members;
    // Stops an earlier load, which could otherwise draw its rows over those of the new one.
    StopLoading();
    loading_ = Run(OnSearcResultFetched());
    TeamMenuTab::Show();
}

Task<bool> TeamMembersTab::FetchGroupMemberAndScores() {
    try {
        co_await Fetch(Teams().OwnTeam().Id, false);
        co_return true;
    } catch (const std::exception& error) {
        LogError(
            "member tab FetchGroupMemberAndScores OnClickSearchButtonGrup bilgisi alinirken hata olustu {}",
            error.what());
        co_return false;
    }
}

Sequence TeamMembersTab::OnSearcResultFetched() {
    const TeamWaiting waiting;
    co_await FetchGroupMemberAndScores() ? DrawRows() : TellFetchFailed();
}

void TeamMembersTab::DrawRows() {
    ClearList(list.empty());
    teamMemberEntries.clear();
    if (list.empty()) return;
    TeamMenuInfoBar& bar = *Teams().infoBar;
    for (const GroupMember& member : *groupMembers) {
        TeamMemberEntry& row = entryTemplate(*container);
        teamMemberEntries.emplace_back(row);
        // The row has just been added, so the size is its rank: 1 for the first.
        row.Set(member, static_cast<int>(teamMemberEntries.size()), Helps().UserHelps);
        // Rows drawn while the bar is showing the kick buttons get theirs at once, so a reload
        // does not lose them.
        if (bar.showKickButton) row.ShowKickButton();
    }
    bar.SetMembersCountText();
}

int TeamMembersTab::MemberCount() const {
    return groupMembers ? static_cast<int>(groupMembers->size()) : Teams().OwnTeam().EdgeCount;
}

}  // namespace dizava
