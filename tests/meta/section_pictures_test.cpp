/*
 * Follows the section pictures from download to display, using the saved marks that tell which
 * pictures the game already has. The fixture marks all of them as present except two, so the tests
 * know exactly what is left to fetch. One test holds the network back, the other serves a broken
 * file.
 */
#include <fstream>

#include "engine/image.hpp"
#include "meta/meta_test.hpp"
#include "meta/section_background.hpp"

namespace dizava {
namespace {

class SectionPictures : public MetaTest {
protected:
    /// Starts a game that lacks only the first two pictures.
    void LaunchLackingTwo() {
        options.settings.Set("section_pictures_url=");
        LaunchAfter(3);
        // Marks are stored under the level's picture name. All are set first and two deleted
        // after, which leaves exactly two downloads to expect.
        for (const Puzzle& level : Progress().puzzleList)
            Prefs().SetInt("SavedImage" + level.puzzleLevel + ".jpg", 1);
        for (const char* mark : {firstMark, secondMark}) Prefs().DeleteKey(mark);
    }

    static constexpr const char *firstMark = "SavedImageistanbul1.jpg",
                                *secondMark = "SavedImageistanbul2.jpg";
};

TEST_F(SectionPictures, WaitForTheNetworkAndThenShowBehindTheLevel) {
    LaunchLackingTwo();
    game->SetNetwork(false);
    game->Wait(20);
    EXPECT_FALSE(Prefs().HasKey(firstMark));
    game->SetNetwork(true);
    game->WaitUntil("both pictures", [] { return Prefs().HasKey(secondMark); });
    EXPECT_EQ(Events("DownloadOperation"), 2);

    Play().ReachLevel();
    EXPECT_TRUE(LevelManager::instance->background->downloaded->sprite);
}

TEST_F(SectionPictures, ABrokenOneReplacesNothingHoldsNothingBackAndIsTriedAgain) {
    const std::filesystem::path served = folder.Path() / "server/content/pictures/istanbul1.jpg";
    const std::filesystem::path kept = folder.Path() / "istanbul1.jpg";
    std::filesystem::create_directories(served.parent_path());
    // A web page in place of the picture, as a network's sign-in page would give. It is written
    // before the launch, so the first download already meets it.
    std::ofstream(served) << "<html>Sign in to this network</html>";
    std::ofstream(kept) << "the old picture";
    LaunchLackingTwo();
    game->Wait(20);
    // The second picture arrives although the first is broken. The first gets no mark, which keeps
    // it due for another try, and the old file stays as it was.
    EXPECT_TRUE(Prefs().HasKey(secondMark));
    EXPECT_FALSE(Prefs().HasKey(firstMark));
    EXPECT_EQ(ReadFile(kept), "the old picture");
    EXPECT_EQ(log.Count("istanbul1"), 0);

    std::filesystem::remove(served);
    game->WaitUntil("the retry", [] { return Prefs().HasKey(firstMark); }, 6);
}

}  // namespace
}  // namespace dizava
