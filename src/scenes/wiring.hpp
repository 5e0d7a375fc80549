#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace dizava {

/// The fields of one controller that its builder has left empty.
struct Wiring {
    std::vector<std::string> missing;

    template <class T>
    void Field(std::string_view name, const Ref<T>& field) {
        if (!field) missing.emplace_back(name);
    }
    /// A list is wired when it has members and each of them is there.
    template <class T>
    void Field(std::string_view name, const std::vector<Ref<T>>& field) {
        if (field.empty() || !std::ranges::all_of(field, [](const Ref<T>& each) { return bool(each); }))
            missing.emplace_back(name);
    }
    template <class F>
    void Field(std::string_view name, const std::function<F>& field) {
        if (!field) missing.emplace_back(name);
    }
    /// `names` spells the fields as they are passed, separated by commas.
    template <class... Each>
    void Fields(std::string_view names, const Each&... fields) {
        const std::vector<std::string_view> each = Names(names);
        size_t k = 0;
        (Field(each.at(k++), fields), ...);
    }

private:
    static std::vector<std::string_view> Names(std::string_view list);
};

/// Throws, naming each controller and field, when a controller under `root` has a field that its builder was
/// to fill in and did not. A scene's builder calls it once, at its end.
void RequireWired(const Node& root);

}  // namespace dizava
