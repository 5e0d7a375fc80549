#pragma once

#include "competition/crown_rules.hpp"
#include "engine/image.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class CrownSpriteHolder final : public SingletonBehaviour<CrownSpriteHolder> {
public:
    /// By season, then by crown.
    using Set = std::vector<std::vector<Sprite>>;

    /// For the track and the season panels, for the profile button, and for rows.
    Set seasonCrownSprites, profileCrownSprites, rankProfileCrownSprites;

    static int CalculateCrownIndex(int crownPoint) { return CrownIndexOf(crownPoint); }
    /// The crown that a season's points have earned; no picture below the first.
    static Sprite CrownIn(const Set& set, int season, int crownPoint) {
        const int index = CalculateCrownIndex(crownPoint);
        return index < 0 ? Sprite() : set.at(season).at(index);
    }
};

}  // namespace dizava
