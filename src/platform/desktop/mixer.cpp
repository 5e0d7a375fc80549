#include "platform/desktop/mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.hpp"

namespace dizava::sdl {

void Mixer::Open() {
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) return LogInfo("Playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(channelCount);
}

void Mixer::Close() {
    if (std::exchange(open_, false)) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Effect(const std::string& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) entry->second = Mix_LoadWAV(file.c_str());
    if (isNew && !entry->second) LogWarning("Cannot play {}: {}", file, SDL_GetError());
    return entry->second;
}

void Mixer::PlayEffect(VoiceId voice, const std::string& file, bool loop, bool oneShot) {
    if (!open_ || (suspended_ && oneShot)) return;
    Mix_Chunk* effect = Effect(file);
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return;
    channels_[channel].voice = voice;
    channels_[channel].oneShot = oneShot;
    Mix_Volume(channel, voices_[voice].volume);
    Mix_PlayChannel(channel, effect, loop ? -1 : 0);
    ApplyVoiceStates();
}

void Mixer::PlayMusic(VoiceId voice, const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(music_, Mix_LoadMUS(file.c_str())));
    if (!music_) return LogWarning("Cannot play {}: {}", file, SDL_GetError());
    musicVoice_ = voice;
    Mix_VolumeMusic(voices_[voice].volume);
    Mix_PlayMusic(music_, loop ? -1 : 1);
    ApplyVoiceStates();
}

void Mixer::Stop(VoiceId voice, bool oneShotsToo) {
    for (int i = 0; i < channelCount; ++i) {
        if (channels_[i].voice != voice || (channels_[i].oneShot && !oneShotsToo)) continue;
        Mix_HaltChannel(i);
        channels_[i].voice = 0;
    }
    if (musicVoice_ != voice) return;
    Mix_HaltMusic();
    musicVoice_ = 0;
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    voices_[voice].paused = paused;
    ApplyVoiceStates();
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    voices_[voice].volume = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    ApplyVoiceStates();
}

void Mixer::Suspend(bool suspended) {
    suspended_ = suspended;
    ApplyVoiceStates();
}

void Mixer::Forget(VoiceId voice) {
    Stop(voice, true);
    voices_.erase(voice);
}

void Mixer::ApplyVoiceStates() {
    for (int i = 0; i < channelCount; ++i) {
        if (!channels_[i].voice) continue;
        const VoiceState& state = voices_[channels_[i].voice];
        Mix_Volume(i, state.volume);
        suspended_ || state.paused ? Mix_Pause(i) : Mix_Resume(i);
    }
    if (!musicVoice_) return;
    const VoiceState& state = voices_[musicVoice_];
    Mix_VolumeMusic(state.volume);
    suspended_ || state.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::IsPlaying(VoiceId voice) const {
    for (int i = 0; i < channelCount; ++i) {
        if (channels_[i].voice == voice && Mix_Playing(i)) return true;
    }
    return musicVoice_ == voice && Mix_PlayingMusic();
}

}  // namespace dizava::sdl
