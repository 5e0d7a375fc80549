#pragma once

#include <optional>
#include <string>

#include "base/geometry.hpp"

namespace dizava::tools {

/// An element of a canvas that lies over the screen, so that its world units are pixels, y up.
struct CanvasElement {
    /// Of its centre, in the world.
    Vec2 position;
    /// In canvas units.
    Vec2 size;
};

/// The position overlay: tells where it and a shop button are, and moves next to that button.
class PositionTester {
public:
    std::string OwnLabel() const { return Label(overlay, "lp :"); }
    std::string ShopButtonLabel() const { return Label(shopButton, "slp :"); }
    /// The "get" button.
    void LogCorners() const;
    /// The "go" button.
    void MoveToShopButton();
    void Update(float seconds);
    Rect WorldRect(const CanvasElement& element) const;

    Vec2 screenSize{1280, 800};
    float canvasScale = 1;
    // Where the smallest window shows them, clear of the labels, the top bar and the log strip.
    CanvasElement overlay{{850, 350}, {80, 80}};
    CanvasElement shopButton{{980, 560}, {200, 90}};

private:
    struct Move {
        Vec2 from, to;
        float elapsed = 0;
    };

    std::string Label(const CanvasElement& element, const char* lastPrefix) const;

    std::optional<Move> move_;
};

}  // namespace dizava::tools
