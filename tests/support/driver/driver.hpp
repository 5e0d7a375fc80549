#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "platform/standin/silent_audio.hpp"
#include "platform/standin/virtual_clock.hpp"

namespace dizava {

struct DriverOptions {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    Vec2 size{540, 960};
    DateTime now = DateTime::From(2026, 3, 5, 12);
    Settings settings;
    /// Runs when the platform's services stand and no frame has run yet, to prepare preferences and
    /// stand-ins.
    std::function<void()> prepare;
    /// A clock shared with something else, such as a test's own server, in place of one that starts at `now`.
    VirtualClock* clock = nullptr;
};

/// The real game on a virtual clock, used as a player would. What cannot be done throws, saying why.
class Driver {
public:
    explicit Driver(const DriverOptions& options);

    void Frame();
    void Wait(double seconds);
    /// Runs frames until `condition` holds; `what` names it for the error after `limit` seconds.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, double limit = 30);
    /// Waits until the target can be tapped, or the text is visible.
    void WaitForButton(const std::string& target, double limit = 30);
    void WaitForText(const std::string& text, double limit = 30);

    /// A target is the name of a node, the end of its path ("ShopPanel/CloseButton"; names between may be
    /// left out), or a text that it shows.
    void Tap(const std::string& target);
    bool CanTap(const std::string& target) const;
    void TapAt(Vec2 position);
    /// Presses at the first world position, moves through the others a frame apart, and lets go.
    void Drag(const std::vector<Vec2>& path);
    void Type(const std::string& text);
    void Press(Key key);
    void Back() { Press(Key::Back); }
    void Pause();
    void Resume();
    void SetNetwork(bool up);
    void Shot(const std::filesystem::path& file);

    /// What is drawn and not covered, without markup.
    std::vector<std::string> Texts() const;
    /// Whether one of those contains `part`.
    bool Shows(const std::string& part) const;
    /// The names of the nodes that can be tapped.
    std::vector<std::string> Buttons() const;
    /// Unhandled errors since the start.
    int Errors() const;

    Engine& GetEngine() { return game_.GetEngine(); }
    VirtualClock& GetClock() { return clock_; }
    /// When set, is handed each frame's step to run, as for timing it.
    std::function<void(const std::function<void()>& step)> aroundFrame;
    SilentAudio audio;
    /// For whoever plays; the game has its own.
    Random random;

private:
    void SendPointer(InputEvent::Kind kind, Vec2 position);
    void AwaitTheNetwork();

    uint64_t requestsSettled_ = 0;
    int errorsBefore_;
    VirtualClock ownClock_;
    VirtualClock& clock_;
    std::unique_ptr<Display> display_;
    Game game_;
};

}  // namespace dizava
