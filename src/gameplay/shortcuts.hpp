#pragma once

#include "gameplay/game_manager.hpp"
#include "meta/sound_manager.hpp"
#include "platform/analytics.hpp"
#include "progress/game_data_controller.hpp"

/// The controllers that nearly every screen calls.
namespace dizava {

inline GameDataController& Progress() {
    return *GameDataController::instance;
}

inline SoundManager& Sounds() {
    return *SoundManager::instance;
}

inline GameManager& ScreenManager() {
    return *GameManager::instance;
}

/// Sends an analytics event under exactly this name. A failure is logged and holds nothing up.
inline void LogEvent(const std::string& name, const EventParameters& parameters = {}) {
    try {
        Service<Analytics>().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        LogError("The event {} was not sent: {}", name, error.what());
    }
}

}  // namespace dizava
