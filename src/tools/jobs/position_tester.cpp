/*
 * Reports where the overlay and the shop button are, in pixels, canvas units and camera units, and
 * slides the overlay towards the button. A request only stores the move; repeated calls of
 * `Update` carry it out and then drop it.
 */
#include "tools/jobs/position_tester.hpp"

#include "base/log.hpp"

namespace dizava::tools {
namespace {

constexpr float moveSeconds = 2;
/// The camera shows this many of its units from the bottom of the screen to the top, and stands back as far.
constexpr float cameraSpan = 10;

std::string Format(Vec2 point, float z = 0) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, z);
}

}  // namespace

void PositionTester::LogCorners() const {
    for (const CanvasElement& element : {overlay, shopButton})
        for (int i = 0; const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}})
            LogInfo("World Corner {} : {}", i++, Format(WorldRect(element).At(corner)));
    const auto rightEdge = [&](const CanvasElement& element) {
        // The position is in pixels and the size in canvas units, so only the position is divided
        // by the scale.
        return element.position.x / canvasScale + element.size.x / 2;
    };
    LogInfo("World Corner {} : {}", rightEdge(overlay), rightEdge(shopButton));
}

void PositionTester::MoveToShopButton() {
    LogInfo("({:.2f}, {:.2f})", shopButton.size.x, shopButton.size.y);
    const float halfWidth = shopButton.size.x / 2;
    // Half the width comes off both axes: a button at (980, 560) and 200 wide gives (880, 460). A
    // new request replaces a move under way and starts from where the overlay is now.
    move_ = Move{overlay.position, shopButton.position - Vec2{halfWidth, halfWidth}};
}

void PositionTester::Update(float seconds) {
    if (!move_) return;
    // The clamp makes the last step land exactly on the target and lets the equality test below
    // succeed.
    move_->elapsed = std::min(move_->elapsed + seconds, moveSeconds);
    overlay.position = Lerp(move_->from, move_->to, move_->elapsed / moveSeconds);
    if (move_->elapsed == moveSeconds) move_.reset();
}

Rect PositionTester::WorldRect(const CanvasElement& element) const {
    return Rect::Around(element.position, element.size * canvasScale);
}

std::string PositionTester::Label(const CanvasElement& element, const char* lastPrefix) const {
    const Vec2 fromCenter = element.position - screenSize / 2;
    return fmt::format("p :{}lp :{}{}{}", Format(element.position), Format(fromCenter / canvasScale),
                       lastPrefix, Format(fromCenter * (cameraSpan / screenSize.y), -cameraSpan));
}

}  // namespace dizava::tools
