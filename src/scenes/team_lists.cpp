// The tabs that are lists: suggested teams, found teams, and the members.
#include "scenes/ranking_widgets.hpp"
#include "scenes/team_widgets.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"

namespace dizava {
namespace {

// The whole card is a button, with a separate join button inside it that has its own handler.
TeamSearchResultItem& TeamCard(Node& parent) {
    Node& node = Card(parent, "TeamCard", FromTop(0, 156)).node;
    auto& card = node.Add<TeamSearchResultItem>();
    node.Add<Button>().onClick.Add(card, &TeamSearchResultItem::OnClickButton);
    card.teamBadge = AddTeamBadge(node, "teamBadge", At(anchor::left, {84, 2}, {126, 126}));
    card.teamNameText =
        AddText(node, "teamNameText", Fill({166, 264, 18, 74}), "", {.size = 44, .align = anchor::left});
    // Lets a long name shrink to this size, as its width is bounded by the join button's place.
    card.teamNameText->format.minSize = theme::smallestSize;
    AddImage(node, "MembersIcon", At(anchor::bottomLeft, {188, 46}, {44, 44}), "Icons/users-three",
             theme::muted);
    card.membersText = AddRemark(node, "membersText", Fill({222, 264, 86, 22}));

    // The join button and the criteria box occupy the same place, so a card is meant to show one
    // of them at a time.
    const Placement side = At(anchor::right, {-136, 0}, {228, 104});
    card.joinButton = JoinButton(node, "joinButton", side);
    card.joinButton.button->onClick.Add(card, &TeamSearchResultItem::OnClickJoinButton);
    card.criteriaContainer = AddBox(node, "criteriaContainer", side, theme::sand, 28).node;
    card.criteriaText =
        AddText(*card.criteriaContainer, "criteriaText", Fill(), "", {.size = theme::smallSize});
    return card;
}

// Works for any tab type that has `container` and `NoDataPanel`. The notice is created along with
// the list, so a tab can swap to it when there are no rows.
template <class Tab>
Tab& AddListTab(Node& tabs, std::string name, Markup whenEmpty) {
    Tab& tab = AddTeamTab<Tab>(tabs, std::move(name));
    tab.container = ScrollList(tab.node, "List", Fill({.bottom = -12})).content;
    tab.NoDataPanel = ListNotice(tab.node, "NoDataPanel", "Sprites/team_shield", std::move(whenEmpty));
    return tab;
}

}  // namespace

void BuildTeamLists(Node& tabs, TeamMenuUI& menu) {
    menu.joinTab = AddListTab<TeamJoinResultTab>(tabs, "joinTab",
                                                 "Şu an katılabileceğin bir takım yok.\nİlk takımı sen kur!");
    menu.searchTab = AddListTab<TeamSearchResultTab>(tabs, "searchTab", "Bu isimde bir takım bulunamadı.");
    // Both tabs must exist by now. They share one card function, so a change to TeamCard shows in
    // suggested and found teams alike.
    menu.joinTab->cardTemplate = menu.searchTab->cardTemplate = TeamCard;
    menu.searchTab->InvitationPanel = ListNotice(menu.searchTab->node, "InvitationPanel", "Sprites/globe",
                                                 "Aradığın takımın adından\nen az 3 harf yaz.");
    // The invitation is switched on explicitly because the search tab starts without a search;
    // NoDataPanel is left in the state ListNotice gave it.
    menu.searchTab->InvitationPanel->SetActive(true);

    menu.membersTab = AddListTab<TeamMembersTab>(tabs, "membersTab", "Bu takımda kimse yok.");
    // The same row function fills the member list of the details pop-up.
    menu.membersTab->entryTemplate = MemberRow;
    Skyline(menu.membersTab->node);
}

}  // namespace dizava
