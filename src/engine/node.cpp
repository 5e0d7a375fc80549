/*
 * Keeps the scene tree: ownership, activity, placement and layout. A parent owns its children, and
 * destroyed nodes and released components are handed to the engine's Bury instead of being freed
 * on the spot. Sizes and positions are worked out from the parent on request, while activity is
 * cached in activeInScene_ and pushed down by RefreshActivity.
 */
#include "engine/node.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/engine.hpp"
#include "engine/graphic.hpp"

namespace dizava {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& items, const T& item) {
    const auto place = std::ranges::find(items, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    items.erase(place);
    return owned;
}

}  // namespace

Node* Node::receiver_ = nullptr;

Node::Node(std::string name, const Placement& placement) : Placement(placement), name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName, const Placement& placement) {
    if (!IsAlive()) throw std::logic_error("added " + childName + " to the destroyed " + name);
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName), placement));
    child.parent_ = this;
    child.activeInScene_ = activeInScene_;
    return child;
}

Node& Node::Copy(Node& parent) const {
    // Taken before AddChild, so that copying a node into itself does not go on to copy the copy.
    const std::vector<Node*> originals = Children();
    Node& copy = parent.AddChild(name, *this);
    copy.scale = scale;
    copy.rotation = rotation;
    copy.alpha = alpha;
    copy.tint = tint;
    copy.receivesInput = receivesInput;
    copy.blocksInput = blocksInput;
    copy.clipsChildren = clipsChildren;
    copy.ignoresLayout = ignoresLayout;
    // Set before children and components are added, so they start with the copy's activity.
    copy.SetActive(active_);
    for (const Node* child : originals) child->Copy(copy);
    for (const auto& component : components_) component->CopyTo(copy);
    return copy;
}

void Node::Destroy() {
    // Lets a second call, even from within the first, do nothing.
    if (std::exchange(dying_, true)) return;
    std::vector<Component*> attached;
    for (const auto& component : components_) attached.push_back(component.get());
    for (Component* component : attached) component->Destroy();
    DestroyChildren();
    Expire();
    activeInScene_ = false;
    Engine::Current().Bury(Detach());
}

void Node::DestroyChildren() {
    // Last first, so that what was made early is still there for what came to depend on it.
    const std::vector<Node*> children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void Node::KeepAcrossLoads() {
    SetParent(PersistentRoot());
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides: for "BG/Title", a second "BG" is not
        // searched when the first has no "Title".
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw std::logic_error(fmt::format("{} has no child {}", name, path));
    return *found;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Needs a parent, and leaves parent_ pointing at it; SetSiblingIndex depends on that to put the
// node back.
std::unique_ptr<Node> Node::Detach() {
    return Extract(parent_->children_, *this);
}

void Node::SetParent(Node& parent) {
    // IsInside counts the node itself, so this refuses both a node under itself and one under its
    // own descendant.
    if (dying_ || parent.dying_ || parent.IsInside(*this)) {
        throw std::logic_error(fmt::format("cannot put {} under {}", name, parent.name));
    }
    parent.children_.push_back(Detach());
    parent_ = &parent;
    RefreshActivity();
}

void Node::MoveUnder(Node& parent) {
    const Vec2 position = WorldPosition();
    const Vec2 size = Size();
    SetParent(parent);
    SetSize(size);
    SetWorldPosition(position);
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (dying_) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts places without this node: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool activeInScene = active_ && !dying_ && (!parent_ || parent_->activeInScene_);
    // Descendants take nothing else from above, so they are already right when this flag has not
    // changed.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_) {
        if (activeInScene && !component->started_) Engine::Current().Enlist(*component);
    }
    for (Node* child : Children()) child->RefreshActivity();
    // Goes by index, because a handler may add components and make the vector reallocate. The
    // children have reported by then.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->ReportActivity();
}

Node& Node::Receiver() {
    if (!receiver_) throw std::logic_error("a component is made with Node::Add");
    // Cleared on use, so a component made without Add throws instead of joining the last node.
    return *std::exchange(receiver_, nullptr);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) graphics_.push_back(graphic);
    Engine::Current().Enlist(added);
    // Awake runs last, when Get can already find the component.
    Guarded([&] { added.Awake(); });
}

void Node::Release(Component& component) {
    std::erase(graphics_, dynamic_cast<Graphic*>(&component));
    Engine::Current().Bury(Extract(components_, component));
}

Vec2 Node::Size() const {
    if (anchorMin == anchorMax || !parent_) return sizeDelta;
    // A parent 200 wide with anchors 0 and 1 and a sizeDelta of -40 gives 160.
    return parent_->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::Area() const {
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

Vec2 Node::LocalPosition() const {
    if (!parent_) return anchoredPosition;
    // The reference point lies between the anchors at the pivot's share: anchors 0 and 1 with
    // pivot 0.25 in a parent 200 wide give 50 from its left edge.
    return parent_->Area().At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent_->ToWorld().Invert(position));
}

Transform Node::ToParent() const {
    Vec2 stretch = scale;
    // A turn of 60 degrees halves the width; past 90 the cosine is negative and mirrors the node.
    if (rotation.y != 0) stretch.x *= std::cos(Radians(rotation.y));
    if (rotation.x != 0) stretch.y *= std::cos(Radians(rotation.x));
    const Vec2 right = rotation.z == 0 ? Vec2{1, 0} : UnitVector(rotation.z);
    // `nudge` enters here and not in LocalPosition, so the position setters, which work from
    // LocalPosition, do not absorb it.
    return {right * stretch.x, Vec2{-right.y, right.x} * stretch.y, LocalPosition() + nudge};
}

Transform Node::ToWorld() const {
    return parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

// Children run between the two passes, so EndLayout sees their settled sizes. The vectors are
// walked directly, so layout code must not add or remove children or components.
void Node::UpdateLayout() {
    for (const auto& component : components_) {
        if (component->enabled_) component->BeginLayout();
    }
    for (const auto& child : children_) {
        if (child->active_) child->UpdateLayout();
    }
    for (const auto& component : components_) {
        if (component->enabled_) component->EndLayout();
    }
}

}  // namespace dizava
