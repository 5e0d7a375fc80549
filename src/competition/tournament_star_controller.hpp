#pragma once

#include "engine/image.hpp"
#include "engine/pool.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

/// The count of a level's stars, which takes the level name's place while a tournament runs.
class TournamentStarController final : public SingletonBehaviour<TournamentStarController> {
public:
    /// It takes taps only while offline.
    Wired<Ref<Button>> TournamentStarPanel{"TournamentStarPanel"};
    /// The parent of flying stars.
    Wired<Ref<Node>> TournamentStarContainer{"TournamentStarContainer"};
    Wired<Ref<Image>> DestinationStarObject{"DestinationStarObject"};
    Wired<Ref<Image>> DestinationStarObjectShine{"DestinationStarObjectShine"};
    Wired<Ref<Text>> TournamentStarCountText{"TournamentStarCountText"};
    Vec2 HidePosition, ShowPosition;
    Sprite NoWifiSprite, TournamentStarSprite;
    int amountOfPoolFirst = 3;
    Prefab<Image> starTemplate;

    void ShowButton();
    void HideButton();
    void SetButtonAppearance();

    /// Flies a star from a world position into the panel. The flight adds nothing to the count.
    void AnimateTournamentStar(Vec2 from) { Run(FlyIntoPanel(from)); }
    /// Sends the level's stars to the tournament button, and hides the panel.
    Sequence AnimateTournamentStarLevelFinish_CR();

    void InitPool() { TournamentStarObjectPool.Fill(node, starTemplate, amountOfPoolFirst); }
    Image& GetObject() { return TournamentStarObjectPool.Take(*TournamentStarContainer); }
    void ReturnObject(Image& star) { TournamentStarObjectPool.Return(star); }

    void Start() override { InitPool(); }

private:
    Sequence ShowWhenReady();
    void Slide(Vec2 to, float levelNameAlpha);
    void SetInternet();
    void SetNoInternet();
    Image& TakeStarAt(Vec2 position);
    Sequence FlyIntoPanel(Vec2 from);
    void LandInButton(int landed, int count, int stars);

    Pool<Image> TournamentStarObjectPool;
    SequenceHandle showing_;
    Tween nameFade_;
};

}  // namespace dizava
