/*
 * Plays the game frame by frame without a window. Input methods hand events to the game, and most
 * then run a frame so that their effect shows; the waiting methods run frames until a time or a
 * condition is reached. Each frame first lets the network settle in real time and then advances
 * the virtual clock, so that the speed of a server's answers does not decide the frame in which
 * they arrive.
 */
#include "support/driver/driver.hpp"

#include <algorithm>

#include "base/in_flight.hpp"
#include "base/log.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/desktop/net/network.hpp"
#include "platform/desktop/sdl_display.hpp"
#include "support/driver/sight.hpp"

namespace dizava {
namespace {

/// Real seconds after which a request counts as never answered.
constexpr double patience = 10;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : random(options.seed),
      errorsBefore_(UnhandledErrorCount()),
      ownClock_(options.now),
      clock_(options.clock ? *options.clock : ownClock_),
      display_(OpenOffscreen(options.size)),
      game_({options.dataFolder, options.settings, options.seed, true}, {*display_, clock_, audio}) {
    // Has to come after the game is built, which sets up the services, and before the first frame
    // uses them.
    if (options.prepare) options.prepare();
    Frame();
}

void Driver::AwaitTheNetwork() {
    InFlight::WaitForAll(patience);
    // Any player's request may have made the server send events. They have arrived once a ping is answered.
    const Ref<NakamaSessionManager> online = NakamaSessionManager::instance;
    // Pings only if requests were started since the last settling, and only over a session that is
    // connected; other frames are spared the round trip.
    if (InFlight::StartedSoFar() != requestsSettled_ && online && online->ConnectionSuccess) {
        online->Socket().PingAsync();
        InFlight::WaitForAll(patience);
    }
    // Counted after the ping, so that the ping itself cannot bring on another one in the next
    // frame.
    requestsSettled_ = InFlight::StartedSoFar();
}

void Driver::Frame() {
    AwaitTheNetwork();
    clock_.Advance(frameSeconds);
    const auto step = [this] { game_.Step(frameSeconds); };
    aroundFrame ? aroundFrame(step) : step();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames; a wait shorter than half a frame runs none.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0; --frames) Frame();
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, double limit) {
    // The condition is tested before any frame, so one that holds already costs no time. The limit
    // is in virtual seconds, as each frame adds frameSeconds.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited > limit) throw std::runtime_error("gave up waiting for " + what);
        Frame();
    }
}

void Driver::WaitForButton(const std::string& target, double limit) {
    WaitUntil(target, [&] { return CanTap(target); }, limit);
}

void Driver::WaitForText(const std::string& text, double limit) {
    WaitUntil(text, [&] { return Shows(text); }, limit);
}

bool Driver::CanTap(const std::string& target) const {
    return FindTarget(target).point.has_value();
}

void Driver::Tap(const std::string& target) {
    const Target found = FindTarget(target);
    if (!found.point) throw std::runtime_error(fmt::format("cannot tap {}: {}", target, found.obstacle));
    TapAt(*found.point);
}

void Driver::SendPointer(InputEvent::Kind kind, Vec2 position) {
    // The game takes positions as a share of the screen: on a screen 540 wide, x = 270 is sent as
    // 0.5.
    game_.Handle({.kind = kind, .position = {position.x / ScreenSize().x, position.y / ScreenSize().y}});
}

void Driver::TapAt(Vec2 position) {
    // Both events reach the game before the next step, so a tap takes a single frame.
    SendPointer(InputEvent::Kind::PointerDown, position);
    SendPointer(InputEvent::Kind::PointerUp, position);
    Frame();
}

void Driver::Drag(const std::vector<Vec2>& path) {
    for (const Vec2& point : path) {
        // Compares addresses and not values, so a path that comes back to its first position does
        // not press again there. The path must have at least one point.
        SendPointer(&point == path.data() ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove,
                    point);
        Frame();
    }
    SendPointer(InputEvent::Kind::PointerUp, path.back());
    Frame();
}

void Driver::Type(const std::string& text) {
    if (!Input::Current().focus) throw std::runtime_error("cannot type: no text field has the focus");
    game_.Handle({.kind = InputEvent::Kind::Text, .text = text});
    Frame();
}

void Driver::Press(Key key) {
    game_.Handle({.kind = InputEvent::Kind::Key, .key = key});
    Frame();
}

void Driver::Pause() {
    // No frame runs here, unlike in Resume; a caller that wants time to pass while paused runs
    // frames itself.
    game_.Handle({.kind = InputEvent::Kind::Pause});
}

void Driver::Resume() {
    game_.Handle({.kind = InputEvent::Kind::Resume});
    Frame();
}

void Driver::SetNetwork(bool up) {
    Service<Network>().SetOnline(up);
}

void Driver::Shot(const std::filesystem::path& file) {
    display_->SaveScreenshot(GetEngine().Draw(), file);
}

std::vector<std::string> Driver::Texts() const {
    return VisibleTexts();
}

bool Driver::Shows(const std::string& part) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const Control& control : ReachableControls()) names.push_back(control.node->name);
    return names;
}

int Driver::Errors() const {
    // The count belongs to the whole program, so what came before this driver is taken off: 3 at
    // the start and 5 now give 2.
    return UnhandledErrorCount() - errorsBefore_;
}

}  // namespace dizava
