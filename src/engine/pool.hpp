#pragma once

#include "engine/tween.hpp"

namespace dizava {

/// A stack of idle objects, kept inactive under one node and grown on demand.
template <class T>
class Pool {
public:
    /// Makes `count` objects ahead of need.
    void Fill(Node& home, Prefab<T> prefab, int count) {
        home_ = home;
        prefab_ = std::move(prefab);
        for (int i = 0; i < count; ++i) Return(prefab_(home));
    }

    /// An active object, as the last child of `parent`.
    T& Take(Node& parent) {
        while (!idle_.empty() && !idle_.back()) idle_.pop_back();
        if (idle_.empty()) return prefab_(parent);
        T& item = *idle_.back();
        idle_.pop_back();
        item.node.SetParent(parent);
        item.node.SetActive(true);
        return item;
    }

    /// Also ends the object's tweens and sequences.
    void Return(T& item) {
        CancelTweens(item.node);
        item.StopAllSequences();
        item.node.SetActive(false);
        item.node.SetParent(*home_);
        idle_.emplace_back(item);
    }

private:
    Ref<Node> home_;
    Prefab<T> prefab_;
    std::vector<Ref<T>> idle_;
};

}  // namespace dizava
