#pragma once

#include "engine/node.hpp"
#include "platform/draw_list.hpp"

namespace dizava {

/// Adds items to a frame in one node's units, colours and clip.
class Painter {
public:
    static void PaintTree(const Node& root, DrawList& frame);
    /// Calls `visit` for every node that can be seen, back to front.
    static void VisitVisible(const Node& root, const std::function<void(const Node&, const Painter&)>& visit);

    /// `item.transform` is taken as relative to the node.
    void Add(DrawItem item) const;
    const Rect& Area() const { return area_; }
    const Transform& ToWorld() const { return toWorld_; }
    const Rect& Clip() const { return clip_; }

private:
    template <class Visit>
    void Descend(const Node& node, bool mayCull, const Visit& visit) const;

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
