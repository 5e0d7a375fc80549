/*
 * Keeps the enabled catchers in the order in which they appeared and offers the key to the last.
 */
#include "gameplay/back_key_catcher.hpp"

namespace dizava {
namespace {

std::vector<BackKeyCatcher*> active;

}  // namespace

bool BackKeyCatcher::Catch() {
    if (active.empty()) return false;
    active.back()->onBack();
    return true;
}

void BackKeyCatcher::OnEnable() {
    active.push_back(this);
}

void BackKeyCatcher::OnDisable() {
    std::erase(active, this);
}

}  // namespace dizava
