#pragma once

#include "base/random.hpp"
#include "support/backend/test_backend.hpp"

namespace dizava {

/// The other members of an open team, the first of them its leader. They are real clients, and do at random
/// what players do.
class Teammates {
public:
    Teammates(TestPlayers& players, uint64_t seed);

    /// One of them chats, asks for help, helps, scores, comes or goes. What the server refuses stays undone.
    void Act();

    const std::string& TeamId() const { return team_; }

private:
    void Chat(TestPlayer& member);
    void AskForHelp(TestPlayer& member);
    void HelpEveryone(TestPlayer& member);
    void Compete(TestPlayer& member);
    void ComeOrGo(TestPlayer& member);

    Random random_;
    std::vector<TestPlayer*> members_;
    std::string team_;
};

}  // namespace dizava
