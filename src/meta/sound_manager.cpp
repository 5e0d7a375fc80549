/*
 * Plays music through one audio source and effects through three more, which Awake creates, so the
 * other methods need it to have run. bgclip names the current track and decides whether a change
 * of scene restarts the music; it is empty after a switch to a clip that does not exist. The
 * volume setters apply a value and store it in one step. General effects share a single source, so
 * its clip and loop settings carry over from one sound to the next.
 */
#include "meta/sound_manager.hpp"

#include <algorithm>

#include "platform/preferences.hpp"
#include "progress/game_data_controller.hpp"

namespace dizava {
namespace {

constexpr const char* menuTrack = "bgmusic";
constexpr const char* menuClip = "Sounds/bgmusic";
constexpr const char* musicVolumeKey = "bgMusic";
constexpr const char* effectsVolumeKey = "soundEffects";

/// Cities that borrow another's track.
constexpr std::pair<std::string_view, const char*> borrowedTracks[] = {
    {"BUDAPEST", "PRAGUE"},
    {"MEXICOCITY", "HAVANA"},
    {"HONOLULU", "BALI"},
    {"PORTO", "BUENOS"},
    {"NEW YORK", "SAN FRANCISCO"},
    {"TORONTO", "SAN FRANCISCO"},
    {"LOS ANGELES", "SAN FRANCISCO"},
    {"MALDIVES", "BANGKOK"},
    {"WASHINGTON", "LONDON"},
    {"DUBAI", "GIZA"},
    {"ISFAHAN", "GIZA"},
    {"SEOUL", "TOKYO"},
    {"TAIPEI", "TOKYO"},
    {"VIENNA", "MUNICH"},
    {"ZURICH", "MUNICH"},
    {"BRUGES", "AMSTERDAM"},
    {"DUBROVNIK", "EDINBURGH"},
};

// Looks up one step and compares exactly: PORTO gives BUENOS, and a city outside the table gives
// its own name.
std::string TrackOf(const std::string& city) {
    for (const auto& [borrower, track] : borrowedTracks) {
        if (borrower == city) return track;
    }
    return city;
}

std::string Clip(const std::string& name) {
    return "Sounds/" + name;
}

}  // namespace

void SoundManager::Awake() {
    PersistentSingleton::Awake();
    // An instance that did not survive the base class's Awake must not add sources of its own.
    if (!IsAlive()) return;
    // Must name the clip that the music source gets in the next line, since PlayGamePlayBG and
    // PlayGameMenuBG decide by this name.
    bgclip = menuTrack;
    bgmusicAudioSource = node.Add<AudioSource>(Audio::Kind::Music, menuClip);
    soundEffectsAudioSource = node.Add<AudioSource>(Audio::Kind::Effects);
    buttonClickAudioSource = node.Add<AudioSource>(Audio::Kind::Effects, Clip("buttonClick"));
    coinAudioSource = node.Add<AudioSource>(Audio::Kind::Effects, Clip("coinCount"));
}

void SoundManager::InitSoundAndMusic() {
    // Values outside the range are pulled back, so a stored 1.7 becomes 1. The setters below write
    // the result, which also stores the defaults at a first start.
    musicVolumeValue = std::clamp(Prefs().GetFloat(musicVolumeKey, 0.3f), 0.f, 1.f);
    soundVolumeValue = std::clamp(Prefs().GetFloat(effectsVolumeKey, 1), 0.f, 1.f);
    setSoundEffectsVolume();
    setBgMusicVolume();
}

void SoundManager::setBgMusicVolume() {
    bgmusicAudioSource->SetVolume(musicVolumeValue);
    Prefs().SetFloat(musicVolumeKey, musicVolumeValue);
}

void SoundManager::setSoundEffectsVolume() {
    for (const auto& source : {soundEffectsAudioSource, buttonClickAudioSource, coinAudioSource})
        source->SetVolume(soundVolumeValue);
    Prefs().SetFloat(effectsVolumeKey, soundVolumeValue);
}

void SoundManager::PlaySoundFx(const std::string& fxname) {
    // Hands the clip over in the call instead of setting it on the source, as the delayed versions
    // do.
    soundEffectsAudioSource->PlayOneShot(Clip(fxname));
}

void SoundManager::PlaySoundFx(const std::string& fxname, float delaytime) {
    soundEffectsAudioSource->clip = Clip(fxname);
    soundEffectsAudioSource->PlayDelayed(delaytime);
}

// The unnamed bool merely selects this overload. Here the source keeps its present clip until the
// delay is over, while the version above replaces it at once.
void SoundManager::PlaySoundFx(const std::string& fxname, float delaytime, bool) {
    After(delaytime, [this, fxname] {
        soundEffectsAudioSource->clip = Clip(fxname);
        soundEffectsAudioSource->Play();
    });
}

void SoundManager::PlayIncreaseCoin(float duration) {
    PlayIncreaseCoin();
    After(duration, [this] { StopIncreaseCoin(); });
}

void SoundManager::PlayIncreasePoint(float duration) {
    soundEffectsAudioSource->clip = "Sounds/click5";
    soundEffectsAudioSource->loop = true;
    soundEffectsAudioSource->Play();
    After(duration, [this] { StopIncreasePoint(); });
}

void SoundManager::StopIncreasePoint() {
    // The source is shared with other effects; left looping, it would repeat the next clip played
    // on it.
    soundEffectsAudioSource->loop = false;
    StopSoundFx();
}

// Leaves bgclip untouched, so the name and the clip on the source can differ afterwards.
void SoundManager::PlaySplash() {
    bgmusicAudioSource->clip = menuClip;
    bgmusicAudioSource->loop = false;
    bgmusicAudioSource->Play();
}

void SoundManager::PlayGamePlayBG() {
    const std::string track = TrackOf(GameDataController::instance->getCurrentPuzzle().puzzleUpperLevel);
    const std::string clip = "Sounds/bgmusics/" + track;
    // The menu music ends here even if the city turns out to have no clip.
    if (bgclip == menuTrack) StopBgMusic();
    bgmusicAudioSource->loop = true;
    // After a reload, the splash has taken the source from a track that is still the current one.
    if (bgclip != track || bgmusicAudioSource->clip != clip) SwitchTrack(track, clip);
}

void SoundManager::PlayGameMenuBG() {
    if (bgclip.empty() || bgclip == menuTrack) return;
    StopBgMusic();
    // The menu track plays once, unlike a city's track, which loops.
    bgmusicAudioSource->loop = false;
    SwitchTrack(menuTrack, menuClip);
}

void SoundManager::PlayBgMusic() {
    // Muted music is not resumed.
    if (musicVolumeValue > 0) bgmusicAudioSource->Resume();
}

void SoundManager::SwitchTrack(const std::string& name, const std::string& clip) {
    // Without the clip the source is left as it is. The empty name differs from a city's track, so
    // the next PlayGamePlayBG tries again.
    if (!Service<Audio>().HasClip(clip)) return bgclip.clear();
    bgclip = name;
    bgmusicAudioSource->clip = clip;
    bgmusicAudioSource->Play();
}

}  // namespace dizava
