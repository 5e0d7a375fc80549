/*
 * Fills and runs the team pop-ups: one for a listed team and its members, one for the player's
 * own. For a listed team the summary appears first, while a sequence loads the members and help
 * records that complete the totals. The team's standing towards the player decides what the main
 * button does, and joining or leaving goes through the hub, which holds the membership. Server
 * calls run as sequences that catch their own errors and tell the player.
 */
#include "teams/team_pop_ups.hpp"

#include "engine/input.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/general_pop_up.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_create_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

constexpr float motionSeconds = 0.2f;

}  // namespace

void TeamInfoPopUp::OpenPanel() {
    Sounds().PlaySoundFx("pop");
    Input::Current().focus = nullptr;
    OpenDialog(node, {.seconds = motionSeconds, .opening = Ease::Linear});
}

void TeamInfoPopUp::ClosePanel() {
    Sounds().PlayButtonClick();
    CloseDialog(node, motionSeconds);
}

void TeamSummaryPopUp::ShowSummary(const nakama::Group& group, int memberCount, int requiredScore) {
    // The totals come later or not at all, so those of the team shown before must not linger.
    teamScoreText->text = teamHelpText->text = "";
    teamNameText->SetPlain(group.Name);
    teamDescText->SetPlain(group.Description);
    teamBadge->Show(group.AvatarUrl);
    teamMembersCountText->text = Markup(fmt::format("{}/{}", memberCount, group.MaxCount));
    teamRequiredText->text = Markup(ScoreLabel(requiredScore));
    teamJoinTypeText->text = Markup(group.Open ? "Herkese Açık" : "Onay Gerekir");
}

Sequence TeamSummaryPopUp::Leave() {
    try {
        // On success the hub has already forgotten the team and closed the menu. On failure the
        // pop-up stays open and the player is told.
        co_await Teams().LeaveTeam();
        ClosePanel();
    } catch (const std::exception& error) {
        TellCallFailed(error);
    }
}

void TeamInfoWithMembersPopUp::OpenPanel(const ApiJoinGroup& group) {
    // Comes first, because SetUI and the loading it starts read displayedGroup.
    SetDisplayGroup(group);
    SetUI();
    TeamInfoPopUp::OpenPanel();
}

void TeamInfoWithMembersPopUp::SetUI() {
    const ApiJoinGroup& group = displayedGroup;
    // A team without metadata is shown with the default record's required score.
    ShowSummary(group, group.EdgeCount, group.TeamMetaData.value_or(TeamMetaData()).requiredScore);
    joinGroupButton.Show(StandingTowards(group));
    LoadMembers();
}

void TeamInfoWithMembersPopUp::LoadMembers() {
    container->DestroyChildren();
    container->anchoredPosition = {};
    // The former load is stopped before a new one starts, so the members of a team opened earlier
    // are not drawn into this list.
    loading_.Stop();
    loading_ = Run(FetchGroupMemberAndScores());
}

Sequence TeamInfoWithMembersPopUp::FetchGroupMemberAndScores() {
    // Held as a local, so the overlay is released on success and after an error alike.
    const TeamWaiting waiting;
    try {
        // The order matters: the ids for the help records come from the roster loaded here, and
        // DrawMembers dereferences it.
        co_await Fetch(displayedGroup.Id, true);
        UserHelps = co_await FetchHelpRecords(displayedGroup.Id, MemberIds());
        DrawMembers();
    } catch (const std::exception& error) {
        LogError("FetchGroupMemberAndScores OnClickSearchButtonGrup bilgisi alinirken hata olustu {}",
                 error.what());
        TellFetchFailed();
    }
}

void TeamInfoWithMembersPopUp::DrawMembers() {
    teamScoreText->text = Markup(ScoreLabel(TotalScore()));
    teamHelpText->text = Markup(HelpLabel(TotalHelps(UserHelps)));
    int rank = 0;
    // Ranks follow the order of groupMembers and start at 1, since the increment comes first:
    // three members get 1, 2 and 3.
    for (const GroupMember& member : *groupMembers) entryTemplate(*container).Set(member, ++rank, UserHelps);
}

void TeamInfoWithMembersPopUp::OnClickJoinGroupButton() {
    // The standing is worked out again at the tap, so a change since the button was drawn, such as
    // a request already sent, leads to the right action.
    switch (StandingTowards(displayedGroup)) {
        case TeamStanding::Own: ClosePanel(); return Teams().teamInfoWithoutMembers->OpenPanel();
        case TeamStanding::Requested: return OnClickCancelRequest();
        case TeamStanding::ScoreTooLow: return OnClickJoinButNotEnoughScoreButton();
        case TeamStanding::MayJoin: return OnClickJoinButton();
    }
}

