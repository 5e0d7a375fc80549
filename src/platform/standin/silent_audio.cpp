/*
 * Replaces sound output with voice states and a list of played clips. Music voices share one state
 * in SilentAudio, while other voices keep their own. Play sets the state and then goes through
 * PlayOneShot, which lists only clips that HasClip finds.
 */
#include "platform/standin/silent_audio.hpp"

#include <algorithm>

#include "platform/resources.hpp"

namespace dizava {
namespace {

constexpr int remembered = 1000;

class SilentVoice final : public Voice {
public:
    SilentVoice(SilentAudio& audio, Audio::Kind kind)
        : audio_(audio), state_(kind == Audio::Kind::Music ? audio.music : own_) {}
    ~SilentVoice() override { Stop(); }

    void Play(std::string_view clip, bool loop) override {
        // The whole state is replaced, which also clears a pause; playing stays false for a clip
        // that is not looped or not found.
        state_ = {.clip = std::string(clip), .playing = loop && audio_.HasClip(clip), .volume = volume_};
        PlayOneShot(clip);
    }
    void PlayOneShot(std::string_view clip) override {
        if (!audio_.HasClip(clip)) return;
        auto& played = audio_.played;
        // At 2000 entries the oldest 1000 go in one step, which leaves 1001 after the push and
        // keeps trimming rare.
        if (played.size() >= 2 * remembered) played.erase(played.begin(), played.begin() + remembered);
        played.push_back({std::string(clip), volume_});
    }
    void Stop() override { state_.playing = state_.paused = false; }
    void Pause() override {
        // Swapping moves the one set flag across, so pausing a voice that is not playing changes
        // nothing.
        if (state_.playing) std::swap(state_.playing, state_.paused);
    }
    void Resume() override {
        if (state_.paused) std::swap(state_.playing, state_.paused);
    }
    bool IsPlaying() const override { return state_.playing; }
    void SetVolume(float volume) override { state_.volume = volume_ = volume; }

private:
    SilentAudio& audio_;
    SilentAudio::VoiceState own_;
    SilentAudio::VoiceState& state_;
    float volume_ = 1;
};

}  // namespace

std::unique_ptr<Voice> SilentAudio::MakeVoice(Kind kind) {
    return std::make_unique<SilentVoice>(*this, kind);
}

bool SilentAudio::HasClip(std::string_view clip) const {
    return FindResource(clip, ".ogg").has_value();
}

int SilentAudio::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Played::clip));
}

}  // namespace dizava
