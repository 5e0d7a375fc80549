#pragma once

#include "platform/desktop/atlas.hpp"
#include "platform/desktop/mesh.hpp"
#include "platform/draw_list.hpp"

namespace dizava::sdl {

/// Turns one item of a draw list into triangles.
class ItemPainter {
public:
    ItemPainter(const DrawItem& item, Vec2 pixelsPerUnit, Mesh& mesh);

    bool IsVisible() const;
    /// Whether the item is upright, solid in colour and reaches every pixel of a screen of this size.
    bool Fills(Vec2 screen) const;
    /// How often the item's picture can be halved and still look sharp.
    int PictureLevel() const;

    void PaintBox(Atlas& atlas);
    void PaintGlyph(Atlas& atlas);
    void PaintPicture(Paint paint);

private:
    bool IsUpright() const;
    bool IsSolid() const { return item_.top.a >= 1 && item_.bottom.a >= 1 && item_.sweep >= 1; }
    Color ColorAt(float y) const;
    void AddQuad(const Rect& area, const Rect& uv, Paint paint);
    void AddBoxMiddle(const Rect& area, const Rect& uv, Paint paint);
    void AddSwept(const Polygon& polygon, Paint paint);
    void AddLit(const Polygon& polygon, Paint paint);

    const DrawItem& item_;
    Mesh& mesh_;
    Transform toPixels_;
    /// Pixels to a unit along each of the item's axes.
    Vec2 scale_;
    Rect clip_;
};

}  // namespace dizava::sdl
