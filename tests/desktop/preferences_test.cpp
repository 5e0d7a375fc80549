/*
 * Checks that preferences survive restarts, damaged files and failed writes, using the real file
 * in a temporary folder. A restart is played by destroying one FilePreferences and opening another
 * on the same folder, which works only once the first is gone, because two at a time are refused.
 */
#include <gmock/gmock.h>
#include <sys/inotify.h>

#include <fstream>

#include "base/files.hpp"
#include "platform/desktop/file_preferences.hpp"
#include "support/basics/folders.hpp"

namespace dizava {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    std::string Stored() const { return ReadFile(file).value_or(""); }

    TempFolder folder;
    std::filesystem::path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    {
        FilePreferences first(folder.Path());
        first.SetInt("count", -7);
        first.SetInt("volume", 1);
        // Replaces the integer under the same key, so reading it as an integer later gives the
        // fallback 5.
        first.SetFloat("volume", 1);
        first.SetString("name", "Işıl \"1\"");
        // Not valid UTF-8; such a value must not keep the others from being saved.
        first.SetString("bytes", "\xff");
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
    }
    const FilePreferences second(folder.Path());
    EXPECT_EQ(second.GetInt("count"), -7);
    EXPECT_EQ(second.GetFloat("volume"), 1);
    EXPECT_EQ(second.GetString("name"), "Işıl \"1\"");
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(second.GetInt("volume", 5), 5);
    EXPECT_EQ(second.GetString("count", "none"), "none");
}

TEST_F(PreferencesTest, WritesUnflushedValuesOnItsOwn) {
    FilePreferences preferences(folder.Path());
    const int watch = inotify_init();
    // The finished file is moved into place, which raises this event. The watch is set before the
    // value, or the move could be missed, and the read blocks until it comes.
    inotify_add_watch(watch, folder.Path().c_str(), IN_MOVED_TO);
    preferences.SetInt("count", 41);
    char event[512];
    ASSERT_GT(read(watch, event, sizeof event), 0);
    close(watch);
    EXPECT_THAT(Stored(), HasSubstr("41"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideForThePreviousCopy) {
    // Each temporary saves when it is destroyed, so 2 ends in the file and 1 in the previous copy.
    for (int count : {1, 2}) FilePreferences(folder.Path()).SetInt("count", count);
    std::ofstream(file) << "{\"count\": ";

    EXPECT_EQ(FilePreferences(folder.Path()).GetInt("count"), 1);
    EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), "{\"count\": ");
    // Read a second time to show that the recovered value was kept.
    EXPECT_EQ(FilePreferences(folder.Path()).GetInt("count"), 1);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    FilePreferences preferences(folder.Path());
    preferences.SetInt("count", 41);
    preferences.Flush();

    // A folder under the name of the temporary file makes the write fail.
    std::filesystem::create_directory(folder / "preferences.json.tmp");
    preferences.SetInt("count", 42);
    preferences.Flush();
    EXPECT_THAT(Stored(), HasSubstr("41"));

    std::filesystem::remove(folder / "preferences.json.tmp");
    // No value is set in between: the failed one must still be pending.
    preferences.Flush();
    EXPECT_THAT(Stored(), HasSubstr("42"));
}

TEST_F(PreferencesTest, RefusesASecondGame) {
    const FilePreferences first(folder.Path());
    EXPECT_THAT([&] { FilePreferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace dizava
