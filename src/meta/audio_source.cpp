/*
 * Drives one platform voice and adds a delayed start and a memory of being paused; Play and Stop
 * both clear these two.
 */
#include "meta/audio_source.hpp"

#include "platform/services.hpp"

namespace dizava {

AudioSource::AudioSource(Audio::Kind kind, std::string initialClip)
    : clip(std::move(initialClip)), voice_(Service<Audio>().MakeVoice(kind)) {}

void AudioSource::Play() {
    delayedStart_.Stop();
    paused_ = false;
    voice_->Play(clip, loop);
}

void AudioSource::PlayDelayed(float seconds) {
    delayedStart_.Stop();
    delayedStart_ = After(seconds, [this] { Play(); });
}

void AudioSource::Stop() {
    delayedStart_.Stop();
    paused_ = false;
    voice_->Stop();
}

void AudioSource::Pause() {
    // A silent voice is not marked as paused, so a later Resume plays the clip from the start.
    if (!IsPlaying()) return;
    paused_ = true;
    voice_->Pause();
}

void AudioSource::Resume() {
    if (std::exchange(paused_, false)) return voice_->Resume();
    if (!IsPlaying()) Play();
}

}  // namespace dizava
