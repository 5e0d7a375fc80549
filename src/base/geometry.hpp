/*
 * Plane vectors and axis-aligned rectangles as plain values, with interpolation and angles beside
 * them. Rect builds on the component-wise operators of Vec2, and its overlap test on Intersection
 * and IsEmpty.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace dizava {

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    // Multiplies by component and is no dot product; Rect::At relies on this to scale a fraction
    // by the size.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Rect {
    // A rectangle with max at or below min on either axis is empty, as the default one is.
    Vec2 min, max;

    // Center (10, 10) and size (4, 2) give (8, 9) to (12, 11).
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges belong to the rectangle, so a point on a shared edge lies in both neighbours.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // A negative margin shrinks, and may leave the result empty.
    Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    // Without a common part the result is inverted: 0 to 1 and 3 to 4 give min 3 and max 1, which
    // IsEmpty recognises.
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Rectangles that merely touch do not overlap.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // t is not clamped, so values outside 0 to 1 extrapolate.
    return from * (1 - t) + to * t;
}

constexpr float Radians(float degrees) {
    return degrees * 0.017453292f;
}

/// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 UnitVector(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace dizava
