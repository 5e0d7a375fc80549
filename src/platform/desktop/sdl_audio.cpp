/*
 * Plays clips through a mixer whose orders run on a worker thread. Voices send their orders
 * through SdlAudio, which queues them in sequence and opens the mixer before the first. Whether a
 * voice plays is asked of the mixer directly, and a token queued behind each start bridges the
 * time until the worker gets there.
 */
#include "platform/desktop/sdl_audio.hpp"

#include <utility>

#include "base/worker.hpp"
#include "platform/desktop/mixer.hpp"
#include "platform/resources.hpp"

namespace dizava {
namespace {

using sdl::Mixer;

/// Opening the device and decoding clips are slow, so every order is carried out on a thread of its own.
class SdlAudio final : public Audio {
public:
    ~SdlAudio() override {
        // Without this test, closing an unused SdlAudio would open the mixer first.
        if (opened_) Order(&Mixer::Close);
    }

    std::unique_ptr<Voice> MakeVoice(Kind kind) override;
    bool HasClip(std::string_view clip) const override { return FindResource(clip, ".ogg").has_value(); }
    void Suspend(bool suspended) override { Order(&Mixer::Suspend, suspended); }

    template <class Method, class... Args>
    void Order(Method method, Args... args) {
        // The flag is set before the inner call, so that one does not open again: a first
        // SetVolume queues Open, then SetVolume.
        if (!std::exchange(opened_, true)) Order(&Mixer::Open);
        // The arguments are copied, since the action runs after the caller has moved on.
        Then([=, this] { (mixer_.*method)(args...); });
    }
    /// Runs `action` after the orders given so far.
    void Then(std::function<void()> action) { worker_.Post(std::move(action)); }
    bool IsPlaying(Mixer::VoiceId voice) const { return mixer_.IsPlaying(voice); }

private:
    bool opened_ = false;
    Mixer::VoiceId lastVoice_ = 0;
    Mixer mixer_;
    // Declared after the mixer and so destroyed before it, because queued actions use the mixer.
    Worker worker_{SDL_TLSCleanup};
};

class SdlVoice final : public Voice {
public:
    SdlVoice(SdlAudio& audio, Audio::Kind kind, Mixer::VoiceId id) : audio_(audio), kind_(kind), id_(id) {}
    ~SdlVoice() override { audio_.Order(&Mixer::Forget, id_); }

    void Play(std::string_view clip, bool loop) override {
        // Precedes the search for the clip, so a missing one still silences the old sound.
        audio_.Order(&Mixer::Stop, id_, false);
        looping_ = Start(clip, loop, false) && loop;
    }
    void PlayOneShot(std::string_view clip) override { Start(clip, false, true); }
    void Stop() override {
        looping_ = false;
        // Otherwise IsPlaying would stay true until the worker reached the token.
        starting_.reset();
        audio_.Order(&Mixer::Stop, id_, true);
    }
    void Pause() override { SetPaused(true); }
    void Resume() override { SetPaused(false); }
    bool IsPlaying() const override {
        // A loop counts as playing until Stop or another Play, whatever the mixer says.
        return !paused_ && (looping_ || !starting_.expired() || audio_.IsPlaying(id_));
    }
    void SetVolume(float volume) override { audio_.Order(&Mixer::SetVolume, id_, volume); }

private:
    bool Start(std::string_view clip, bool loop, bool oneShot) {
        const auto file = FindResource(clip, ".ogg");
        if (!file) return false;
        // A one-shot leaves a paused voice paused.
        if (!oneShot) SetPaused(false);
        if (kind_ == Audio::Kind::Music && !oneShot) {
            audio_.Order(&Mixer::PlayMusic, id_, *file, loop);
        } else {
            audio_.Order(&Mixer::PlayEffect, id_, *file, loop, oneShot);
        }
        const auto token = std::make_shared<bool>();
        starting_ = token;
        // The queued action holds the last reference once Start returns, so starting_ expires when
        // the worker is done with it. The bool's value is not used.
        audio_.Then([token] {});
        return true;
    }

    void SetPaused(bool paused) {
        if (std::exchange(paused_, paused) != paused) audio_.Order(&Mixer::SetPaused, id_, paused);
    }

    SdlAudio& audio_;
    Audio::Kind kind_;
    Mixer::VoiceId id_;
    bool looping_ = false;
    bool paused_ = false;
    /// Lives until the mixer has started the last clip ordered.
    std::weak_ptr<bool> starting_;
};

std::unique_ptr<Voice> SdlAudio::MakeVoice(Kind kind) {
    // Ids start at 1.
    return std::make_unique<SdlVoice>(*this, kind, ++lastVoice_);
}

}  // namespace

std::unique_ptr<Audio> OpenAudio() {
    return std::make_unique<SdlAudio>();
}

}  // namespace dizava
