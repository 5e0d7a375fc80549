// The readers of single texts.
#include "base/files.hpp"
#include "base/text.hpp"
#include "engine/stage.hpp"
#include "engine/text.hpp"
#include "fuzz/mutator.hpp"
#include "gameplay/records/level_files.hpp"
#include "scenes/team_widgets.hpp"
#include "services/promotion_list.hpp"
#include "teams/team_badge.hpp"

namespace dizava {
namespace {

// Turns a refusal into an empty result. Only exceptions derived from std::exception count as one;
// others would still fail the test.
std::optional<Puzzle> TryParse(const std::string& text) {
    try {
        return ParsePuzzle(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(Fuzz, ALevelRecordIsRefusedOrSurvivesBeingWritten) {
    for (Mutator mutator; mutator.AnotherRound(1000);) {
        // The upper bound is exclusive, so this picks a level from 1 to 648.
        const auto file =
            LevelPath(AssetsFolder() / "GameData", std::to_string(mutator.random.Range(1, 649)));
        const std::string text = mutator.Mutate(ReadFile(file).value());
        const std::optional<Puzzle> level = TryParse(text);
        if (!level) continue;
        // Damaged text need not be written back as it was, but the level read from it must survive
        // writing and reading without loss.
        ASSERT_EQ(ParsePuzzle(SerializePuzzle(*level)), *level) << text;
        // A damaged record can parse and still have a faulty grid, so a positive score is demanded
        // just of those without a fault.
        if (GridFault(*level).empty()) ASSERT_GT(level->score(), 0) << text;
    }
}

TEST(Fuzz, APromotionListNamesNoFileOutsideItsFolder) {
    const std::string sample =
        "2\r\nBir Oyun\r\ncom.example.one\r\none.ogv\r\nİki\ncom.example.two\ntwo.mp4\n";
    for (Mutator mutator; mutator.AnotherRound(5000);) {
        const std::string text = mutator.MutateBytes(sample);
        // A refused list counts as empty. A name equal to its own last path component has no
        // folder in it. Going through c_str cuts the path at a null byte, so a name such as "a\0b"
        // fails the comparison too.
        for (const PromotedGame& game : ParsePromotionList(text).value_or(std::vector<PromotedGame>()))
            ASSERT_EQ(std::filesystem::path(game.videoFile.c_str()).filename(), game.videoFile) << text;
    }
}

using FuzzOnStage = Stage;

TEST_F(FuzzOnStage, RichTextIsLaidOutAndDrawn) {
    const std::string sample =
        "<b>Işık</b> <i>ve <color=#E54C5D>gölge</color></i><br><size=80%>küçük <size=40>iri</size></size>\n"
        "<link=\"terms\">koşullar</link> <sprite=5><sprite index=0> 12 altın";
    Text& label = SceneRoot().AddChild("Label").Add<Text>();
    for (Mutator mutator; mutator.AnotherRound(2000);) {
        Random& random = mutator.random;
        label.text = Markup(mutator.MutateBytes(sample));
        label.format = {.wrap = random.Chance(0.5f), .overflow = static_cast<Overflow>(random.Range(0, 3))};
        // The first factor is 0 one time in five, which gives an empty width or height its share
        // of rounds. Otherwise the sides reach up to 800 and 400.
        label.node.sizeDelta = {random.Range(0, 5) * random.Range(0.f, 200.f),
                                random.Range(0, 5) * random.Range(0.f, 100.f)};
        game->GetEngine().Draw();
        const Vec2 size = label.Layout().size;
        ASSERT_TRUE(std::isfinite(size.x) && std::isfinite(size.y)) << label.text;
        // Escaped markup must come back as plain text. The expected side goes through code points,
        // because the edits can leave invalid UTF-8 that is not kept byte for byte.
        ASSERT_EQ(StripMarkup(EscapeMarkup(label.text.str())), ToUtf8(ToCodePoints(label.text.str())));
        // Taken in about one round in a hundred, to try the full path to an image without slowing
        // the rest.
        if (random.Chance(0.01f)) game->Shot(folder / "shot.png");
    }
}

using FuzzInGame = GameTest;

TEST_F(FuzzInGame, AnyBadgeStringShowsABadge) {
    Launch();
    TeamBadge& badge = AddTeamBadge(SceneRoot(), "Badge", Centered({200, 200}));
    for (Mutator mutator; mutator.AnotherRound(2000);) {
        const std::string text = mutator.MutateBytes("3-1-5-2-7-10");
        ASSERT_NO_THROW(badge.Show(text)) << text;
        // Whatever the badge made of the damaged text, its own string must read back to the same
        // string.
        ASSERT_EQ(BadgeIndices::Parse(badge.ToString()).ToString(), badge.ToString()) << text;
    }
}

}  // namespace
}  // namespace dizava
