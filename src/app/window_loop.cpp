#include "app/window_loop.hpp"

#include <chrono>
#include <thread>

#include "app/game.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/sdl_display.hpp"
#include "platform/desktop/system_clock.hpp"

namespace dizava {
namespace {

/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr double longestFrame = 0.1;
constexpr double pausedFrame = 0.1;

}  // namespace

int PlayInWindow(const CommandLine& line, const std::function<void()>& afterFrame) {
    SystemClock clock;
    const auto display = OpenWindow(line.windowSize, "Zidada Tarvisa Dizava");
    const auto audio = OpenAudio();
    Game game(line.options, {*display, clock, *audio});
    Engine& engine = game.GetEngine();

    for (double previous = clock.SecondsSinceStart(); !engine.QuitRequested();) {
        const double now = clock.SecondsSinceStart();
        game.Step(std::min(now - std::exchange(previous, now), longestFrame));
        if (!engine.IsPaused()) display->Present(engine.Draw());
        if (afterFrame) afterFrame();
        const double next = now + (engine.IsPaused() ? pausedFrame : frameSeconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(next - clock.SecondsSinceStart()));
    }
    return 0;
}

}  // namespace dizava
