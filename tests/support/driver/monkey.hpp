#pragma once

namespace dizava {

class Driver;

/// Takes random steps: taps, drags, words, typing, the Back key, pauses, network changes and waits. It never
/// confirms quitting. Throws when the balance goes below zero or the number of completed levels falls.
void Monkey(Driver& driver, int steps);

}  // namespace dizava
