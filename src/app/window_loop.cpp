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

void SleepUntil(const Clock& clock, double moment) {
    std::this_thread::sleep_for(std::chrono::duration<double>(moment - clock.SecondsSinceStart()));
}

/// When the engine needs its next frame on the device's clock, the last frame having been made at `now`.
double WakeMoment(const Due& due, double now) {
    return std::min(now + (due.gameTime - GameTime()), due.realTime);
}

}  // namespace

int PlayInWindow(const CommandLine& line, const std::function<void()>& afterFrame) {
    SystemClock clock;
    const auto display = OpenWindow(line.windowSize, "Zidada Tarvisa Dizava");
    const auto audio = OpenAudio();
    Game game(line.options, {*display, clock, *audio});
    Engine& engine = game.GetEngine();

    // While nothing moves and nothing is due, the loop waits for input instead of making frames that show
    // the same; the time waited passes in full, so that what is due comes on time.
    double longest = longestFrame;
    for (double previous = clock.SecondsSinceStart(); !engine.QuitRequested();) {
        const double now = clock.SecondsSinceStart();
        const double elapsed = std::min(now - std::exchange(previous, now), longest);
        // In a frame of its own, so that what input starts now begins with a frame of the usual length.
        if (elapsed > longestFrame) game.Pass(elapsed - frameSeconds);
        game.Step(elapsed > longestFrame ? frameSeconds : elapsed);
        if (!engine.IsPaused()) display->Present(engine.Draw());
        if (afterFrame) afterFrame();
        longest = longestFrame;
        if (engine.IsPaused()) {
            SleepUntil(clock, now + pausedFrame);
            continue;
        }
        SleepUntil(clock, now + frameSeconds);
        const double wake = WakeMoment(engine.NextDue(), now);
        if (wake <= clock.SecondsSinceStart()) continue;
        longest = wake - now + longestFrame;
        display->AwaitInput(wake - clock.SecondsSinceStart());
    }
    return 0;
}

}  // namespace dizava
