/*
 * Drives the sound manager on a bare stage and reads what was played from a recording audio
 * device. OpenLevel selects a level in the game data and asks for its music, creating the data on
 * first use. Several tests clear the list of played clips first, so an empty list afterwards
 * proves that no track was started anew.
 */
#include "engine/stage.hpp"
#include "meta/sound_manager.hpp"
#include "platform/preferences.hpp"
#include "progress/game_data_controller.hpp"

namespace dizava {
namespace {

using SoundTest = Stage;

SoundManager& Sound() {
    return *SoundManager::instance;
}

void OpenLevel(int index) {
    if (!GameDataController::instance) SceneRoot().AddChild("Store").Add<GameDataController>();
    GameDataController::instance->setCurrentPuzzleIndex(index);
    Sound().PlayGamePlayBG();
}

TEST_F(SoundTest, VolumesStartAtTheirDefaultsAndSurviveARestart) {
    EXPECT_EQ(Prefs().GetFloat("bgMusic"), 0.3f);
    EXPECT_EQ(game->audio.played.at(0).clip, "Sounds/bgmusic");
    EXPECT_EQ(game->audio.played.at(0).volume, 0.3f);
    Sound().soundVolumeValue = 0.5f;
    Sound().setSoundEffectsVolume();
    // Setting the stage up again stands for a restart: the manager is new and the volume has to
    // come from the preferences.
    SetUp();
    Sound().PlayButtonClick();
    EXPECT_EQ(game->audio.played.back().volume, 0.5f);
}

TEST_F(SoundTest, EveryCityHasATrackThatPlaysOnFromLevelToLevel) {
    // Creates the game data, whose level count the loop reads.
    OpenLevel(0);
    for (int first = 0; first < GameDataController::instance->LevelCount(); first += levelsPerCity) {
        OpenLevel(first);
        EXPECT_TRUE(game->audio.music.playing && !Sound().bgclip.empty()) << first;
        // With the list cleared, a second level of the same city that restarted its track would
        // show up.
        game->audio.played.clear();
        OpenLevel(first + 1);
        EXPECT_TRUE(game->audio.played.empty());
    }
    Sound().PlayGameMenuBG();
    Sound().PlayGameMenuBG();
    EXPECT_EQ(game->audio.TimesPlayed("Sounds/bgmusic"), 1);
}

TEST_F(SoundTest, MusicGoesOnAfterAnAdvertUnlessItIsMuted) {
    OpenLevel(0);
    game->audio.played.clear();
    // Muted first, then audible: the music has to stay silent after the first pause and come back
    // after the second, from the same track.
    for (const float volume : {0.f, 0.3f}) {
        Sound().PauseBgMusic();
        Sound().musicVolumeValue = volume;
        Sound().PlayBgMusic();
        EXPECT_EQ(Sound().IsBgMusicPlaying(), volume > 0);
    }
    EXPECT_TRUE(game->audio.played.empty());
}

TEST_F(SoundTest, EachNamedEffectExistsAndDelayedOnesWait) {
    game->audio.played.clear();
    for (const auto effect :
         {&SoundManager::PicupLetter, &SoundManager::ReleaseLetter, &SoundManager::CorrectWord,
          &SoundManager::WrongWord, &SoundManager::CorrectWordButFound, &SoundManager::PlayWordsGoToPuzzle}) {
        (Sound().*effect)();
        game->Wait(0.3);
    }
    Sound().PlayIncreaseCoin(1);
    Sound().PlaySoundFx("missing");
    // Six effects from the list and the coin sound make seven. The missing name adds nothing and
    // does no harm.
    EXPECT_EQ(game->audio.played.size(), 7u);

    Sound().PlayIncreasePoint(0.5f);
    Sound().PlaySoundFx("pop", 1, true);
    // The delays are 0.5 and 1 second. At 0.9 only click5 has played, and at 1.1 pop follows.
    game->Wait(0.9);
    EXPECT_FALSE(Sound().soundEffectsAudioSource->IsPlaying());
    EXPECT_EQ(game->audio.played.back().clip, "Sounds/click5");
    game->Wait(0.2);
    EXPECT_EQ(game->audio.played.back().clip, "Sounds/pop");
}

}  // namespace
}  // namespace dizava
