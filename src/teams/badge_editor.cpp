/*
 * Fills the lists from which a badge is put together and keeps a preview badge in step with them.
 * Choices pairs six snap lists with the preview's indices; the listeners carry a choice from list
 * to index, and the random button carries it back from index to list. The badge enters and leaves
 * the tab as a string: Show takes it from the team form, saving writes it to the team's creation
 * info or back to the form, and cancelling writes nothing.
 */
#include "teams/badge_editor.hpp"

#include "engine/snap_list.hpp"
#include "teams/team_create_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {

void ColorScroller::Fill(const Node& itemTemplate) {
    for (const Color& color : TeamBadgeSpriteHolder::instance->backgroundColors)
        node.Get<SnapList>()->AddItem(itemTemplate).Get<Box>()->color = color;
}

void ImageScroller::Fill(const Node& itemTemplate) {
    const TeamBadgeSpriteHolder& art = *TeamBadgeSpriteHolder::instance;
    std::vector<Sprite> sprites = Symbol ? art.symbolSptrites : art.patternSptrites;
    // The list is a copy, so the shared art keeps its own first sprite. It must not be empty,
    // since front() needs an element.
    sprites.front() = noSpriteIcon;
    for (const Sprite& sprite : sprites) {
        Image& picture = *node.Get<SnapList>()->AddItem(itemTemplate).GetInChildren<Image>();
        picture.sprite = sprite;
        if (sprite == noSpriteIcon) picture.node.Place(dizava::Fill(Margins::All(22)));
    }
}

std::array<std::pair<SnapList*, int*>, 6> TeamBadgeGeneratorController::Choices() const {
    return {{{&*FrameScroller, &TeamBadge->FrameIndex},
             {&*BackgroundColorScroller, &TeamBadge->BackgroundColorIndex},
             {&*PatternScroller, &TeamBadge->PatternIndex},
             {&*PatternColorScroller, &TeamBadge->PatternColorIndex},
             {&*SymbolScroller, &TeamBadge->SymbolIndex},
             {&*SymbolColorScroller, &TeamBadge->SymbolColorIndex}}};
}

void TeamBadgeGeneratorController::OpenTeamBadgeGeneratorPanel() {
    TeamBadge->Show();
    InitScrollerListeners();
}

void TeamBadgeGeneratorController::InitScrollerListeners() {
    for (const auto& [list, index] : Choices()) {
        // The list goes to the preview's present index, so that opening the panel shows the badge
        // as it stands.
        list->GoTo(*index);
        // The panel can be opened many times, and without this each opening would leave one more
        // listener on the list.
        list->onCurrentChanged.Clear();
        list->onCurrentChanged.Add(*TeamBadge, [badge = TeamBadge, index](int current) {
            *index = current;
            badge->UpdateApperance();
        });
    }
}

void TeamBadgeGeneratorController::OnClickRandomButton() {
    TeamBadge->GenerateRandomBadge();
    TeamBadge->UpdateApperance();
    for (const auto& [list, index] : Choices()) list->GoTo(*index);
    // A tap during the last pulse would otherwise start the new one from a badge that is still
    // enlarged.
    CancelTweens(TeamBadge->node);
    TeamBadge->node.SetScale(1);
    Pulse(TeamBadge->node, 1.2f, 0.15f).Delay(0.1f);
}

void TeamBadgeCreateTab::Show() {
    // The string goes in first, because opening the panel shows the preview and then sends the
    // lists to its indices.
    teamBadgeGeneratorController->TeamBadge->BadgeString = Teams().createTab->TeamBadge->GetBadgeString();
    teamBadgeGeneratorController->OpenTeamBadgeGeneratorPanel();
    TeamMenuTab::Show();
}

void TeamBadgeCreateTab::OnSaveButtonClicked() {
    const std::string chosen = teamBadgeGeneratorController->TeamBadge->GetBadgeString();
    if (Teams().HasUserTeam())
        Teams().teamInfoWithoutMembers->TeamCreationInfo.teamBadge = chosen;
    else
        Teams().createTab->TeamBadge->BadgeString = chosen;
    ReturnToForm();
}

void TeamBadgeCreateTab::ReturnToForm() {
    Hide();
    if (Teams().HasUserTeam()) Teams().infoBar->SetInfoBarForEditTeam();
    Teams().createTab->Show();
}

}  // namespace dizava
