#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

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

json WatchGame(const std::string& dataFolder, bool standStill) {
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

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Writes the picture that the bare window draws as a BMP, which SDL reads without the game's libraries.
std::string BarePicture(const TempFolder& folder) {
    const std::string picture = folder / "background.bmp";
    SDL_Surface* surface = IMG_Load((AssetsFolder() / "Prefabs/istanbul1.png").c_str());
    const bool saved = surface && SDL_SaveBMP(surface, picture.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(SDL_GetError());
    return picture;
}

/// Runs `command` under Xvfb, with the moment of its launch in LAUNCHED; its times come back as seconds from
/// it.
json UnderXvfb(const std::string& what, std::vector<std::string> command) {
    const TempFolder scratch;
    const std::string figuresFile = scratch / "figures";
    std::vector<std::string> words{"xvfb-run",
                                   "-a",
                                   "-s",
                                   "-screen 0 800x1100x24",
                                   "bash",
                                   "-c",
                                   R"(SDL_AUDIODRIVER=dummy LAUNCHED=$EPOCHREALTIME exec "$@")",
                                   "probe"};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, figuresFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int status = posix_spawnp(&child, "xvfb-run", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status == 0 && waitpid(child, &status, 0) != child) status = -1;
    if (status != 0) throw std::runtime_error("the " + what + " window did not run");
    return json::parse(ReadFile(figuresFile).value());
}

/// The bare window, a program of its own beside this one that links SDL alone, so that its floor does not
/// carry the game's libraries.
json ProbeBare(const std::string& picture) {
    return UnderXvfb("bare", {ThisProgram().replace_filename("dizava-bench-bare"), picture});
}

/// The game's window, in a process of its own; `kind` is "new" or "still".
json ProbeGame(const std::string& kind, const TempFolder& data) {
    return UnderXvfb(kind, {ThisProgram(), "--probe", kind, data.Path()});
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
    json figures = WatchGame(dataFolder, kind == "still");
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
    const TempFolder scratch;
    const std::string picture = BarePicture(scratch);
    std::vector<json> bare, fresh, still;
    for (int run = 0; run < 3; ++run) {
        bare.push_back(ProbeBare(picture));
        fresh.push_back(ProbeGame("new", TempFolder()));
        still.push_back(ProbeGame("still", veteran));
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
