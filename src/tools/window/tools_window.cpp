/*
 * Runs the window's loop on one thread, which draws the scene and steps the jobs by turns. Each
 * pass polls events, draws between BeginFrame and EndFrame, steps the bench while it has work, and
 * sleeps for what is left of the frame. The ImGui context belongs to GuiWindow, so that object has
 * to exist before a font is added and has to outlive the scene.
 */
#include "tools/window/tools_window.hpp"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <memory>

#include "base/log.hpp"
#include "tools/toolbox.hpp"
#include "tools/window/tools_scene.hpp"

namespace dizava::tools {
namespace {

constexpr Uint32 frameMilliseconds = 16;

// Checks a result inside a member's initializer: null becomes an exception with SDL's reason, and
// a valid pointer passes through.
template <class T>
T* Opened(T* thing) {
    if (!thing) throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    return thing;
}

/// An SDL window with Dear ImGui set up in it.
class GuiWindow {
public:
    // The window and the renderer already exist here, as members are made before the body runs.
    // The backends keep their state in the context, which therefore comes first.
    GuiWindow() {
        ImGui::CreateContext();
        // Keeps ImGui from writing an imgui.ini into the working folder.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForSDLRenderer(window_.get());
        ImGui_ImplSDLRenderer_Init(renderer_.get());
        SDL_SetWindowMinimumSize(window_.get(), 1100, 700);
    }
    ~GuiWindow() {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }

    void BeginFrame() {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }

    void EndFrame() {
        ImGui::Render();
        SDL_RenderClear(renderer_.get());
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        SDL_RenderPresent(renderer_.get());
    }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{
        Opened(SDL_CreateWindow("Dizava level tools", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                800, SDL_WINDOW_RESIZABLE)),
        SDL_DestroyWindow};
    // Must stay below window_: it is made from the window and, as the later member, destroyed
    // before it.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{
        Opened(SDL_CreateRenderer(window_.get(), -1, 0)), SDL_DestroyRenderer};
};

ImFont* AddFont(const std::filesystem::path& file, float size) {
    // First and last character of one range, ended by 0. ImGui keeps the pointer until it builds
    // the font atlas, so the array must be static.
    static constexpr ImWchar latinWithTurkish[] = {0x20, 0x17F, 0};
    if (!exists(file))
        throw std::runtime_error("The font " + file.string() + " is missing; run scripts/build");
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(file.c_str(), size, nullptr, latinWithTurkish);
}

void HandleEvents(ToolsScene& scene) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) scene.AskToClose();
    }
}

}  // namespace

void RunToolsWindow(Toolbox& tools, const std::string& selection) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Opened<SDL_Window>(nullptr);
    GuiWindow window;
    const std::filesystem::path font = tools.bench.assetsFolder / "Fonts/main.ttf";
    AddFont(font, 19);
    ToolsScene scene(tools, selection, AddFont(font, 40));
    while (!scene.IsClosed()) {
        // If drawing takes 20 ms, this moment has passed and the jobs still get 8 ms.
        const Uint64 frameEnd = SDL_GetTicks64() + frameMilliseconds;
        HandleEvents(scene);
        window.BeginFrame();
        scene.Draw();
        window.EndFrame();
        // The rest of the frame goes to the jobs, which would crawl at one step for each picture.
        const Uint64 workEnd = std::max(frameEnd, SDL_GetTicks64() + frameMilliseconds / 2);
        while (!tools.bench.IsIdle() && SDL_GetTicks64() < workEnd) tools.bench.Frame();
        // The comparison also keeps the unsigned subtraction from wrapping around.
        if (const Uint64 now = SDL_GetTicks64(); now < frameEnd) SDL_Delay(frameEnd - now);
    }
}

}  // namespace dizava::tools
