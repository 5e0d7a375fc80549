#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace dizava::sdl {

/// The sound device and what each voice plays on it. One thread makes all calls but IsPlaying.
class Mixer {
public:
    using VoiceId = int;

    /// Without a device, everything that follows does nothing.
    void Open();
    void Close();

    void PlayEffect(VoiceId voice, const std::string& file, bool loop, bool oneShot);
    void PlayMusic(VoiceId voice, const std::string& file, bool loop);
    void Stop(VoiceId voice, bool oneShotsToo);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void Suspend(bool suspended);
    /// Stops a voice and drops its volume and pause.
    void Forget(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

private:
    static constexpr int channelCount = 32;

    struct Channel {
        std::atomic<VoiceId> voice = 0;
        bool oneShot = false;
    };
    struct VoiceState {
        int volume = MIX_MAX_VOLUME;
        bool paused = false;
    };

    Mix_Chunk* Effect(const std::string& file);
    void ApplyVoiceStates();

    bool open_ = false;
    bool suspended_ = false;
    std::array<Channel, channelCount> channels_;
    std::map<VoiceId, VoiceState> voices_;
    std::map<std::string, Mix_Chunk*> effects_;
    Mix_Music* music_ = nullptr;
    std::atomic<VoiceId> musicVoice_ = 0;
};

}  // namespace dizava::sdl
