/*
 * Shows teams as cards, either suggested by the server or found by name. Each of the two fetches
 * fills `groupList`, from which a shared step builds the cards and indexes them by group id. What
 * a card offers follows from the player's standing towards its team, worked out anew at each draw
 * and each click, so a changed request or membership shows only after a redraw. A new fetch stops
 * the one before it, so that an older reply cannot replace newer results.
 */
#include "teams/team_discovery.hpp"

#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {

// The order decides: the own team comes before a pending request, and both before the score.
// Reaching the requirement is enough: with 25000 required, 24999 is too low and 25000 may join. A
// team without metadata counts as MayJoin, and its card handles that case itself.
TeamStanding StandingTowards(const ApiJoinGroup& group) {
    if (Teams().state.IsOwnTeam(group.Id)) return TeamStanding::Own;
    if (Teams().state.RequestTo(group.Id)) return TeamStanding::Requested;
    const bool tooLow = group.TeamMetaData && Progress().score() < group.TeamMetaData->requiredScore;
    return tooLow ? TeamStanding::ScoreTooLow : TeamStanding::MayJoin;
}

void TeamJoinButton::Show(TeamStanding standing) const {
    const bool requested = standing == TeamStanding::Requested;
    Node& node = button->node;
    node.GetInChildren<Text>()->text = Markup(standing == TeamStanding::Own ? "BİLGİ"
                                              : requested                   ? "İPTAL"
                                                                            : "KATIL");
    SetButtonColor(*button, requested ? red : green);
    node.alpha = standing == TeamStanding::ScoreTooLow ? 0.5f : 1;
}

// Taken by value because RedrawCard passes the card's own `group`, which is assigned here.
void TeamSearchResultItem::Set(ApiJoinGroup shown) {
    group = std::move(shown);
    teamNameText->SetPlain(group.Name);
    teamBadge->Show(group.AvatarUrl);
    membersText->text = Markup(fmt::format("{}/{}", group.EdgeCount, group.MaxCount));

    const TeamStanding standing = StandingTowards(group);
    const bool tooLow = standing == TeamStanding::ScoreTooLow;
    // Without metadata the requirement is not known, so the button is hidden and no criteria are
    // shown. The own team and a requested one keep their button even then.
    const bool unknown = standing == TeamStanding::MayJoin && !group.TeamMetaData;
    criteriaContainer->SetActive(tooLow);
    if (tooLow) criteriaText->text = Markup(ScoreLabel(group.TeamMetaData->requiredScore) + "\nGerekli");
    joinButton.button->node.SetActive(!tooLow && !unknown);
    joinButton.Show(standing);
}

void TeamSearchResultItem::OnClickButton() {
    if (StandingTowards(group) == TeamStanding::Own) return Teams().teamInfoWithoutMembers->OpenPanel();
    Teams().teamInfoWithMembers->OpenPanel(group);
}

// Only a withdrawal acts at once; in the other standings the button does the same as a click on
// the card and opens a pop-up.
void TeamSearchResultItem::OnClickJoinButton() {
    StandingTowards(group) == TeamStanding::Requested ? OnClickCancelRequest() : OnClickButton();
}

void TeamSearchResultItem::OnClickCancelRequest() {
    // On the tab, since the server's notice of the withdrawal may replace this card before the reply comes.
    ActiveCardsTab().Run(ActiveCardsTab().CancelRequest(group.Id));
}

void TeamCardsTab::OnSearcResultFetched() {
    ClearList(groupList.empty());
    TeamSearchResultItems.clear();
    for (const ApiJoinGroup& group : groupList) {
        TeamSearchResultItem& card = cardTemplate(*container);
        card.Set(group);
        TeamSearchResultItems[group.Id] = card;
    }
}

// An id without a card, or whose card has been destroyed since, is passed over.
void TeamCardsTab::RedrawCard(const std::string& groupId) {
    const auto entry = TeamSearchResultItems.find(groupId);
    if (entry != TeamSearchResultItems.end() && entry->second) entry->second->Set(entry->second->group);
}

Task<bool> TeamCardsTab::CancelRequest(std::string groupId) {
    const TeamWaiting waiting;
    try {
        co_await Teams().WithdrawRequest(groupId);
    } catch (const std::exception& error) {
        TellCallFailed(error);
        co_return false;
    }
    // Found by id after the wait, since the list may have been drawn anew meanwhile. After a
    // failure the card is not redrawn and still offers the withdrawal.
    RedrawCard(groupId);
    co_return true;
}

// Falls back to the search tab whenever the join tab is not the active one, even if neither is in
// view.
TeamCardsTab& ActiveCardsTab() {
    if (Teams().ActiveTeamTab == TeamTabContent::Join) return *Teams().joinTab;
    return *Teams().searchTab;
}

void TeamJoinResultTab::Show() {
    ClearList(false);
    container->anchoredPosition = {};
    Teams().ActiveTeamTab = TeamTabContent::Join;
    SearchGroups();
    TeamMenuTab::Show();
}

void TeamJoinResultTab::SearchGroups() {
    fetching_.Stop();
    fetching_ = Run(FetchSuggestions());
}

Sequence TeamJoinResultTab::FetchSuggestions() {
    const TeamWaiting waiting;
    try {
        const std::string reply = co_await Online().Rpc("rpc_get_groups_for_join");
        // Assigned only once the reply has been read and chosen from, so a reply that cannot be
        // read leaves `groupList` as it was.
        groupList = ChooseSuggestions(ReadSuggestions(reply), Rng());
        OnSearcResultFetched();
    } catch (const std::exception& error) {
        LogError("join grup yaparken hata olusut bilgisi alinirken hata olustu {}", error.what());
        TellFetchFailed();
    }
}

void TeamSearchResultTab::Show() {
    Teams().ActiveTeamTab = TeamTabContent::Search;
    // The player's membership may have changed since the search.
    for (const ApiJoinGroup& group : groupList) RedrawCard(group.Id);
    TeamMenuTab::Show();
}

void TeamSearchResultTab::SearchByName(const std::string& text) {
    // A text that is too short is refused before the running fetch is stopped, so an earlier
    // search still finishes.
    if (Length(text) < 3) return TellPlayer("Arama yapmak için en az 3 karakter girmelisin!");
    fetching_.Stop();
    fetching_ = Run(FetchByName(text));
}

Sequence TeamSearchResultTab::FetchByName(std::string text) {
    const TeamWaiting waiting;
    try {
        // "kar" is sent as "%kar%", to match anywhere in a name, and at most 30 teams come back.
        // The old results and the invitation panel go only after the reply, so a failed search
        // leaves both in place.
        const auto found = co_await Online().Client().ListGroupsAsync(Online().Session, '%' + text + '%', 30);
        groupList.clear();
        for (const nakama::Group& group : found) groupList.push_back(ApiJoinGroup::From(group));
        container->anchoredPosition = {};
        InvitationPanel->SetActive(false);
        OnSearcResultFetched();
    } catch (const std::exception& error) {
        LogError("OnClickSearchButton OnClickSearchButtonGrup bilgisi alinirken hata olustu {}",
                 error.what());
        TellFetchFailed();
    }
}

}  // namespace dizava
