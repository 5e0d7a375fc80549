#pragma once

#include <array>

#include "teams/team_badge.hpp"
#include "teams/team_menu_tab.hpp"

namespace dizava {

class SnapList;

/// Fills the snap list of its node with the badge colours.
class ColorScroller final : public Component {
public:
    /// `itemTemplate` is a Box.
    void Fill(const Node& itemTemplate);
};

/// Fills the snap list of its node with the badge patterns or symbols.
class ImageScroller final : public Component {
public:
    bool Symbol = false;
    /// Stands for the first, which is empty.
    Sprite noSpriteIcon;

    /// `itemTemplate` holds an Image.
    void Fill(const Node& itemTemplate);
};

/// Six lists that choose the parts of a badge, and its preview.
class TeamBadgeGeneratorController final : public Component {
public:
    Wired<Ref<dizava::TeamBadge>> TeamBadge{"TeamBadge"};
    Wired<Ref<SnapList>> FrameScroller{"FrameScroller"};
    Wired<Ref<SnapList>> BackgroundColorScroller{"BackgroundColorScroller"};
    Wired<Ref<SnapList>> PatternScroller{"PatternScroller"};
    Wired<Ref<SnapList>> PatternColorScroller{"PatternColorScroller"};
    Wired<Ref<SnapList>> SymbolScroller{"SymbolScroller"};
    Wired<Ref<SnapList>> SymbolColorScroller{"SymbolColorScroller"};

    void OpenTeamBadgeGeneratorPanel();
    void InitScrollerListeners();
    void OnClickRandomButton();

private:
    /// Each list with the index of the preview that it chooses.
    std::array<std::pair<SnapList*, int*>, 6> Choices() const;
};

class TeamBadgeCreateTab final : public TeamMenuTab {
public:
    Wired<Ref<TeamBadgeGeneratorController>> teamBadgeGeneratorController{"teamBadgeGeneratorController"};

    void Show() override;
    void OnSaveButtonClicked();
    void OnCancelButtonClicked() { ReturnToForm(); }

private:
    void ReturnToForm();
};

}  // namespace dizava
