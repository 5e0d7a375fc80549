#pragma once

#include <functional>

namespace dizava {

class Driver;

/// Takes random steps: taps, drags, words, typing, the Back key, pauses, network changes and waits. It never
/// confirms quitting. Throws when the balance goes below zero or the number of completed levels falls.
/// `afterStep` lets the rest of the world move meanwhile.
void Monkey(Driver& driver, int steps, const std::function<void()>& afterStep = {});

}  // namespace dizava
