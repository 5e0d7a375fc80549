#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/transform.hpp"
#include "engine/component.hpp"
#include "engine/placement.hpp"
#include "engine/wired.hpp"

namespace dizava {

class Graphic;

/// Degrees about each axis. Turns about x and y are seen straight on, as a shortening.
struct Rotation {
    float x = 0, y = 0, z = 0;
};

/// An object of the scene: a rectangle that owns its components and children. Later children draw on top.
/// "Local" is measured from the parent's pivot, "world" from the bottom left corner of the screen; y is up.
class Node final : public Referable, public Placement {
public:
    explicit Node(std::string name, const Placement& placement = {});
    Node(const Node&) = delete;
    ~Node() override;

    std::string name;
    Vec2 scale{1, 1};
    Rotation rotation;
    /// Shifts the node without changing its placement, so that it can shake while a layout places it.
    Vec2 nudge;
    /// These two multiply the colours of everything inside. At alpha 0 nothing inside can be touched.
    float alpha = 1;
    Color tint;
    /// When false, touches pass through the node and everything inside.
    bool receivesInput = true;
    /// Touches do not pass through this rectangle, as for a backdrop.
    bool blocksInput = false;
    bool clipsChildren = false;
    /// Children that lie well outside the visible area are skipped, as for the rows of a list.
    bool cullsChildren = false;
    /// The parent's layout leaves this child where it is and stacks the others as if it were not there, as
    /// for a frame drawn over the whole parent.
    bool ignoresLayout = false;

    Node& AddChild(std::string childName, const Placement& placement = {});
    /// A copy of this node, its widgets and its children, as the last child of `parent`. Listeners are not
    /// copied.
    Node& Copy(Node& parent) const;
    /// References read as absent at once; the memory lasts until the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Moves the node out of the scene, to last for the whole run and draw above every scene.
    void KeepAcrossLoads();

    /// Null only for the root.
    Node* Parent() const { return parent_; }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// The descendant at a path of names such as "BG/Title", or null.
    Node* Find(std::string_view path) const;
    /// Like Find, but throws when there is none.
    Node& Require(std::string_view path) const;
    bool IsInside(const Node& ancestor) const;
    /// Becomes the last child of `parent`, with the same placement values.
    void SetParent(Node& parent);
    /// Becomes the last child of `parent`, with the same place and size on the screen.
    void MoveUnder(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        receiver_ = this;
        auto owned = MakeComponent<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    /// The first component of a type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The first one on this node or below it, active or not, or null.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (T* match = child->template GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<Graphic*>& Graphics() const { return graphics_; }

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }
    void SetScale(float uniform) { scale = {uniform, uniform}; }
    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// The node's rectangle around its own pivot.
    Rect Area() const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldBounds() const { return ToWorld().Bounds(Area()); }
    Transform ToParent() const;
    Transform ToWorld() const;

    /// Lays out this node and everything active inside now, instead of at the end of the frame.
    void UpdateLayout();

private:
    friend class Component;
    friend class Engine;

    static Node& Receiver();
    void Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();

    static Node* receiver_;

    /// Once made, the fields that follow belong to the component that was being made before, if any.
    template <class T, class... Args>
    static std::unique_ptr<T> MakeComponent(Args&&... args) {
        struct Restore {
            Component* outer = Component::making_;
            ~Restore() { Component::making_ = outer; }
        } restore;
        return std::make_unique<T>(std::forward<Args>(args)...);
    }
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool dying_ = false;
};

/// A template that has controllers in it: builds one more under `parent` and gives its main component.
template <class T>
using Prefab = std::function<T&(Node& parent)>;

}  // namespace dizava
