#pragma once

#include <optional>

#include "engine/graphic.hpp"

namespace dizava {

/// A built-in picture named by its resource path ("Icons/gear"), or one from elsewhere.
class Sprite {
public:
    Sprite() = default;
    Sprite(const std::string& resource);
    Sprite(const char* resource) : Sprite(std::string(resource)) {}
    Sprite(PicturePtr picture) : picture_(std::move(picture)) {}

    /// Like the constructor, without a warning for a resource that does not exist.
    static Sprite Optional(std::string_view resource);

    explicit operator bool() const { return picture_ != nullptr; }
    const PicturePtr& Get() const { return picture_; }
    /// The last part of the path; empty for no picture.
    std::string Name() const;
    bool operator==(const Sprite&) const = default;

private:
    PicturePtr picture_;
};

/// A band of light that crosses an image again and again; times are in seconds.
struct Shine {
    float firstDelay = 0, duration = 0.8f, loopDelay = 2;
};

/// What a picture and a plain shape have in common.
class Surface : public Graphic {
public:
    /// When set, the colour runs from `color` at the top to `color` times this at the bottom.
    std::optional<Color> gradient;
    enum class FillMethod { Horizontal, Radial };
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    std::optional<Shine> shine;

protected:
    /// An item with the colours, the shine and a radial fill; a horizontal fill is left to the caller.
    DrawItem MakeItem(DrawItem::Kind kind, const Rect& rect) const;
    float WidthShown() const;
};

/// A picture tinted by `color`. Without a sprite it draws nothing.
class Image final : public Surface {
public:
    Sprite sprite;
    enum class Fit { Contain, Cover, Stretch };
    Fit fit = Fit::Contain;
    /// Above 0, a stretched picture keeps a frame of this many pixels at its own size.
    float sliceBorder = 0;
    /// Its alpha cuts the picture's shape.
    Sprite mask;

    void Draw(const Painter& painter) const override;
    void CopyTo(Node& target) const override { target.Add<Image>(*this); }

private:
    void DrawSliced(const Painter& painter) const;
};

/// A rectangle of `color` with round corners; a large radius makes it a pill or a disc.
class Box final : public Surface {
public:
    static constexpr float round = 1e6f;

    float radius = 0;
    /// Above 0, only an outline this wide.
    float stroke = 0;
    /// Above 0, the edge fades out over this distance.
    float softness = 0;
    /// A darker lip of this height shows below the box, in its colour shaded by `edgeShade`.
    float edge = 0;
    float edgeShade = 0.76f;

    void Draw(const Painter& painter) const override;
    void CopyTo(Node& target) const override { target.Add<Box>(*this); }
};

/// A line with round joints through points in the node's units.
class Polyline final : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 10;

    void Draw(const Painter& painter) const override;
    void CopyTo(Node& target) const override { target.Add<Polyline>(*this); }
};

}  // namespace dizava
