/*
 * Walks a tree of nodes and gathers the missing fields in a list before it throws, so that one run
 * reports them all.
 */
#include "scenes/wiring.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "base/text.hpp"

namespace dizava {
namespace {

void Collect(const Node& node, std::vector<std::string>& faults) {
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        for (const WiredField* field : component.WiredFields()) {
            if (field->IsMissing())
                faults.push_back(
                    fmt::format("{}.{} (on \"{}\")", TypeName(typeid(component)), field->Name(), node.name));
        }
    }
    // A node's own faults come before those of its children, so the message follows the tree from
    // the top down.
    for (const Node* child : node.Children()) Collect(*child, faults);
}

}  // namespace

void RequireWired(const Node& root) {
    std::vector<std::string> faults;
    Collect(root, faults);
    if (!faults.empty()) throw std::logic_error("the builders left unwired: " + Join(faults, ", "));
}

}  // namespace dizava