void TeamInfoWithMembersPopUp::OnClickJoinButton() {
    if (WarnIfBelowTeamLevel()) return;
    // Only a player who would give up a team is asked first. The name is escaped, so characters in
    // it cannot act as markup within the coloured text.
    if (!Teams().HasUserTeam()) return OnClickJoinButtonWithTeam();
    GeneralPopUp::instance->Ask("Mevcut takımdan ayrılmak ve <i><color=#E74D2E>" +
                                    Markup::Escape(displayedGroup.Name) +
                                    "</color></i> takımına girmek istediğinizden emin misiniz?",
                                [this] { OnClickJoinButtonWithTeam(); });
}

void TeamInfoWithMembersPopUp::OnClickJoinButNotEnoughScoreButton() {
    // The level warning goes first; the score is mentioned only to a player who has reached the
    // level for teams.
    if (!WarnIfBelowTeamLevel())
        TellPlayer("Bu takıma girmek için yeterli <sprite index=6> puanınız yoktur!");
}

void TeamInfoWithMembersPopUp::OnClickJoinButtonWithTeam() {
    if (!WarnIfBelowTeamLevel()) Run(Join(displayedGroup));
}

// Takes a copy of the group, so opening another team during the calls does not change which one is
// joined and checked.
Sequence TeamInfoWithMembersPopUp::Join(ApiJoinGroup group) {
    const TeamWaiting waiting;
    try {
        co_await Online().Rpc("rcp_join_group", JsonOfTexts({{"teamId", group.Id}}));
        ClosePanel();
        // Refreshes the membership that IsOwnTeam reads below. The pop-up is already closed by
        // now, so an error from here on is told without it.
        co_await Teams().LoadUserGroups();
    } catch (const std::exception& error) {
        co_return TellCallFailed(error);
    }
    // The team may have been opened or closed since it was listed, so the membership decides.
    if (!Teams().state.IsOwnTeam(group.Id)) co_return ActiveCardsTab().RedrawCard(group.Id);
    // Also leaves the channel of a former team. The result is not used: if the chat cannot be
    // joined, the badge still changes and the menu closes.
    co_await Teams().JoinChat();
    TeamButtonController::instance->ChangeTeamBadge();
    Teams().CloseTeamMenu();
}

Sequence TeamInfoWithMembersPopUp::Withdraw() {
    if (co_await ActiveCardsTab().CancelRequest(displayedGroup.Id)) ClosePanel();
}

void TeamInfoWithoutMembersPopUp::OpenPanel() {
    // Goes before SetUI, which takes the required score from this record. It throws when the
    // player has no team, before anything is shown.
    SetTeamCreationInfo();
    SetUI();
    TeamInfoPopUp::OpenPanel();
}

void TeamInfoWithoutMembersPopUp::SetTeamCreationInfo() {
    const nakama::Group& team = Teams().OwnTeam();
    const std::optional<TeamMetaData> metadata = TeamMetaData::FromJson(team.Metadata);
    TeamCreationInfo = {.teamName = team.Name,
                        .teamDesc = team.Description,
                        .teamBadge = team.AvatarUrl,
                        .requiredScore = metadata ? metadata->requiredScore : -1,
                        .isOpen = team.Open};
}

void TeamInfoWithoutMembersPopUp::SetUI() {
    ShowSummary(Teams().OwnTeam(), Teams().membersTab->MemberCount(), TeamCreationInfo.requiredScore);
    SetTeamTotalScore();
    SetTotalHelpCount();
    ForAdmin->SetActive(Teams().state.IsLeader());
    ForNormal->SetActive(!Teams().state.IsLeader());
}

void TeamInfoWithoutMembersPopUp::SetTeamTotalScore() {
    // The roster may not be loaded yet; the total then stays empty, as ShowSummary left it.
    if (Teams().membersTab->groupMembers)
        teamScoreText->text = Markup(ScoreLabel(Teams().membersTab->TotalScore()));
}

void TeamInfoWithoutMembersPopUp::SetTotalHelpCount() {
    teamHelpText->text = Markup(HelpLabel(TotalHelps(Helps().UserHelps)));
}

void TeamInfoWithoutMembersPopUp::ConfirmOnClickRemoveGroupButtonAdmin() {
    GeneralPopUp& popUp = *GeneralPopUp::instance;
    popUp.Ask("Takımdan ayrılmak istediğinizden emin misiniz?", [this] { OnClickRemoveGroupButtonAdmin(); });
    popUp.SeTYesButtonText("AYRIL").SeTNoButtonText("VAZGEÇ");
}

void TeamInfoWithoutMembersPopUp::OnClickEditGroupButtonAdmin() {
    TeamMenuUI& menu = Teams();
    ClosePanel();
    // Selects the members tab first, which also refreshes the bar. The edit form and its advice
    // line must come after that, or the refresh would replace them. The bar's buttons are then
    // locked; opening the menu anew unlocks them.
    menu.OnClickMembersAndCreateButton();
    menu.createTab->Show();
    menu.infoBar->SetInfoBarForEditTeam();
    menu.SetBarButtonsInteractable(false);
    menu.membersTab->Hide();
}

}  // namespace dizava
