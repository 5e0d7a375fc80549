/*
 * One form founds a team or edits the player's own, told apart by whether there is a user team
 * when the form is shown. Both buttons put the inputs through the same check, which either tells
 * the player what is wrong or gives a complete record. A sequence then sends that record as JSON
 * and reloads the player's groups. Founding goes on to join the chat and close the menu, while
 * saving returns to the members.
 */
#include "teams/team_create_tab.hpp"

#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/markup.hpp"
#include "engine/text_input.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/badge_editor.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {

void TeamRadioButton::Start() {
    node.Get<Toggle>()->onClick.Add(*this, &TeamRadioButton::Select);
}

// Sets each sibling instead of flipping this one, so a click on the choice that is already on
// leaves it on. Every child of the parent must have a Toggle.
void TeamRadioButton::Select() {
    for (Node* choice : node.Parent()->Children()) choice->Get<Toggle>()->SetOn(choice == &node);
}

void TeamCreateTab::Show() {
    Teams().ActiveTeamTab = TeamTabContent::Create;
    const bool editing = Teams().HasUserTeam();
    if (editing) {
        ShowRecord(Teams().teamInfoWithoutMembers->TeamCreationInfo);
    } else {
        // A badge that is already there is kept, so showing the form again does not replace it
        // with another random one.
        if (TeamBadge->BadgeString.empty()) TeamBadge->GenerateRandomBadge();
        SetRequiredScore(0);
    }
    Input::Current().focus = nullptr;
    ForEdit->SetActive(editing);
    ForCreate->SetActive(!editing);
    TeamBadge->Show();
    TeamMenuTab::Show();
}

void TeamCreateTab::ShowRecord(const TeamCreationInfo& record) {
    TeamNameInput->SetText(record.teamName);
    TeamDescInput->SetText(record.teamDesc);
    TeamBadge->BadgeString = record.teamBadge;
    SetRequiredScore(record.requiredScore);
    JoinTypeAnyone->SetOn(record.isOpen);
    JoinTypeByRequest->SetOn(!record.isOpen);
}

// A score other than 0, 25000 or 50000 leaves all three toggles off, and ChosenScore then gives
// nothing.
void TeamCreateTab::SetRequiredScore(int score) {
    RequiredScoreNo->SetOn(score == 0);
    RequiredScore25000->SetOn(score == 25000);
    RequiredScore50000->SetOn(score == 50000);
}

std::optional<int> TeamCreateTab::ChosenScore() const {
    if (RequiredScoreNo->IsOn()) return 0;
    if (RequiredScore25000->IsOn()) return 25000;
    if (RequiredScore50000->IsOn()) return 50000;
    return std::nullopt;
}

std::optional<TeamCreationInfo> TeamCreateTab::CheckedRecord() const {
    if (WarnIfBelowTeamLevel()) return std::nullopt;
    const std::string name = TeamNameInput->GetText(), description = TeamDescInput->GetText();
    std::optional<bool> isOpen;
    // Stays empty when neither toggle is on, so that no answer is not taken for "by request".
    if (JoinTypeAnyone->IsOn() || JoinTypeByRequest->IsOn()) isOpen = JoinTypeAnyone->IsOn();
    // Has to object to a missing score or join type, since both are dereferenced below without
    // another test.
    if (const auto problem = TeamFormProblem(name, description, ChosenScore(), isOpen)) {
        TellPlayer(Markup(*problem));
        return std::nullopt;
    }
    return TeamCreationInfo{name, description, TeamBadge->GetBadgeString(), *ChosenScore(), *isOpen};
}

void TeamCreateTab::OnClickGenerateTeamButton() {
    if (const auto record = CheckedRecord()) Run(Create(*record));
}

void TeamCreateTab::OnClickTeamSaveButton() {
    std::optional<TeamCreationInfo> record = CheckedRecord();
    if (!record) return;
    const nakama::Group& team = Teams().OwnTeam();
    record->teamDesc = ReplaceAll(record->teamDesc, "\n", " ");
    // Starts from the team's present metadata, so that saving keeps the fields this form does not
    // set; metadata that cannot be read gives way to the defaults.
    record->teamMetaData = TeamMetaData::FromJson(team.Metadata).value_or(TeamMetaData());
    record->teamMetaData.requiredScore = record->requiredScore;
    record->groupId = team.Id;
    Run(Save(*record));
}

// False means that the call or the reload of the groups failed, not that the server changed
// nothing. A taken name is known only by the words in the error's text.
Task<bool> TeamCreateTab::Send(std::string function, TeamCreationInfo record) {
    LogInfo("{}", record.ToJson());
    try {
        co_await Online().Rpc(function, record.ToJson());
        co_await Teams().LoadUserGroups();
        co_return true;
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).find("group name in use") == std::string_view::npos) {
            TellCallFailed(error);
        } else {
            LogError("{}", error.what());
            TellPlayer("\"" + Markup::Escape(Trim(record.teamName)) +
                       "\" isimli bir takım mevcuttur. Lütfen başka bir isim giriniz.");
        }
        co_return false;
    }
}

Sequence TeamCreateTab::Create(TeamCreationInfo record) {
    const TeamWaiting waiting;
    Teams().TeamResultReady = false;
    const bool created = co_await Send("rcp_create_group", record);
    if (created) co_await Teams().JoinChat();
    // The notification handlers wait for this flag before they touch the team button, so it is
    // raised after a failure too, ahead of the early return.
    Teams().TeamResultReady = true;
    if (!created) co_return;
    TeamButtonController::instance->ChangeTeamBadge();
    Teams().CloseTeamMenu();
}

Sequence TeamCreateTab::Save(TeamCreationInfo record) {
    const TeamWaiting waiting;
    // Both ways out free the bar's buttons: a failure here, with the form left as it is, and a
    // success through EndEditing.
    if (!co_await Send("rcp_update_group", record)) co_return Teams().SetBarButtonsInteractable(true);
    TeamButtonController::instance->ChangeTeamBadge();
    EndEditing();
}

void TeamCreateTab::EndEditing() {
    Teams().SetBarButtonsInteractable(true);
    Teams().OnClickMembersAndCreateButton();
}

void TeamCreateTab::OnClickTeamBadgeButton() {
    Hide();
    Teams().badgeTab->Show();
}

}  // namespace dizava
