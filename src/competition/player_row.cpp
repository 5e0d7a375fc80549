/*
 * Fills one row of a ranked list with a player's name, place, score and crown. ShowRow runs the
 * steps in turn, and each setter writes both outcomes of its choice, so a reused row keeps nothing
 * from its last player.
 */
#include "competition/player_row.hpp"

#include "base/text.hpp"
#include "competition/crown_sprite_holder.hpp"
#include "competition/tournament_season_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "online/profile_edit_controller.hpp"

namespace dizava {

void PlayerRow::ShowRow(nakama::User user, int rank, int64_t score, bool isYou) {
    ShowPlayer(std::move(user));
    SetIsYou(isYou);
    SetRank(rank);
    SetScore(score);
    SetProfileCrown();
}

void PlayerRow::SetIsYou(bool isYou) {
    IsYou = isYou;
    BGImage->color = isYou ? isYouColor : defaultColor;
    // A reused row may still carry the button of an earlier own row, which would open the editor
    // from another player's row.
    if (profileButton_) profileButton_->Destroy();
    if (!isYou) return;
    profileButton_ = node.Add<Button>();
    profileButton_->onClick.Add(*ProfileEditController::instance,
                                &ProfileEditController::OpenProfileEditPanel);
}

void PlayerRow::SetRank(int rank, bool withMedal) {
    Rank = rank;
    // Rank 2 shows Sprites/medal_2 and an empty number; rank 4, or 0, shows its number.
    const bool medal = withMedal && rank >= 1 && rank <= 3;
    MedalImage->node.SetActive(medal);
    RankText->text = Markup(medal ? "" : std::to_string(rank));
    if (!medal) return;
    MedalImage->sprite = fmt::format("Sprites/medal_{}", rank);
    MedalImage->shine = Shine{.firstDelay = Rng().Range(0.f, 1.f), .loopDelay = Rng().Range(1.f, 2.5f)};
}

void PlayerRow::SetScore(int64_t score) {
    ScoreText->text = Markup(FormatN0(static_cast<double>(score)));
}

void PlayerRow::SetProfileCrown() {
    const int season = Seasons().seasonIndex;
    // A points list that ends before this season counts as 0 points.
    const int points = season < std::ssize(playerMetadata.points) ? playerMetadata.points[season] : 0;
    CrownImage->sprite =
        CrownSpriteHolder::CrownIn(CrownSpriteHolder::instance->rankProfileCrownSprites, season, points);
    const bool crowned = bool(CrownImage->sprite);
    CrownImage->node.SetActive(crowned);
    displayNameTextBottom->node.SetActive(crowned);
    DisplayNameTextMiddle->node.SetActive(!crowned);
}

}  // namespace dizava
