/*
 * Gives the online tests a fixture that turns coroutine results into plain values and moves the
 * game through network changes, taps and scene reloads. Finish starts a task on the session
 * manager and keeps running frames until KeepResult has stored its value. The other helpers rest
 * on the waiting functions of the game driver, so they need a launched game.
 */
#pragma once

#include "base/in_flight.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/player_metadata.hpp"
#include "platform/preferences.hpp"
#include "platform/standin/local_social_network.hpp"
#include "support/game/online_test.hpp"

namespace dizava {

// The pointer must stay valid until the task has ended, since the write comes after the
// suspension.
template <class T>
Sequence KeepResult(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

class OnlineScenario : public OnlineTest {
protected:
    /// Runs frames until the task has ended.
    template <class T>
    T Finish(Task<T> task) {
        // This local may be handed to the coroutine because WaitUntil returns only after it was
        // filled.
        std::optional<T> result;
        Online().Run(KeepResult(std::move(task), &result));
        game->WaitUntil("a task", [&] { return result.has_value(); });
        return *result;
    }

    /// Lets what is in flight arrive first, so that it is the next request that meets the change.
    void SwitchNetwork(bool up) {
        InFlight::WaitForAll(10);
        game->SetNetwork(up);
    }

    void TapWhenThere(const std::string& target) {
        game->WaitForButton(target);
        game->Wait(0.5);
        game->Tap(target);
    }

    void AwaitReload() {
        // The old session manager has to be gone first, so that the login awaited next is the one
        // of the new scene.
        game->WaitUntil("the splash", [] { return !NakamaSessionManager::instance; });
        AwaitLogin().Wait(1);
    }

    PlayerMetadata StoredMetadata() { return PlayerMetadata::FromJson(StoredUser().Metadata); }
    void GiveCrownPoints(std::vector<int> points) {
        RpcAsGame("UpdateMetaData2", {{"avatar_index", 3}, {"season", "2025-2026"}, {"points", points}});
    }
    std::filesystem::path TokenFile() const { return options.dataFolder / "nakama.authToken.secret"; }
    static LocalSocialNetwork& Social() { return Service<LocalSocialNetwork>(); }
};

}  // namespace dizava
