#pragma once

#include "engine/image.hpp"
#include "engine/tween.hpp"

namespace dizava {

enum class TournamentSeasonStatus { Past = 0, Current = 1, Future = 2 };

/// One season's little scene in the crown panel: complete when the season is past, empty while it is to come,
/// and built up piece by piece while it runs. The four kinds differ in their scenery.
class TournamentSeason : public Component {
public:
    using Images = std::vector<Ref<Image>>;

    int SeasonIndex = 0;
    /// Where the pointer comes to rest.
    int PointerAngle = 0;
    TournamentSeasonStatus status = TournamentSeasonStatus::Future;
    Wired<Ref<Node>> CanvasGroup{"CanvasGroup"};
    Wired<Ref<Node>> CrownPanel{"CrownPanel"};
    Wired<Ref<Node>> Parilti{"Parilti"};
    Wired<Ref<Node>> Parilti2{"Parilti2"};
    Wired<Ref<Image>> PointerImage{"PointerImage"};
    Wired<Ref<Image>> Letter{"Letter"};
    Wired<Ref<Image>> CrownImage{"CrownImage"};
    Color PointerColor, PointerDefaultColor;

    void Init();
    void Show();
    void Hide() { Init(); }
    void SetStatus();
    void SetCrown();
    static int CalculateCrownIndex(int crownPoint);

    void OnDisable() override { StopAllSequences(); }

protected:
    /// Empty, or as a past season shows it.
    virtual void SetScenery(bool complete) = 0;
    virtual Sequence BuildScenery() = 0;

    static void MakeAlphaAndScale0(Image& image);
    static void MakeAlphaAndScale1(Image& image);
    static void SetShown(const Images& images, bool shown);
    static void FadeInAndScale(Image& image, float time, float delay, Ease ease = Ease::OutBack);
    /// Those of `order`, a tenth of a second apart.
    static void PopInTurn(const Images& images, std::initializer_list<int> order, Ease ease = Ease::OutBack);

private:
    Sequence PlayCurrent();
    Sequence DimLetter();
};

class TournamentSeasonNorth final : public TournamentSeason {
public:
    Images Mountains;

private:
    void SetScenery(bool complete) override { SetShown(Mountains, complete); }
    Sequence BuildScenery() override;
};

class TournamentSeasonEast final : public TournamentSeason {
public:
    /// They grow from their lower ends.
    Wired<Ref<Image>> ivy1{"ivy1"};
    Wired<Ref<Image>> ivy2{"ivy2"};
    Wired<Ref<Image>> ivy3{"ivy3"};
    Wired<Ref<Image>> ivy4{"ivy4"};
    Images ivy1Flovers, ivy2Flovers, ivy3Flovers, ivy4Flovers, Trees;

private:
    void SetScenery(bool complete) override;
    Sequence BuildScenery() override;
};

class TournamentSeasonSouth final : public TournamentSeason {
public:
    Images rocks, cactuses;
    Wired<Ref<Image>> skull{"skull"};
    Vec2 skulposition;

private:
    void SetScenery(bool complete) override;
    Sequence BuildScenery() override;
};

class TournamentSeasonWest final : public TournamentSeason {
public:
    Images trees;
    Wired<Ref<Image>> castle{"castle"};
    Wired<Ref<Image>> rocks{"rocks"};
    Wired<Ref<Image>> leaves{"leaves"};

private:
    void SetScenery(bool complete) override;
    Sequence BuildScenery() override;
};

}  // namespace dizava
