#pragma once

#include "engine/image.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// The six choices that make a badge. The defaults are the badge of a team whose own cannot be read.
struct BadgeIndices {
    int FrameIndex = 0, PatternIndex = 0, SymbolIndex = 2;
    int PatternColorIndex = 0, SymbolColorIndex = 4, BackgroundColorIndex = 10;

    /// Reads "3-1-5-2-7-0".
    static BadgeIndices Parse(std::string_view text);
    std::string ToString() const;
};

class TeamBadgeSpriteHolder final : public SingletonBehaviour<TeamBadgeSpriteHolder> {
public:
    std::vector<Sprite> frameSprites, frameMaskSprites, patternSptrites, symbolSptrites;
    std::vector<Color> backgroundColors, symbolColors, patternColors;
    std::string backgroundColorsStirng =
        "#d12700,#f2714d,#ff7c1a,#ff9d1c,#ffb92e,#ffdd4a,#13b675,#43c842,#1d5a1d,#42d8eb,"
        "#00b7f0,#2186a0,#5a7acc,#d93cb1,#ff43a1,#db0064,#d970f7,#923bb7,#ffffff,#000000";

    TeamBadgeSpriteHolder() { InitColors(); }
    void InitColors();
    /// White for a code that cannot be read.
    static Color GenerateColor(std::string code);
};

/// Draws a badge. An index beyond its list, as from a version with more art, becomes the default one.
class TeamBadge final : public Component, public BadgeIndices {
public:
    /// FrameMask lies beneath the others, as the badge's shadow.
    Wired<Ref<Image>> Frame{"Frame"};
    Wired<Ref<Image>> FrameMask{"FrameMask"};
    Wired<Ref<Image>> Pattern{"Pattern"};
    Wired<Ref<Image>> Symbol{"Symbol"};
    Wired<Ref<Image>> Background{"Background"};
    std::string BadgeString;

    /// Stores the indices as BadgeString, and gives that.
    const std::string& GetBadgeString() { return BadgeString = ToString(); }
    void ParseBadgeString() { static_cast<BadgeIndices&>(*this) = Parse(BadgeString); }
    void UpdateApperance();
    void Show();
    void Show(std::string badgeString);
    void Hide() { node.alpha = 0; }
    void GenerateRandomBadge();
    void MakeShiny();

    void OnEnable() override { MakeShiny(); }
};

}  // namespace dizava
