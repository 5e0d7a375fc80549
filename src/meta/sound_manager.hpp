#pragma once

#include <string>

#include "meta/audio_source.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// Plays every sound of the game, and keeps the two volumes. Effects are named as in "Sounds/".
class SoundManager final : public PersistentSingleton<SoundManager> {
public:
    /// From 0 to 1. Whoever changes one calls its setter.
    float musicVolumeValue = 0.3f;
    float soundVolumeValue = 1;
    Wired<Ref<AudioSource>> bgmusicAudioSource{"bgmusicAudioSource"};
    Wired<Ref<AudioSource>> soundEffectsAudioSource{"soundEffectsAudioSource"};
    Wired<Ref<AudioSource>> buttonClickAudioSource{"buttonClickAudioSource"};
    Wired<Ref<AudioSource>> coinAudioSource{"coinAudioSource"};
    std::string collectLetter = "collectLetter";
    std::string releaseLetter = "releaseLetter";
    std::string correctWord = "correctWord";
    std::string correctWordButFound = "correctWordButFound";
    std::string wrongWord = "wrongWord";
    std::string wordsGotoPuzzle = "wordsGotoPuzzle";
    /// The current track: "bgmusic" for the menus, a city's track key, or empty for none.
    std::string bgclip;

    /// Over whatever is playing.
    void PlaySoundFx(const std::string& fxname);
    /// Takes the place of an effect that is still waiting for its delay.
    void PlaySoundFx(const std::string& fxname, float delaytime);
    /// Any number of these may wait at once; the flag only selects this form.
    void PlaySoundFx(const std::string& fxname, float delaytime, bool cr);
    void StopSoundFx() { soundEffectsAudioSource->Stop(); }

    void PlayButtonClick() { buttonClickAudioSource->Play(); }
    void PlayIncreaseCoin() { coinAudioSource->Play(); }
    void PlayIncreaseCoin(float duration);
    void StopIncreaseCoin() { coinAudioSource->Stop(); }
    void PlayIncreasePoint(float duration);
    void StopIncreasePoint();

    void PicupLetter() { PlaySoundFx(collectLetter); }
    void ReleaseLetter() { PlaySoundFx(releaseLetter); }
    void CorrectWord() { PlaySoundFx(correctWord); }
    void WrongWord() { PlaySoundFx(wrongWord); }
    void CorrectWordButFound() { PlaySoundFx(correctWordButFound, 0.25f); }
    void PlayWordsGoToPuzzle() { PlaySoundFx(wordsGotoPuzzle, 0.25f); }
    void PlayMove() { PlaySoundFx("moveword"); }

    void PlaySplash();
    /// Switches to the track of the current level's city, unless that is playing.
    void PlayGamePlayBG();
    void PlayGameMenuBG();
    void PauseBgMusic() { bgmusicAudioSource->Pause(); }
    void PlayBgMusic();
    void StopBgMusic() { bgmusicAudioSource->Stop(); }
    bool IsBgMusicPlaying() const { return bgmusicAudioSource->IsPlaying(); }

    void setBgMusicVolume();
    void setSoundEffectsVolume();
    void InitSoundAndMusic();

    void Start() override { InitSoundAndMusic(); }
    /// The volumes are set before the splash plays anything.
    int StartOrder() const override { return -50; }
    void Awake() override;

private:
    void SwitchTrack(const std::string& name, const std::string& clip);
};

}  // namespace dizava
