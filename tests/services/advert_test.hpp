#pragma once

#include "base/files.hpp"
#include "platform/standin/test_backfill_ads.hpp"
#include "platform/standin/test_mediation_ads.hpp"
#include "support/game/game_test.hpp"

namespace dizava {

class AdvertTest : public GameTest {
protected:
    static TestMediationAds& Mediation() { return Service<TestMediationAds>(); }
    static TestBackfillAds& Backfill() { return Service<TestBackfillAds>(); }

    /// Launches, and lets the networks start and load.
    void Begin(int completedLevels = 7) { LaunchAfter(completedLevels).Wait(1); }
    void CloseAdvert() {
        game->WaitForButton("CloseAdButton");
        game->Tap("CloseAdButton");
        game->Wait(0.1);
    }
    /// Makes the content host serve this in place of its own file.
    void Serve(const std::string& path, const std::string& content) {
        const auto file = folder.Path() / "server/content" / path;
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, content);
    }
};

}  // namespace dizava
