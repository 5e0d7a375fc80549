#pragma once

#include "support/driver/driver.hpp"

namespace dizava {

/// Plays by swipes and taps alone. It knows the level's words, and closes whatever pops up.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    /// Drags over the wheel's letters. Throws when the wheel cannot be touched or lacks one of them.
    void Swipe(const std::string& word);
    /// Gets from wherever the game is to a level whose wheel can be used.
    void ReachLevel();
    /// Goes the same way, but only until `target` can be tapped.
    void Reach(const std::string& target);
    /// Swipes the missing words of that level, and stops as it ends.
    void SolveLevel();
    /// Completes levels, and stops with the next one ready.
    void Play(int levels);

private:
    /// Makes one move towards a playable level; false when there is none to make now.
    bool Advance();
    void AdvanceUntil(const std::string& what, const std::function<bool()>& arrived);

    Driver& driver_;
};

/// The words of the level that are found, and those that are not, in the record's order.
std::vector<std::string> FoundWords();
std::vector<std::string> MissingWords();
bool CanSwipe();

}  // namespace dizava
