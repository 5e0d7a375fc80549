#include "platform/desktop/input_translator.hpp"

#include <utility>

namespace dizava::sdl {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

std::optional<InputEvent> KeyDown(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        const Owned<char> pasted(SDL_GetClipboardText());
        if (pasted && *pasted) return InputEvent{.kind = Kind::Text, .text = pasted.get()};
    }
    for (const auto& [code, key] : editingKeys) {
        if (pressed.sym == code) return InputEvent{.kind = Kind::Key, .key = key};
    }
    return std::nullopt;
}

std::optional<InputEvent> KeyUp(const SDL_Keysym& released) {
    if (released.sym != SDLK_ESCAPE && released.sym != SDLK_AC_BACK) return std::nullopt;
    return InputEvent{.kind = Kind::Key, .key = Key::Back};
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Button(event.button);
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, pointer_, event.wheel.preciseY};
        case SDL_KEYDOWN: return KeyDown(event.key.keysym);
        case SDL_KEYUP: return KeyUp(event.key.keysym);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return WindowChange(event.window);
        case SDL_QUIT: return InputEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

InputEvent InputTranslator::Pointer(Kind kind, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window_, &width, &height);
    pointer_ = {(x + 0.5f) / width, 1 - (y + 0.5f) / height};
    return {kind, pointer_};
}

std::optional<InputEvent> InputTranslator::Button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return Pointer(event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.x, event.y);
}

std::optional<InputEvent> InputTranslator::WindowChange(const SDL_WindowEvent& event) {
    const bool leaves = event.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool returns = event.event == SDL_WINDOWEVENT_RESTORED ||
                         event.event == SDL_WINDOWEVENT_MAXIMIZED || event.event == SDL_WINDOWEVENT_SHOWN;
    if (minimised_ ? !returns : !leaves) return std::nullopt;
    minimised_ = leaves;
    return InputEvent{leaves ? Kind::Pause : Kind::Resume};
}

}  // namespace dizava::sdl
