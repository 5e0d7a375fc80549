/*
 * Sends an attribution event when a player reaches certain levels, once per token. The free
 * function SendAdjustEvent looks the level up in a table and checks that the milestone is earned,
 * then the manager sends the event and leaves a marker in the preferences. That marker both stops
 * a repeat and unlocks the next milestone. Play time, kept in the preferences between runs, is the
 * other condition for new players.
 */
#include "services/adjust_event_manager.hpp"

#include "platform/attribution.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "progress/counters.hpp"

namespace dizava {
namespace {

struct AttributionMilestone {
    int level;
    const char* event;
    /// What must have been sent before, and the minutes that a new player must have played.
    const char* after = nullptr;
    int minutes = 0;
};

using Events = AdjustEventManager;
// Each row names the one before it, so the events can only go out in order. A row is judged only
// when exactly its level is reported: level 50 needs the event of level 20 sent and, for a new
// player, more than 20 minutes.
constexpr AttributionMilestone milestones[] = {
    {20, Events::REACH_LEVEL_20},
    {50, Events::REACH_LEVEL_50, Events::REACH_LEVEL_20, 20},
    {100, Events::REACH_LEVEL_100, Events::REACH_LEVEL_50, 30},
    {250, Events::REACH_LEVEL_250, Events::REACH_LEVEL_100, 60},
    {500, Events::REACH_LEVEL_500, Events::REACH_LEVEL_250, 120},
};

const std::string& TokenOf(const char* event) {
    return Service<Settings>().Get(event);
}

bool IsEarned(const AttributionMilestone& milestone) {
    if (!milestone.after) return true;
    return Events::IsEventSentBefore(TokenOf(milestone.after)) &&
           FraudPreventionHelper::IsTimeUp(milestone.minutes);
}

// Built from the token and not from the setting's name, so a changed token counts as an event not
// yet sent.
std::string MarkerOf(const std::string& token) {
    return "ADJUSTEVENT_" + token;
}

}  // namespace

void SendAdjustEvent(int levelNo) {
    for (const AttributionMilestone& milestone : milestones) {
        if (milestone.level == levelNo && IsEarned(milestone))
            Events::instance->SendAdjustEvent(TokenOf(milestone.event));
    }
}

bool AdjustEventManager::IsEventSentBefore(const std::string& adjustEventToken) {
    return Prefs().HasKey(MarkerOf(adjustEventToken));
}

void AdjustEventManager::SendEvent(const std::string& adjustEventToken) {
    try {
        Run(SendEventAsync(adjustEventToken));
    } catch (const std::exception&) {
        LogError("Firebase EventLog Error.");
    }
}

// Takes the token by value, since a coroutine does not copy what a reference parameter refers to.
// The marker is written only after TrackEvent returns, so a failure leaves the event unsent.
Sequence AdjustEventManager::SendEventAsync(std::string adjustEventToken) {
    if (IsEventSentBefore(adjustEventToken))
        co_return LogInfo("Daha Once yollanmis bir Adjust Datasi yollanmaya calisildi...");
    try {
        Service<Attribution>().TrackEvent(adjustEventToken);
    } catch (const std::exception&) {
        co_return LogError("Adjust EventLog Error.");
    }
    LogInfo("{} token ile event gonderildi.", adjustEventToken);
    Prefs().SetInt(MarkerOf(adjustEventToken), 1);
}

// Marks a player who has no progress at the start. The mark is not removed here, so it still holds
// in later runs.
void FraudPreventionHelper::Start() {
    if (StaticGameDataController::highestPuzzleIndex() == 0) Prefs().SetInt(IsNewUserKey, 1);
}

// The comparison is strict and in whole seconds: 20 minutes are 1200 seconds, so a new player
// passes from 1201.
bool FraudPreventionHelper::IsTimeUp(int minute) {
    return Prefs().GetInt(IsNewUserKey) != 1 || minute * 60 < CalculatePlaytime();
}

int FraudPreventionHelper::CalculatePlaytime() {
    return Prefs().GetInt(PlayTimeKey) + static_cast<int>(GameTime());
}

// Meant for the end of a run. The saved total then includes this run's GameTime(), which
// CalculatePlaytime would add again.
void FraudPreventionHelper::SavePlaytime() {
    Prefs().SetInt(PlayTimeKey, CalculatePlaytime());
}

}  // namespace dizava
