#pragma once

#include "engine/node.hpp"

namespace dizava {

/// Throws, naming each controller and field, when a component under `root` has a `Wired` field that its
/// builder left empty. A scene's builder calls it once, at its end.
void RequireWired(const Node& root);

}  // namespace dizava
