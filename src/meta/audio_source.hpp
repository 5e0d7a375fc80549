#pragma once

#include <string>

#include "engine/component.hpp"
#include "platform/audio.hpp"

namespace dizava {

/// A voice with a clip of its own. Clips are resource paths such as "Sounds/pop".
class AudioSource final : public Component {
public:
    explicit AudioSource(Audio::Kind kind, std::string initialClip = {});

    /// Both take effect at the next Play.
    std::string clip;
    bool loop = false;

    /// From the start.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::string_view oneShot) { voice_->PlayOneShot(oneShot); }
    /// Also stops the one-shots and a delayed start.
    void Stop();
    void Pause();
    /// Goes on from where it was paused; plays from the start when it had stopped.
    void Resume();
    bool IsPlaying() const { return voice_->IsPlaying(); }
    void SetVolume(float volume) { voice_->SetVolume(volume); }

private:
    std::unique_ptr<Voice> voice_;
    SequenceHandle delayedStart_;
    bool paused_ = false;
};

}  // namespace dizava
