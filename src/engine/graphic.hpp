#pragma once

#include <optional>

#include "engine/node.hpp"
#include "platform/draw_list.hpp"

namespace dizava {

/// Adds items to a frame in one node's units, colours and clip.
class Painter {
public:
    static void PaintTree(const Node& root, DrawList& frame);
    /// Calls `visit` for every node that can be seen, back to front.
    static void VisitVisible(const Node& root, const std::function<void(const Node&, const Painter&)>& visit);
    /// Whether `node` is drawn in a frame of the tree that it is in, by the rules that the frame follows.
    static bool CanBeSeen(const Node& node);

    /// `item.transform` is taken as relative to the node.
    void Add(DrawItem item) const;
    const Rect& Area() const { return area_; }
    const Transform& ToWorld() const { return toWorld_; }
    const Rect& Clip() const { return clip_; }

private:
    template <class Visit>
    void Descend(const Node& node, bool mayCull, const Visit& visit) const;
    /// The painter of `node`, a child of this one's, unless nothing of it can be seen.
    std::optional<Painter> Enter(const Node& node, bool mayCull) const;
    /// What `node`'s children are clipped to.
    void ClipChildren(const Node& node);

    DrawList* frame_ = nullptr;
    Transform toWorld_;
    Rect area_, clip_;
    Color tint_;
};

/// A component that is drawn while it is enabled.
class Graphic : public Component {
public:
    Color color;

    virtual void Draw(const Painter& painter) const = 0;
};

}  // namespace dizava
