/*
 * Walks the node tree from the root, passing down a Painter that gathers tint, transform and clip,
 * and turns graphics into items of a DrawList. PaintTree, VisitVisible and CanBeSeen share Enter
 * and ClipChildren, so a change to what counts as visible reaches painting and the other two
 * alike.
 */
#include "engine/graphic.hpp"

#include "engine/engine.hpp"

namespace dizava {
namespace {

constexpr float faintest = 1 / 255.f;
/// How far a row may draw outside its own rectangle.
constexpr float overhang = 120;

}  // namespace

// Works on a copy, so siblings do not affect each other. Alphas multiply: 0.5 inside 0.5 gives
// 0.25. Returning nothing skips the whole subtree, so with `mayCull` a child goes too when its
// parent's rectangle is out of view.
std::optional<Painter> Painter::Enter(const Node& node, bool mayCull) const {
    if (!node.IsActive()) return std::nullopt;
    Painter inner = *this;
    inner.tint_ = tint_ * node.tint;
    inner.tint_.a *= node.alpha;
    inner.toWorld_ = toWorld_ * node.ToParent();
    if (inner.tint_.a < faintest || inner.toWorld_.IsFlat()) return std::nullopt;
    inner.area_ = node.Area();
    if (mayCull && !inner.toWorld_.Bounds(inner.area_).Grown(overhang).Overlaps(clip_)) return std::nullopt;
    return inner;
}

// Called after the node itself was visited, so its own drawing is not cut. The clip is an upright
// rectangle: a rotated node clips to its bounds.
void Painter::ClipChildren(const Node& node) {
    if (node.clipsChildren) clip_ = clip_.Intersection(toWorld_.Bounds(area_));
}

template <class Visit>
void Painter::Descend(const Node& node, bool mayCull, const Visit& visit) const {
    std::optional<Painter> inner = Enter(node, mayCull);
    if (!inner) return;
    visit(node, *inner);
    inner->ClipChildren(node);
    for (int i = 0; i < node.ChildCount(); ++i) inner->Descend(node.Child(i), node.cullsChildren, visit);
}

bool Painter::CanBeSeen(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* step = &node; step; step = step->Parent()) line.push_back(step);
    // A node that is not attached to the engine's tree is not drawn.
    if (line.back() != &Engine::Current().Root()) return false;
    Painter outside;
    outside.clip_ = line.back()->Area();
    bool mayCull = false;
    // From the root down, since each step needs its parent's painter. Being out of view matters
    // just where the parent culls its children.
    for (auto step = line.rbegin(); step != line.rend(); ++step) {
        std::optional<Painter> inner = outside.Enter(**step, mayCull);
        if (!inner) return false;
        inner->ClipChildren(**step);
        outside = *inner;
        mayCull = (*step)->cullsChildren;
    }
    return true;
}

void Painter::PaintTree(const Node& root, DrawList& frame) {
    Painter outside;
    outside.frame_ = &frame;
    outside.clip_ = root.Area();
    outside.Descend(root, false, [](const Node& node, const Painter& painter) {
        for (const Graphic* graphic : node.Graphics()) {
            if (graphic->IsEnabled()) graphic->Draw(painter);
        }
    });
}

void Painter::VisitVisible(const Node& root, const std::function<void(const Node&, const Painter&)>& visit) {
    Painter outside;
    // `frame_` stays null here, so `visit` may read the painter but not call Add.
    outside.clip_ = root.Area();
    outside.Descend(root, false, visit);
}

void Painter::Add(DrawItem item) const {
    item.top = item.top * tint_;
    item.bottom = item.bottom * tint_;
    // A gradient is kept while either end shows.
    if (item.top.a < faintest && item.bottom.a < faintest) return;
    item.transform = toWorld_ * item.transform;
    item.clip = clip_;
    // Glyphs get a margin of their own height in the test against the clip.
    const Rect extent = item.kind == DrawItem::Kind::Glyph ? item.rect.Grown(item.rect.Size().y) : item.rect;
    if (item.transform.Bounds(extent).Overlaps(clip_)) frame_->items.push_back(std::move(item));
}

}  // namespace dizava
