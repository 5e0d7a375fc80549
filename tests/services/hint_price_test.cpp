/*
 * A hosted hint cost of 55 must show on the hint button and be what one hint takes: 145 credits
 * are left of 200.
 */
#include "gameplay/shortcuts.hpp"
#include "services/advert_test.hpp"

namespace dizava {
namespace {

using HostedValues = AdvertTest;

TEST_F(HostedValues, AChangedHintCostReachesTheHintButton) {
    Serve("remote/settings.json", R"({"hint_cost": 55})");
    Begin(4);
    Play().ReachLevel();
    game->Wait(1);
    EXPECT_THAT(game->Texts(), testing::Contains(testing::EndsWith("55")));
    game->Tap("RandomHintButton");
    game->Wait(3);
    EXPECT_EQ(Progress().credit(), 145);
}

}  // namespace
}  // namespace dizava
