#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Sends each attribution event at most once per installation.
class AdjustEventManager final : public SingletonBehaviour<AdjustEventManager> {
public:
    /// The settings that hold the events' tokens.
    static constexpr const char* REACH_LEVEL_20 = "reach_level_20_token";
    static constexpr const char* REACH_LEVEL_50 = "reach_level_50_token";
    static constexpr const char* REACH_LEVEL_100 = "reach_level_100_token";
    static constexpr const char* REACH_LEVEL_250 = "reach_level_250_token";
    static constexpr const char* REACH_LEVEL_500 = "reach_level_500_token";

    static bool IsEventSentBefore(const std::string& adjustEventToken);
    /// A failure is logged and leaves the event to be sent another time.
    void SendAdjustEvent(const std::string& adjustEventToken) { SendEvent(adjustEventToken); }

private:
    void SendEvent(const std::string& adjustEventToken);
    static Sequence SendEventAsync(std::string adjustEventToken);
};

/// Measures play time across runs, so that a new player's later milestones count only after real play.
class FraudPreventionHelper final : public MonoSingleton<FraudPreventionHelper> {
public:
    using MonoSingleton::MonoSingleton;

    static constexpr const char* PlayTimeKey = "com.tovra.playtime";
    static constexpr const char* IsNewUserKey = "com.tovra.isNewUser";

    /// Always true for a player who came with progress.
    static bool IsTimeUp(int minute);
    /// In seconds.
    static int CalculatePlaytime();
    static void SavePlaytime();

    void Start() override;
    void OnApplicationQuit() override { SavePlaytime(); }
};

/// Reports the milestone, if any, of the level with this number, counted from 1.
void SendAdjustEvent(int levelNo);

}  // namespace dizava
