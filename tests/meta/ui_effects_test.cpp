/*
 * Runs a slide, a spin and a glow on a bare stage and samples them at chosen times, with
 * tolerances for frame steps.
 */
#include "meta/ui_effects.hpp"

#include "engine/stage.hpp"

namespace dizava {
namespace {

using UiEffectsTest = Stage;

TEST_F(UiEffectsTest, ASlideStartsAtItsOriginUnlessItIsAtItsGoal) {
    Node& node = SceneRoot().AddChild("Button");
    // The first slide is halfway at 150. The second finds the node already at 200 and must not
    // jump back to 100.
    for (const float halfway : {150, 200}) {
        AnimationUtilities::MoveObject(node, {100, 0}, {200, 0}, 1);
        game->Wait(0.5);
        EXPECT_NEAR(node.anchoredPosition.x, halfway, 2);
        game->Wait(0.6);
    }
}

TEST_F(UiEffectsTest, ASpinStopsWhenHiddenAndStartsAgainAfterItsDelay) {
    Node& node = SceneRoot().AddChild("Rays");
    node.Add<RotateScript>();
    game->Wait(1.35);
    EXPECT_NEAR(node.rotation.z, 90, 7);
    node.SetActive(false);
    const float stopped = node.rotation.z;
    game->Wait(0.3);
    node.SetActive(true);
    game->Wait(0.35);
    // The time spent hidden adds no turn: the angle goes on from where it stopped.
    EXPECT_NEAR(node.rotation.z, stopped + 90, 7);
}

TEST_F(UiEffectsTest, AGlowFlickersWithinItsRange) {
    // Without an image to fade, the script has to get through the frames without harm.
    SceneRoot().AddChild("NoImage").Add<FadeScript>();
    Box& glow = AddBox(SceneRoot(), "Glow", Fill(), colors::white);
    glow.node.Add<FadeScript>();
    std::vector<float> alphas;
    // Enough frames for the alpha to come near both ends, 0.65 and 1.
    for (int frame = 0; frame < 180; ++frame) {
        game->Frame();
        alphas.push_back(glow.color.a);
    }
    EXPECT_NEAR(std::ranges::min(alphas), 0.65f, 0.02f);
    EXPECT_NEAR(std::ranges::max(alphas), 1, 0.02f);
}

}  // namespace
}  // namespace dizava
