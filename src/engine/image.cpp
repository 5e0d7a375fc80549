/*
 * Turns pictures, boxes and lines into draw items. Image and Box take colours, radial fill and
 * shine from Surface::MakeItem and apply a horizontal fill themselves through WidthShown. A shine
 * asks the engine for its next frame while being drawn, so it has to be drawn again in that frame
 * to keep going.
 */
#include "engine/image.hpp"

#include <array>

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {

Sprite::Sprite(const std::string& resource) : Sprite(Optional(resource)) {
    if (!picture_) LogWarning("There is no picture {}", resource);
}

Sprite Sprite::Optional(std::string_view resource) {
    return Service<Pictures>().Find(resource);
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return picture_ ? picture_->name.substr(picture_->name.rfind('/') + 1) : "";
}

DrawItem Surface::MakeItem(DrawItem::Kind kind, const Rect& rect) const {
    DrawItem item{.kind = kind, .rect = rect, .top = color, .bottom = gradient ? color * *gradient : color};
    if (fillMethod == FillMethod::Radial) item.sweep = std::clamp(fillAmount, 0.f, 1.f);
    if (!shine) return item;
    // The shine moves by itself, and between passes waits for the next.
    Due next = Due::AtGameTime(shine->firstDelay);
    if (GameTime() > shine->firstDelay) {
        // With the default times a cycle is 2.8 s. At 3.2 s the phase is 0.4, so the band is
        // halfway and the next frame is due at once. At 4 s the phase is 1.2, past the 0.8 of the
        // pass, and the next frame is due at 4 + 2.8 - 1.2 = 5.6 s.
        const double cycle = shine->duration + shine->loopDelay;
        const double phase = std::fmod(GameTime() - shine->firstDelay, cycle);
        if (phase < shine->duration) item.shine = static_cast<float>(phase) / shine->duration;
        next = phase < shine->duration ? Due::Now() : Due::AtGameTime(GameTime() + cycle - phase);
    }
    Engine::Current().RequestFrame(next);
    return item;
}

float Surface::WidthShown() const {
    return fillMethod == FillMethod::Horizontal ? std::clamp(fillAmount, 0.f, 1.f) : 1;
}

void Image::Draw(const Painter& painter) const {
    const Rect& area = painter.Area();
    if (!sprite || area.IsEmpty() || fillAmount <= 0) return;
    if (sliceBorder > 0) return DrawSliced(painter);

    DrawItem item = MakeItem(DrawItem::Kind::Picture, area);
    item.picture = sprite.Get();
    item.mask = mask.Get();
    const Vec2 natural = item.picture->size;
    // A 100 x 200 picture in a 300 x 300 area has zooms 3 and 1.5. Contain draws it at 150 x 300;
    // Cover fills the area with the full width and the middle half of the height.
    const Vec2 zoom{area.Size().x / natural.x, area.Size().y / natural.y};
    if (fit == Fit::Contain) item.rect = Rect::Around(area.Center(), natural * std::min(zoom.x, zoom.y));
    if (fit == Fit::Cover) item.region = Rect::Around(anchor::center, zoom / std::max(zoom.x, zoom.y));
    // Rectangle and region are cut by the same share, so a partial fill uncovers the picture
    // instead of squeezing it.
    item.rect.max.x = Lerp(item.rect.min.x, item.rect.max.x, WidthShown());
    item.region.max.x = Lerp(item.region.min.x, item.region.max.x, WidthShown());
    painter.Add(std::move(item));
}

void Image::DrawSliced(const Painter& painter) const {
    const Rect& area = painter.Area();
    // In a small area the drawn border shrinks while the share taken from the picture does not, so
    // corners scale down whole. A border of 40 in an area 60 wide is drawn 30 wide, with nothing
    // between.
    const float border = std::min({sliceBorder, area.Size().x / 2, area.Size().y / 2});
    const Vec2 share{sliceBorder / sprite.Get()->size.x, sliceBorder / sprite.Get()->size.y};
    const Rect middle = area.Grown(-border);
    const std::array<Vec2, 4> cuts{area.min, middle.min, middle.max, area.max};
    const std::array<Vec2, 4> sources{Vec2{0, 0}, share, Vec2{1, 1} - share, Vec2{1, 1}};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            painter.Add({.kind = DrawItem::Kind::Picture,
                         .rect = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         .top = color,
                         .bottom = color,
                         .picture = sprite.Get(),
                         .region = {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}}});
        }
    }
}

void Box::Draw(const Painter& painter) const {
    Rect area = painter.Area();
    area.max.x = Lerp(area.min.x, area.max.x, WidthShown());
    if (area.IsEmpty() || fillAmount <= 0) return;

    DrawItem item = MakeItem(DrawItem::Kind::Box, area);
    // Limits `round` to half the shorter side: 40 for a box of 200 x 80.
    item.radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    item.stroke = stroke;
    item.softness = softness;
    if (edge > 0) {
        // The lip is added first, so the box covers its upper part. With a box from y 0 to 100,
        // radius 20 and edge 10, it runs from -10 to 50, which hides its upper corners behind the
        // box's straight sides.
        DrawItem lip = item;
        lip.rect.min.y -= edge;
        lip.rect.max.y = std::min(area.max.y, lip.rect.min.y + 2 * item.radius + 2 * edge);
        lip.top = lip.bottom = item.bottom.Shaded(edgeShade);
        lip.shine = 0;
        painter.Add(std::move(lip));
    }
    painter.Add(std::move(item));
}

void Polyline::Draw(const Painter& painter) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        const float length = step.Length();
        // Equal neighbouring points have no direction, and dividing by the length would fail.
        if (length == 0) continue;
        const Vec2 along = step / length;
        // The segment lies along its own x axis, starting at the previous point. Its round ends
        // reach half a width past both points, so neighbours overlap into a joint.
        painter.Add({.transform = {along, {-along.y, along.x}, points[i - 1]},
                     .rect = Rect{{0, 0}, {length, 0}}.Grown(width / 2),
                     .top = color,
                     .bottom = color,
                     .radius = width / 2});
    }
}

}  // namespace dizava
