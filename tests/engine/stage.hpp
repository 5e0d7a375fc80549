#pragma once

#include "scenes/widgets.hpp"
#include "support/game/game_test.hpp"

namespace dizava {

/// The running game with an empty scene to build on.
class Stage : public GameTest {
protected:
    void SetUp() override {
        game.emplace(options);
        game->GetEngine().DefineScene("Empty", [](Node&) {});
        Reload();
    }

    void Reload() {
        game->GetEngine().LoadScene("Empty");
        game->Frame();
    }
};

}  // namespace dizava
