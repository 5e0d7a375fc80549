#pragma once

#include "app/platform_services.hpp"
#include "engine/engine.hpp"

namespace dizava {

inline constexpr double frameSeconds = 1.0 / 60;

/// The whole game on a host. Destroying it is quitting.
class Game {
public:
    Game(const GameOptions& options, const Host& host);

    void Handle(const InputEvent& event);
    /// Takes the display's input and advances by `seconds`, without drawing.
    void Step(double seconds);
    /// Advances by `seconds` without taking input, as over a time in which nothing was due.
    void Pass(double seconds) { engine_.Tick(seconds); }

    Engine& GetEngine() { return engine_; }

private:
    Host host_;
    PlatformServices services_;
    Engine engine_;
};

}  // namespace dizava
