/*
 * Starts one download for each section picture that is not yet marked as saved, a fixed time
 * apart, and lets each retry until it succeeds. GetImageList prepares the address, the report
 * suffix and the counts that the downloads share, so it must set them before the first one runs. A
 * picture is marked after its file is in place, and the mark is what later starts go by.
 */
#include "meta/remote_image_downloader.hpp"

#include "gameplay/shortcuts.hpp"
#include "online/internet_connection_checker.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/pictures.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

// All in seconds.
constexpr double startDelay = 10, pace = 2, retryDelay = 5, timeout = 20;

// The first level of each block of levelsPerSection names the section's picture.
std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (int index = 0; index < Progress().LevelCount(); index += levelsPerSection) {
        names.push_back(Progress().puzzleList[index].puzzleLevel + ".jpg");
    }
    return names;
}

}  // namespace

void RemoteImageDownloader::setPlayerPrefs(const std::string& imageName) {
    Prefs().SetInt("SavedImage" + imageName, 1);
    Prefs().Flush();
}

bool RemoteImageDownloader::isImagedSavedToPlayerPrefs(const std::string& imageName) {
    return Prefs().HasKey("SavedImage" + imageName);
}

void RemoteImageDownloader::DeleteChangedLevel() {
    // The key makes this happen once. Removing the mark has the picture fetched again, so it must
    // come before GetImageList filters by marks.
    if (Prefs().HasKey("ChangeForcappadocia6")) return;
    Prefs().SetInt("ChangeForcappadocia6", 1);
    Prefs().DeleteKey("SavedImagecappadocia6.jpg");
}

Sequence RemoteImageDownloader::GetImageList() {
    const std::string version = Service<Device>().ApplicationVersion();
    if (version == "1.3" || version == "1.3.0") DeleteChangedLevel();
    co_await Seconds(startDelay);
    co_await Until([] { return GameDataController::instance && HasInternet(); });

    ImageURL = Service<Settings>().Get("section_pictures_url");
    playerprefskey = fmt::format("-{}-{}", Service<Device>().PlatformName(), version);
    std::vector<std::string> imagesToDownload = PictureNames();
    totalFiles = static_cast<int>(imagesToDownload.size());
    // Pictures saved earlier count as downloaded. Of 12 names with 9 marked, the count starts at 9
    // and the third new file brings it to 12.
    downloadedFiles = static_cast<int>(std::erase_if(imagesToDownload, isImagedSavedToPlayerPrefs));
    for (const std::string& name : imagesToDownload) {
        // Not awaited, so a slow picture does not hold up the next. DownloadFile takes the name by
        // value, because this list may be gone while it still runs.
        Run(DownloadFile(name));
        co_await Seconds(pace);
    }
}

Sequence RemoteImageDownloader::DownloadFile(std::string imageName) {
    while (!co_await Fetch(imageName)) {
        co_await AwaitRetry();
        // Reported after the first attempt, whether it failed or not; ReportOnce drops the
        // repeats.
        ReportOnce("DownloadOperationStarted");
    }
    setPlayerPrefs(imageName);
    ReportOnce("DownloadOperationStarted");
    if (++downloadedFiles == totalFiles) ReportOnce("DownloadOperationFinished");
}

/// What arrives takes the file's place only when it decodes: a captive portal answers 200 too.
Task<bool> RemoteImageDownloader::Fetch(std::string imageName) {
    const std::string file = Service<Device>().DataFolder() + "/" + imageName;
    // Written beside the final file, so that a partial download never replaces a good picture and
    // the rename stays within one folder.
    const std::string candidate = file + ".new";
    try {
        co_await Service<Http>().Download(ImageURL + imageName, candidate, timeout);
        co_await Service<Pictures>().Load(imageName, candidate);
        std::filesystem::rename(candidate, file);
        co_return true;
    } catch (const std::exception&) {
        // Any failure, from network to decoding, ends in false and a retry; an error while
        // removing the leftover is ignored.
        std::error_code ignored;
        std::filesystem::remove(candidate, ignored);
        co_return false;
    }
}

/// Retries take turns at the pace of first tries, so that a host with no pictures is not flooded.
Sequence RemoteImageDownloader::AwaitRetry() {
    co_await Seconds(retryDelay);
    co_await Until(HasInternet);
    // Two retries ready at 100 take turns 100 and 102, and nextRetryAt_ becomes 104. There is no
    // wait between reading and advancing it, so two retries cannot get the same turn.
    const double turn = std::max(GameTime(), nextRetryAt_);
    nextRetryAt_ = turn + pace;
    co_await Seconds(turn - GameTime());
}

void RemoteImageDownloader::ReportOnce(const std::string& step) const {
    // The key holds platform and version, so each step is reported again after an update.
    const std::string key = step + playerprefskey;
    if (Prefs().HasKey(key)) return;
    Prefs().SetInt(key, 1);
    Service<Analytics>().LogEngineEvent("DownloadOperation", {{key, 1}});
}

}  // namespace dizava
