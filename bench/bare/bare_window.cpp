// The floor that the game's window is measured against: a window of the same size that draws one picture at
// 60 frames a second and does nothing else. It links SDL alone, not even the C++ library, so that what it
// holds and spends is what any such window holds and spends. It prints its figures as the game's probe does.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr double settleSeconds = 3, sampleSeconds = 4;

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// On the clock that the bench's own steady clock reads.
double NowSeconds() {
    return SecondsOn(CLOCK_MONOTONIC);
}

double WallClockSeconds() {
    return SecondsOn(CLOCK_REALTIME);
}

void SleepFor(double seconds) {
    if (seconds <= 0) return;
    const timespec wait{static_cast<time_t>(seconds),
                        static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    nanosleep(&wait, nullptr);
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double size = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%lf %lf", &size, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int Fail(const char* what) {
    std::fprintf(stderr, "dizava-bench-bare: cannot %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dizava-bench-bare PICTURE.bmp\n");
        return 2;
    }
    // The moment of the launch, as the shell that started this process wrote it down.
    const char* launchedAt = std::getenv("LAUNCHED");
    const double launch = NowSeconds() - (launchedAt ? WallClockSeconds() - std::atof(launchedAt) : 0);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("reach a display");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
    if (!window) return Fail("open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return Fail("draw with OpenGL");
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    if (!picture) return Fail("read the picture");
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    if (!background) return Fail("make a texture");

    double firstFrame = 0, processorAtStart = 0;
    double start = NowSeconds() + settleSeconds;
    bool sampling = false;
    for (;;) {
        const double next = NowSeconds() + frameSeconds;
        SDL_PumpEvents();
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const double now = NowSeconds();
        if (firstFrame == 0) firstFrame = now - launch;
        if (!sampling && now >= start) {
            sampling = true;
            start = now;
            processorAtStart = ProcessorSeconds();
        } else if (sampling && now >= start + sampleSeconds) {
            std::printf("{\"firstFrame\":%.6f,\"processor\":%.6f,\"memory\":%.3f}\n", firstFrame,
                        (ProcessorSeconds() - processorAtStart) / (now - start), ResidentMegabytes());
            break;
        }
        SleepFor(next - NowSeconds());
    }
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
