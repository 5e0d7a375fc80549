/*
 * Lays out rich text, draws it and finds links in it. Layout keeps its last result, which sizing,
 * drawing and link lookup share. Characters are placed relative to the node's lower left corner,
 * so Draw adds that corner and LinkAt subtracts it.
 */
#include "engine/text.hpp"

#include "engine/image.hpp"
#include "platform/font.hpp"
#include "platform/services.hpp"

namespace dizava {
namespace {

constexpr float shadowDrop = 0.06f;
constexpr float italicSlant = 0.2f;
constexpr float boldSpread = 0.03f;

void DrawGlyph(const Painter& painter, const PlacedCharacter& placed, Vec2 pen, Color color) {
    // Slants by leaning the y axis: a point 50 above the pen moves 10 to the right.
    DrawItem item{.kind = DrawItem::Kind::Glyph,
                  .transform = {.y = {placed.style.italic ? italicSlant : 0, 1}, .origin = pen},
                  .rect = {{0, 0}, {placed.advance, placed.size}},
                  .top = color,
                  .bottom = color,
                  .glyph = placed.style.character};
    painter.Add(item);
    if (!placed.style.bold) return;
    // Bold is the same glyph drawn again slightly to the right, by 3 at size 100; the advance
    // stays as laid out.
    item.transform.origin.x += placed.size * boldSpread;
    painter.Add(item);
}

// Shared by inline pictures and link lookup. It is centred on half the height of a capital, not on
// the pen's own height.
Rect Cell(const PlacedCharacter& placed, Vec2 pen) {
    const Vec2 middle{placed.advance / 2, placed.size * Service<Font>().CapHeight() / 2};
    return Rect::Around(pen + middle, {placed.advance, placed.size * inlineSpriteScale});
}

void DrawInlineSprite(const Painter& painter, const PlacedCharacter& placed, Vec2 pen, float alpha) {
    const Sprite sprite = Sprite::Optional("Inline/" + std::to_string(placed.style.sprite));
    if (!sprite) return;
    const Color tint = colors::white.WithAlpha(alpha);
    painter.Add({.kind = DrawItem::Kind::Picture,
                 .rect = Cell(placed, pen),
                 .top = tint,
                 .bottom = tint,
                 .picture = sprite.Get()});
}

}  // namespace

const TextLayout& Text::Layout() const {
    const Vec2 area = node.Size();
    // Colour and shadow are absent from the comparison because they are applied while drawing. A
    // later call after a change overwrites the layout that earlier references point to.
    if (cache_.text != text || cache_.format != format || cache_.area != area) {
        cache_ = {text, format, area, LayOutText(Service<Font>(), text.str(), format, area)};
    }
    return cache_.layout;
}

std::optional<std::string> Text::LinkAt(Vec2 position) const {
    const Vec2 point = node.ToWorld().Invert(position) - node.Area().min;
    const TextLayout& layout = Layout();
    for (const PlacedCharacter& placed : layout.characters) {
        // The margin makes links easier to hit, by 10 at size 30. Where neighbouring cells
        // overlap, the earlier character wins.
        if (placed.style.link >= 0 && Cell(placed, placed.pen).Grown(placed.size / 3).Contains(point)) {
            return layout.links[placed.style.link];
        }
    }
    return std::nullopt;
}

void Text::BeginLayout() {
    // Only the height follows the text; the width stays, since lines are laid out within it.
    if (format.overflow == Overflow::Grow) node.SetSize({node.Size().x, Layout().size.y});
}

void Text::Draw(const Painter& painter) const {
    // A full pass for the shadows comes first, so that no letter's shadow falls on its neighbour.
    if (shadow.a > 0) DrawLetters(painter, true);
    DrawLetters(painter, false);
}

void Text::DrawLetters(const Painter& painter, bool asShadow) const {
    for (const PlacedCharacter& placed : Layout().characters) {
        const Vec2 pen = painter.Area().min + placed.pen;
        if (placed.style.sprite >= 0) {
            if (!asShadow) DrawInlineSprite(painter, placed, pen, color.a);
        } else if (placed.advance == 0 || placed.style.character == ' ') {
            continue;
        } else if (asShadow) {
            // Multiplying the alphas lets the shadow fade along with the text.
            DrawGlyph(painter, placed, pen - Vec2{0, placed.size * shadowDrop},
                      shadow.WithAlpha(shadow.a * color.a));
        } else {
            // A colour of the character's own replaces the text's colour but still takes its
            // alpha: 0.5 in text at 0.5 draws at 0.25.
            const std::optional<Color>& own = placed.style.color;
            DrawGlyph(painter, placed, pen, own ? own->WithAlpha(own->a * color.a) : color);
        }
    }
}

}  // namespace dizava
