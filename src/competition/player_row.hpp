#pragma once

#include "online/player_view.hpp"

namespace dizava {

class Button;

/// A player in a list: place or medal, picture, name, crown and score. Build it with DressPlayerRow.
class PlayerRow : public PlayerView {
public:
    int Rank = 0;
    bool IsYou = false;

    Wired<Ref<Box>> BGImage{"BGImage"};
    Wired<Ref<Image>> MedalImage{"MedalImage"};
    Wired<Ref<Image>> CrownImage{"CrownImage"};
    Wired<Ref<Text>> RankText{"RankText"};
    Wired<Ref<Text>> ScoreText{"ScoreText"};
    /// The name stands below the crown, or in the middle when there is none.
    Wired<Ref<Text>> displayNameTextBottom{"displayNameTextBottom"};
    Wired<Ref<Text>> DisplayNameTextMiddle{"DisplayNameTextMiddle"};
    Color defaultColor, isYouColor;

    /// Runs every step.
    void ShowRow(nakama::User user, int rank, int64_t score, bool isYou);
    /// The player's own row stands out, and a tap on it opens the profile editor.
    void SetIsYou(bool isYou);
    /// Places 1 to 3 get a medal instead of their number.
    void SetRank(int rank, bool withMedal = true);
    void SetScore(int64_t score);
    void SetProfileCrown();

private:
    Ref<Button> profileButton_;
};

}  // namespace dizava
