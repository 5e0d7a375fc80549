#pragma once

#include <string>
#include <vector>

#include "platform/draw_list.hpp"

namespace dizava {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Pause, Resume, Quit };

    Kind kind = Kind::PointerMove;
    /// Pointer and wheel: as fractions of the window, from its bottom left corner.
    Vec2 position;
    /// Wheel: notches away from the player.
    float wheel = 0;
    /// Back is reported on release; the others on press, repeating.
    Key key = Key::Back;
    /// Text: what was typed or pasted.
    std::string text;
};

/// Where frames go and input comes from.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    virtual std::vector<InputEvent> PollInput() = 0;
    /// Waits until input comes, WakeMainLoop is called or `seconds` have passed, whichever is first.
    virtual void AwaitInput(double seconds) = 0;
    /// Shows a frame, unless it is already showing or nobody can see it.
    virtual void Present(const DrawList& frame) = 0;
    /// Draws a frame, with all its pictures, into a PNG file. Throws when that fails.
    virtual void SaveScreenshot(const DrawList& frame, const std::string& path) = 0;
};

}  // namespace dizava
