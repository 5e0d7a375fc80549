#pragma once

namespace dizava {

/// Where the levels stand once the current one is completed.
struct LevelAdvance {
    /// The level played next.
    int current = 0;
    /// The number of levels completed in order.
    int completed = 0;

    bool operator==(const LevelAdvance&) const = default;
};

/// After the last level the game goes back to the first, and every level counts as completed.
constexpr LevelAdvance AdvanceLevel(int current, int completed, int levelCount) {
    const int next = current + 1;
    const bool wraps = next == levelCount;
    return {wraps ? 0 : next, wraps || next > completed ? next : completed};
}

}  // namespace dizava
