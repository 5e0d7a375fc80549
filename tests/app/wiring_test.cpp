#include <gmock/gmock.h>

#include "gameplay/level_manager.hpp"
#include "scenes/wiring.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using SceneWiring = GameTest;

TEST_F(SceneWiring, AFieldThatABuilderLeftOutIsNamed) {
    Launch();
    const Node* root = &LevelManager::instance->node;
    while (root->Parent()) root = root->Parent();
    EXPECT_NO_THROW(RequireWired(*root));

    LevelManager::instance->nextButton = nullptr;
    LevelManager::instance->finishControls.emplace_back();
    try {
        RequireWired(*root);
        ADD_FAILURE() << "a controller with an empty field passed";
    } catch (const std::logic_error& fault) {
        EXPECT_THAT(fault.what(),
                    AllOf(HasSubstr("LevelManager.nextButton"), HasSubstr("LevelManager.finishControls"),
                          Not(HasSubstr("ShopController"))));
    }
}

}  // namespace
}  // namespace dizava
