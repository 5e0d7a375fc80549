/*
 * Drives the engine from the host: a step feeds it the waiting input and the window size, then
 * advances time.
 */
#include "app/game.hpp"

#include "platform/audio.hpp"
#include "scenes/scenes.hpp"

namespace dizava {

Game::Game(const GameOptions& options, const Host& host) : host_(host), services_(options, host) {
    engine_.DefineScene("Loader", BuildLoaderScene);
    engine_.DefineScene("Main", BuildMainScene);
    engine_.LoadScene("Loader");
}

void Game::Handle(const InputEvent& event) {
    const bool wasPaused = engine_.IsPaused();
    engine_.Handle(event);
    // Only a change of the pause state is passed on to the audio.
    if (engine_.IsPaused() != wasPaused) host_.audio.Suspend(engine_.IsPaused());
}

void Game::Step(double seconds) {
    for (const InputEvent& event : host_.display.PollInput()) Handle(event);
    engine_.SetWindowSize(host_.display.Size());
    engine_.Tick(seconds);
}

}  // namespace dizava
