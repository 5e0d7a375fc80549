/*
 * Follows the promoted games from the text list to the card on the screen. The PromotionList tests
 * call the parser and the language lookups directly, without a game. The Promotion tests mostly
 * serve a list and videos, launch the game and look at the card, the log, the recorded analytics
 * or the data folder. A list is a line with a count, then three lines for each game: its name, its
 * id and its video file.
 */
#include "base/languages.hpp"
#include "engine/video_player.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "platform/standin/recorded_analytics.hpp"
#include "services/advert_test.hpp"
#include "services/cross_promo.hpp"
#include "services/promotion_list.hpp"

namespace dizava {
namespace {

TEST(PromotionList, GivesTheWholeEntriesThereAre) {
    // Two whole entries and the start of a third that lacks its video line. The three kinds of
    // line ending and a blank line are mixed in, and none of them may shift the groups of three.
    const std::string two = "A\r\na\r\na.ogv\n\nB\rb\rb.ogv\nC\nc";
    // The count is an upper limit: 1 gives one of the two entries, 2147483647 gives the two there
    // are, and -1 does not limit. A byte order mark before the digit is skipped, and an empty text
    // is an empty list, not an error.
    const std::pair<std::string, size_t> cases[] = {{"2\n" + two, 2},
                                                    {"1\n" + two, 1},
                                                    {"2147483647\n" + two, 2},
                                                    {"-1\n" + two, 2},
                                                    {"\uFEFF2\n" + two, 2},
                                                    {"0\n" + two, 0},
                                                    {"3", 0},
                                                    {"", 0}};
    for (const auto& [text, count] : cases) EXPECT_EQ(ParsePromotionList(text).value().size(), count) << text;
    EXPECT_EQ(ParsePromotionList("2\n" + two)->back(), (PromotedGame{"B", "b", "b.ogv"}));
    // The first line here is "A" and not a count, so the text is no list at all, which differs
    // from a list without games.
    EXPECT_EQ(ParsePromotionList(two), std::nullopt);
}

TEST(PromotionList, IsChosenByTheLanguageAndTheLabelByItsScript) {
    // Simplified and traditional Chinese are languages of their own, with labels and no list.
    const struct {
        const char* locale;
        std::string_view list, label;
    } cases[] = {{"tr_TR.UTF-8", "TR", "OYNA"}, {"zh_CN.UTF-8", "", "开始"},    {"zh_SG", "", "开始"},
                 {"zh_TW.UTF-8", "", "開始"},   {"zh_HK@stroke", "", "開始"},   {"zh", "CN", "PLAY"},
                 {"sv_SE", "", "PLAY"},         {"ja_JP.eucJP", "JP", "プレイ"}};
    for (const auto& step : cases) {
        // Both lookups take the language and not the locale, so an encoding such as .eucJP or a
        // modifier such as @stroke must be gone by here.
        const std::string language = LanguageOfLocale(step.locale);
        EXPECT_EQ(PromotionLanguageId(language), step.list) << step.locale;
        EXPECT_EQ(PromotionPlayLabel(language), step.label) << step.locale;
    }
    EXPECT_EQ(LanguageOfLocale("C"), "");
    EXPECT_EQ(LanguageOfLocale("POSIX"), "");
}

TEST(PromotionList, SkipsVideosThatCouldLandOnAnotherFile) {
    // The last name holds a zero byte, and the length 14 (9 + 1 + 4) keeps what follows it. As a
    // string it ends in .ogv, but a C file call would stop at the zero and open device-id.
    for (const std::string& name :
         std::vector<std::string>{"../x.ogv", "/tmp/x.ogv", "a\\x.ogv", "..", " ", ".ogv", "preferences.json",
                                  "device-id", "istanbul1.jpg", std::string("device-id\0.ogv", 14)}) {
        // Only the refused entry is dropped; the one after it must still come through.
        EXPECT_THAT(ParsePromotionList("2\nA\na\n" + name + "\nB\nb\nb.ogv").value(),
                    testing::ElementsAre(PromotedGame{"B", "b", "b.ogv"}))
            << name;
    }
}

class Promotion : public AdvertTest {
protected:
    static VideoPlayer& PlayerIn(const Ref<Node>& slot) { return *slot->GetInChildren<VideoPlayer>(); }
    static std::string Clip() { return ReadFile(AssetsFolder() / "Videos/sample.ogv").value(); }
};

TEST_F(Promotion, TheCardPlaysOnlyWhileItIsOnTheScreen) {
    options.settings.Set("promotion_list_name=own");
    // The tag in the name has to show as plain text. The & and = in the id have to be escaped in
    // the store address, or they would start another parameter.
    Serve("promo/own.txt", "1\n<b>Oyun\ncom.x&y=1\nsample.ogv");
    Serve("remote/config.json", R"({"show_crosspromo_levelend": true})");
    LaunchAfter(2).WaitForText("<b>Oyun");
    game->Wait(1);
    const VideoPlayer& player = PlayerIn(GameManager::instance->CrossPromoOnMainScreen);
    // Nothing is drawn here: the clip moves on in the frames' updates.
    const PicturePtr before = player.CurrentFrame();
    ASSERT_NE(before, nullptr);
    game->Wait(1);
    EXPECT_FALSE(player.CurrentFrame()->pixels == before->pixels);
    game->Tap("playButton");
    EXPECT_EQ(log.Count("?id=com.x%26y%3D1"), 1);

    const VideoPlayer& onFinish = PlayerIn(LevelManager::instance->CrossPromoOnFinishScreen);
    // The finish screen shows its card after every second level: not after the first one solved
    // here, but after the next. The main screen's player must stand still both times.
    for (const bool evenLevel : {false, true}) {
        Play().SolveLevel();
        game->WaitForButton("nextButton");
        game->Wait(1);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(onFinish.IsPlaying(), evenLevel);
    }
    // One show comes from the main screen and one from the finish screen; the level without a card
    // adds none.
    EXPECT_EQ(Service<RecordedAnalytics>().Count("crosspromo_show"), 2);
    EXPECT_EQ(Service<RecordedAnalytics>().Count("crosspromo_click"), 1);
}

TEST_F(Promotion, GamesTakeTurnsAndThoseWithoutAGoodVideoStayHidden) {
    options.settings.Set("promotion_list_name=plain");
    Serve("promo/plain.txt", "3\nGood\na\nkept.ogv\nMissing\nb\nmissing.ogv\nBroken\nc\nbroken.ogv");
    // The same name is served and already on the disk. The file on the disk must win, since the
    // served bytes are no video and would leave the card hidden.
    Serve("promo/kept.ogv", "would replace it");
    Serve("promo/broken.ogv", Clip().substr(0, 200));
    WriteFileAtomically(folder.Path() / "kept.ogv", Clip());
    LaunchAfter(2);
    // Each visit to the main screen takes the next of the three games, so the fourth visit repeats
    // the first. Only the game with the kept clip can be shown, and its turn is the third; in the
    // other turns the card stays hidden instead of skipping ahead.
    for (const bool shown : {false, false, true, false}) {
        game->Wait(2);
        EXPECT_EQ(game->CanTap("playButton"), shown);
        Play().ReachLevel();
        game->Back();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing.ogv"));
}

TEST_F(Promotion, KeepsOnlyTheListedVideosWithinTheBudget) {
    const std::filesystem::path data = folder.Path();
    const auto make = [](const std::filesystem::path& file, size_t size) {
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, "");
        // Sets the length without the test having to write that many bytes; the file must exist
        // first, hence the empty write.
        std::filesystem::resize_file(file, size);
    };
    // The eight games first listed, and what each leaves in the data folder.
    const size_t tooLarge = CrossPromoController::LargestVideo + 1;
    // Four files of 15 MiB make 60 MiB and stay; the fifth would make 75 and goes. The small clip
    // after it still fits, so a game over the budget must not end the walk through the list.
    const struct {
        std::string video;
        size_t planted, served;
        bool kept;
    } games[] = {{"big.ogv", tooLarge, 0, false}, {"huge.ogv", 0, tooLarge, false},
                 {"a.ogv", 15 << 20, 0, true},    {"b.ogv", 15 << 20, 0, true},
                 {"c.ogv", 15 << 20, 0, true},    {"d.ogv", 15 << 20, 0, true},
                 {"e.ogv", 15 << 20, 0, false},  // past the budget of all
                 {"clip.ogv", 0, 0, true}};
    // The list holds nine games as it says, but just the first eight count, so the planted
    // ninth.ogv has to be removed.
    std::string list = "9";
    for (const auto& game : games) {
        list += "\nGame\nx\n" + game.video;
        if (game.planted) make(data / game.video, game.planted);
        if (game.served) make(data / "server/content/promo" / game.video, game.served);
    }
    Serve("promo/clip.ogv", Clip());
    list += "\nNinth\nx\nninth.ogv";
    // Left from earlier runs: a video past the eighth game, one no longer listed and two
    // unfinished downloads, all to be removed. The text file is no video and has to stay.
    for (const char* left : {"ninth.ogv", "earlier.ogv", "clip.ogv.tmp", "huge.ogv.tmp", "notes.txt"})
        make(data / left, 10);
    Serve("promo/many.txt", list);
    options.settings.Set("promotion_list_name=many");
    LaunchAfter(2).Wait(5);

    std::set<std::string> videos, kept;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".ogv") || name.ends_with(".tmp")) videos.insert(name);
    }
    for (const auto& game : games)
        if (game.kept) kept.insert(game.video);
    EXPECT_EQ(videos, kept);
    EXPECT_EQ(ReadFile(data / "clip.ogv"), Clip());
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
}

TEST_F(Promotion, AMissingListIsRetriedTenTimes) {
    options.settings.Set("promotion_list_name=absent");
    LaunchAfter(2).Wait(8);
    // The first try and its ten repeats must all fit in the 8 seconds waited, with no eleventh
    // repeat.
    EXPECT_EQ(log.Count(".txt : "), 1 + 10);
}

TEST_F(Promotion, ADamagedVideoPlaysAsFarAsItGoes) {
    Launch();
    const std::string clip = Clip(), file = folder.Path() / "damaged.ogv";
    std::string scratched = clip;
    // An XOR with a value other than zero is certain to change the byte, whatever the clip holds
    // there.
    scratched[clip.size() / 2] ^= 0x55;
    for (const std::string& bytes : {clip.substr(0, clip.size() / 2), scratched}) {
        WriteFileAtomically(file, bytes);
        const auto video = Service<Videos>().Open(file);
        ASSERT_TRUE(video);
        // Asks for one frame more than there are: the video must still give a picture of full
        // size, neither null nor an exception.
        EXPECT_EQ(video->Advance(video->FrameCount() + 1)->size, (Vec2{480, 272}));
    }
}

}  // namespace
}  // namespace dizava
