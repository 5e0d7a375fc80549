#pragma once

#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace dizava {

/// Plays nothing and remembers what it was asked to play. Only a looped clip lasts. Outlives its voices.
class SilentAudio final : public Audio {
public:
    struct Played {
        std::string clip;
        float volume = 1;
    };
    struct VoiceState {
        std::string clip;
        bool playing = false;
        bool paused = false;
        float volume = 1;
    };

    std::unique_ptr<Voice> MakeVoice(Kind kind) override;
    bool HasClip(std::string_view clip) const override;
    void Suspend(bool value) override { suspended = value; }

    int TimesPlayed(std::string_view clip) const;

    /// Oldest first; only the latest thousand or so are kept.
    std::vector<Played> played;
    VoiceState music;
    bool suspended = false;
};

}  // namespace dizava
