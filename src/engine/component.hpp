#pragma once

#include <vector>

#include "base/lifetime.hpp"
#include "engine/sequence.hpp"

namespace dizava {

class Node;
class WiredField;

/// Behaviour attached to a node, made with Node::Add.
class Component : public Referable {
public:
    Component();
    /// Copies belong to the node that they are being added to, and have not started.
    Component(const Component& other);

    Node& node;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Removes this component; its node stays.
    void Destroy();

    /// Starts a sequence that goes on, also while the node is inactive, until it ends or this component does.
    SequenceHandle Run(Sequence sequence);
    /// Starts a task whose result nobody needs.
    template <class T>
    SequenceHandle Run(Task<T> task) {
        return Run(Discard(std::move(task)));
    }
    SequenceHandle After(double seconds, std::function<void()> action);
    SequenceHandle Every(double firstAfter, double period, std::function<void()> action);
    void StopAllSequences();

    /// Called as soon as the component is added, before the scene has set its fields.
    virtual void Awake() {}
    /// Called once, before the first Update; waits while the component is not active and enabled.
    virtual void Start() {}
    /// Components that start in the same frame do so by this number, then in the order they were added.
    virtual int StartOrder() const { return 0; }
    /// Called just before Start, and whenever the component becomes active and enabled again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Called every frame. An override must not call this one.
    virtual void Update() { updates_ = false; }
    /// Whether Update may find something to do in a frame in which nothing else happened: no input, no
    /// sequence going on, no tween, no answer from another thread. While such a component runs, frames come
    /// all the time. One whose Update only follows the rest says false; it asks with Engine::RequestFrame
    /// for any moment that it waits for, and for the next frame when it changed something itself.
    virtual bool UpdatesByItself() const { return true; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Other objects of the scene may be gone already.
    virtual void OnDestroy() {}

    /// Called every frame on the way down the tree, and on the way back up once the children are laid out.
    virtual void BeginLayout() {}
    virtual void EndLayout() {}
    /// Adds a copy of itself to `target`. Only widgets do; controllers are not copied.
    virtual void CopyTo(Node& /*target*/) const {}

    /// The fields that the scene's builder must fill, as they enrolled while this component was made.
    const std::vector<const WiredField*>& WiredFields() const { return wired_; }
    /// Enrols a field with the component that is being made, if one is.
    static void Enrol(const WiredField& field);

private:
    friend class Node;
    friend class Engine;

    template <class T>
    static Sequence Discard(Task<T> task) {
        co_await task;
    }
    void ReportActivity();

    /// The component whose fields are being made, until Node::Add has made it.
    static Component* making_;
    std::vector<const WiredField*> wired_;
    bool enabled_ = true;
    bool started_ = false;
    bool running_ = false;
    bool updates_ = true;
    bool dying_ = false;
};

}  // namespace dizava
