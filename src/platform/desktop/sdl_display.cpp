#include "platform/desktop/sdl_display.hpp"

#include <SDL_image.h>

#include <atomic>
#include <cmath>

#include "base/wake.hpp"

#include "platform/desktop/input_translator.hpp"
#include "platform/desktop/renderer.hpp"
#include "platform/resources.hpp"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define DIZAVA_LEAK_CHECK
#endif
#endif

namespace dizava {
namespace {

/// SDL's start-up and the graphics driver leave memory behind, and are unloaded before a report can name
/// them.
#ifdef DIZAVA_LEAK_CHECK
using DriverLeaksIgnored = __lsan::ScopedDisabler;
#else
struct DriverLeaksIgnored {};
#endif

class Video {
public:
    enum class Output { Desktop, Offscreen };

    explicit Video(Output output) {
        if (output == Output::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
        } else {
            // Left to itself, SDL falls back on a window that nobody can see.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        }
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("reach a display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

sdl::Owned<SDL_Window> MakeWindow(Vec2 size, const std::string& title, Uint32 flags) {
    return sdl::Own(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL),
        "open a window");
}

Vec2 FittedToDesktop(Vec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h >= size.y) return size;
    constexpr float titleBar = 40;
    return size * ((room.h - titleBar) / size.y);
}

void SetIcon(SDL_Window& window) {
    const auto file = FindResource("Sprites/window_icon", ".png");
    const sdl::Owned<SDL_Surface> icon(file ? IMG_Load(file->c_str()) : nullptr);
    if (icon) SDL_SetWindowIcon(&window, icon.get());
}

class Window final : public Display {
public:
    Window(Vec2 size, const std::string& title)
        : window_(MakeWindow(FittedToDesktop(size), title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        SDL_SetWindowMinimumSize(window_.get(), 180, 320);
        SetIcon(*window_);
        SDL_StartTextInput();
        SetMainLoopWaker([this] {
            if (woken_.exchange(true)) return;  // one is on its way
            SDL_Event wake{.type = wakeEvent_};
            SDL_PushEvent(&wake);
        });
    }

    // What the graphics driver keeps for itself is reachable only while it is loaded, so the leak check runs
    // before the window unloads it. The game is gone by then.
    ~Window() override {
        SetMainLoopWaker({});
#ifdef DIZAVA_LEAK_CHECK
        __lsan_do_leak_check();
#endif
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 Size() const override { return renderer_.Size(); }

    std::vector<InputEvent> PollInput() override {
        // Before the queue is read, so that a wake after what it holds is not lost.
        woken_ = false;
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) renderer_.Invalidate();
            if (auto input = input_.Translate(event)) events.push_back(std::move(*input));
        }
        return events;
    }

    void AwaitInput(double seconds) override {
        if (seconds <= 0) return;
        // Late rather than early, which would cost a frame that finds nothing due.
        const double milliseconds = std::ceil(std::min(seconds, 3600.0) * 1000);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    }

    void Present(const DrawList& frame) override {
        if (!input_.IsMinimised()) renderer_.Present(frame);
    }

    void SaveScreenshot(const DrawList& frame, const std::string& path) override {
        renderer_.SaveScreenshot(frame, Size(), path);
    }

private:
    Video video_{Video::Output::Desktop};
    sdl::Owned<SDL_Window> window_;
    sdl::Renderer renderer_{*window_};
    sdl::InputTranslator input_{*window_};
    Uint32 wakeEvent_ = SDL_RegisterEvents(1);
    std::atomic<bool> woken_ = false;
};

class Offscreen final : public Display {
public:
    explicit Offscreen(Vec2 size) : size_(size) {}

    Vec2 Size() const override { return size_; }
    std::vector<InputEvent> PollInput() override { return {}; }
    /// Nothing comes, and nobody waits for it.
    void AwaitInput(double) override {}
    void Present(const DrawList&) override {}

    void SaveScreenshot(const DrawList& frame, const std::string& path) override {
        [[maybe_unused]] const DriverLeaksIgnored ignored;
        if (!canvas_) canvas_ = std::make_unique<Canvas>();
        canvas_->renderer.SaveScreenshot(frame, size_, path);
    }

private:
    struct Canvas {
        Video video{Video::Output::Offscreen};
        sdl::Owned<SDL_Window> window = MakeWindow({16, 16}, "", SDL_WINDOW_HIDDEN);
        sdl::Renderer renderer{*window};
    };

    Vec2 size_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace

std::unique_ptr<Display> OpenWindow(Vec2 size, std::string title) {
    [[maybe_unused]] const DriverLeaksIgnored ignored;
    return std::make_unique<Window>(size, title);
}

std::unique_ptr<Display> OpenOffscreen(Vec2 size) {
    return std::make_unique<Offscreen>(size);
}

}  // namespace dizava
