#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/settings.hpp"

namespace dizava {

class Audio;
class Clock;
class Display;

struct GameOptions {
    std::filesystem::path dataFolder;
    Settings settings;
    uint64_t seed = 0;
    /// Nobody is at the desktop: links are not opened and the keyring is left alone.
    bool unattended = false;
};

/// What differs between a real window and a scripted run.
struct Host {
    Display& display;
    Clock& clock;
    Audio& audio;
};

/// Everything that Service<Kind>() answers with, for as long as this lives.
class PlatformServices {
public:
    /// Throws with a message for the player when the data folder cannot be used.
    PlatformServices(const GameOptions& options, const Host& host);
    ~PlatformServices();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace dizava
