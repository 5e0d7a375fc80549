#pragma once

#include <memory>
#include <string_view>

namespace dizava {

/// A player of clips with a volume of its own. Clips are resource paths without their ending ("Sounds/pop");
/// one that does not exist plays nothing. Destroying a voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// Replaces what the last Play started.
    virtual void Play(std::string_view clip, bool loop) = 0;
    /// Plays over whatever is playing.
    virtual void PlayOneShot(std::string_view clip) = 0;
    /// Stops the one-shots too.
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPlaying() const = 0;
    /// From 0 to 1; applies to what is playing as well.
    virtual void SetVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Effects are held in memory; music is streamed, one track at a time.
    enum class Kind { Effects, Music };
    virtual std::unique_ptr<Voice> MakeVoice(Kind kind) = 0;
    virtual bool HasClip(std::string_view clip) const = 0;
    /// Holds all sound while the game is in the background.
    virtual void Suspend(bool suspended) = 0;
};

}  // namespace dizava
