#pragma once

#include "base/geometry.hpp"

namespace dizava {

/// An affine map of the plane: where the two unit vectors and the origin end up.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Whether everything is squashed to a line or a point.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-9f; }

    /// The point that maps to `point`; zero for a flat map.
    Vec2 Invert(Vec2 point) const {
        if (IsFlat()) return {};
        const Vec2 d = point - origin;
        return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / Determinant();
    }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                   std::abs(x.y * size.x) + std::abs(y.y * size.y)});
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace dizava
