#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "app/window_loop.hpp"
#include "base/files.hpp"
#include "figures.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "support/basics/folders.hpp"
#include "support/driver/player.hpp"

namespace dizava::bench {
namespace {

using nlohmann::json;

constexpr double splashWait = 1;
constexpr double settleSeconds = 3, sampleSeconds = 4;

/// Is told of every frame of a window that stands still, and fills in its memory and processor time.
class StillSampler {
public:
    /// Gives true when it has seen enough.
    bool AfterFrame(json& figures) {
        const double now = NowSeconds();
        if (now < start_) return false;
        if (!processorAtStart_) {
            start_ = now;
            processorAtStart_ = ProcessorSeconds();
            return false;
        }
        if (now < start_ + sampleSeconds) return false;
        figures["processor"] = (ProcessorSeconds() - *processorAtStart_) / (now - start_);
        figures["memory"] = ResidentMegabytes();
        return true;
    }

    /// When it needs the next frame at the latest, since a game that stands still makes none by itself.
    double NextMoment() const { return processorAtStart_ ? start_ + sampleSeconds : start_; }

private:
    double start_ = NowSeconds() + settleSeconds;
    std::optional<double> processorAtStart_;
};

json ProbeBareWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* background = IMG_LoadTexture(renderer, (AssetsFolder() / "Prefabs/istanbul1.png").c_str());
    if (!background) throw std::runtime_error(SDL_GetError());
    json figures;
    for (StillSampler sampler; !sampler.AfterFrame(figures);) {
        const double next = NowSeconds() + frameSeconds;
        SDL_PumpEvents();
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        figures.emplace("firstFrame", NowSeconds());
        std::this_thread::sleep_for(std::chrono::duration<double>(next - NowSeconds()));
    }
    return figures;
}

json ProbeGame(const std::string& dataFolder, bool standStill) {
    json figures;
    std::optional<StillSampler> sampler;
    PlayInWindow({.options = {.dataFolder = dataFolder, .unattended = true}}, [&] {
        figures.emplace("firstFrame", NowSeconds());
        if (!GameManager::instance) return;
        if (GameManager::instance->ActiveScreen() == Screens::WelcomeScreen) GameManager::instance->Play();
        if (!LevelManager::instance->IsPlaying()) return;
        figures.emplace("playable", NowSeconds());
        if (!sampler) sampler.emplace();
        if (!standStill || sampler->AfterFrame(figures)) Engine::Current().RequestQuit();
        Engine::Current().RequestFrame(Due::AtRealTime(RealTime() + sampler->NextMoment() - NowSeconds()));
    });
    return figures;
}

/// Runs a probe under Xvfb; its times come back as seconds from its launch.
json Probe(const std::string& kind, const TempFolder& data) {
    setenv("PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("KIND", kind.c_str(), 1);
    setenv("DATA", data.Path().c_str(), 1);
    const int status = std::system(R"(SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x1100x24' bash -c \
        'LAUNCHED=$EPOCHREALTIME "$PROGRAM" --probe "$KIND" "$DATA"' >"$DATA/figures")");
    if (status != 0) throw std::runtime_error("the " + kind + " window did not run");
    return json::parse(ReadFile(data / "figures").value());
}

double MedianOf(const std::vector<json>& runs, const char* figure) {
    std::vector<double> values;
    for (const json& run : runs) values.push_back(run.at(figure));
    return Percentile(values, 0.5);
}

}  // namespace

int RunWindowProbe(const std::string& kind, const std::string& dataFolder) {
    const double wallClock =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const char* launchedAt = std::getenv("LAUNCHED");
    const double launch = NowSeconds() - (launchedAt ? wallClock - std::stod(launchedAt) : 0);
    json figures = kind == "bare" ? ProbeBareWindow() : ProbeGame(dataFolder, kind == "still");
    for (const char* moment : {"firstFrame", "playable"}) {
        if (figures.contains(moment)) figures[moment] = figures[moment].get<double>() - launch;
    }
    fmt::print("{}\n", figures.dump());
    return 0;
}

void MeasureWindows() {
    const TempFolder veteran;
    {
        Driver game({.dataFolder = veteran.Path()});
        Player(game).Play(60);
    }
    std::vector<json> bare, fresh, still;
    for (int run = 0; run < 3; ++run) {
        bare.push_back(Probe("bare", TempFolder()));
        fresh.push_back(Probe("new", TempFolder()));
        still.push_back(Probe("still", veteran));
    }
    const auto compare = [](const char* what, double game, double floor, double goal, const char* unit) {
        Report(what, game / floor, goal, "x bare",
               fmt::format("{:.0f} against {:.0f} {}", game, floor, unit));
    };
    const double bareFirstFrame = 1000 * MedianOf(bare, "firstFrame");
    compare("launch to first frame", 1000 * MedianOf(fresh, "firstFrame"), bareFirstFrame, 1.25, "ms");
    compare("launch to playable, beyond the splash's wait", 1000 * (MedianOf(fresh, "playable") - splashWait),
            bareFirstFrame, 3, "ms");
    compare("memory in play", MedianOf(still, "memory"), MedianOf(bare, "memory"), 1.4, "MB");
    compare("processor time on a still level", 1000 * MedianOf(still, "processor"),
            1000 * MedianOf(bare, "processor"), 0.05, "ms/s");
}

}  // namespace dizava::bench
