/*
 * Fetches a text list of promoted games, keeps their videos in the data folder within a size
 * budget, and plays one on a card. ReadGameFile passes a parsed list to TakeList, which refills
 * four parallel vectors, clears out old files and starts DownloadVideoClips. The card reads the
 * same vectors: when enabled it takes an index from GetShowIndex, waits for that file while
 * downloads run, and reveals itself only once playback has begun. A click uses the same index to
 * find the store page.
 */
#include "services/cross_promo.hpp"

#include <ranges>
#include <set>

#include "base/encoding.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "engine/video_player.hpp"
#include "meta/ui_effects.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "services/promotion_list.hpp"

namespace dizava {
namespace {

constexpr double _waitForSeconds = 0.3;

namespace fs = std::filesystem;

constexpr std::string_view partial = ".tmp";

bool Exists(const std::string& path) {
    std::error_code unreadable;
    return fs::exists(path, unreadable);
}

/// Removes the videos of games no longer promoted, and what a download cut short left of any. A card plays
/// a clip that it has read whole, so no removal reaches one on the screen.
void RemoveUnlisted(const fs::path& folder, const std::set<std::string>& listed) {
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        std::string name = entry->path().filename();
        const bool cutShort = name.ends_with(partial);
        if (cutShort) name.resize(name.size() - partial.size());
        std::error_code kept;
        // Files in the data folder whose names are not those of promotion videos are left alone. A
        // listed video stays under its own name, but the same name with .tmp goes even when
        // listed, as TakeList has stopped the downloads by then.
        if (!IsPromotionVideoName(name) || (!cutShort && listed.contains(name)) || entry->is_directory(kept))
            continue;
        if (fs::remove(entry->path(), kept)) LogInfo("Removed {}", entry->path().filename().string());
    }
}

}  // namespace

// An empty id drops the underscore too: for a filename of games, de gives games_de.txt and an
// empty id gives games.txt.
std::string CrossPromoController::ListUrl(std::string_view languageId) const {
    return fmt::format("{}{}{}{}.txt", Service<Settings>().Get(SERVER_URL), remoteGameFilename,
                       languageId.empty() ? "" : "_", languageId);
}

Sequence CrossPromoController::ReadGameFile(std::optional<std::string> fullPath) {
    const std::string path =
        fullPath.value_or(ListUrl(PromotionLanguageId(Service<Device>().SystemLanguage())));
    try {
        const HttpResponse response = co_await Service<Http>().Get(path);
        if (const auto games = ParsePromotionList(response.body)) TakeList(*games);
        co_return;
    } catch (const HttpError& error) {
        LogInfo("{} : {}", path, error.what());
    }
    // Reached only after an HttpError; a list that does not parse ends the sequence without a
    // retry. The count rises before each retry, so a limit of 10 allows one first request and ten
    // more, all of them for the list without a language. The wait stands here because C++ forbids
    // co_await inside a catch handler.
    if (_recursionCount >= MaxDownloadAttempts) co_return;
    ++_recursionCount;
    co_await Seconds(_waitForSeconds);
    Run(ReadGameFile(ListUrl("")));
}

void CrossPromoController::TakeList(const std::vector<PromotedGame>& games) {
    // The download loop indexes these vectors and holds a reference into one across its waits, so
    // it must stop before they are cleared.
    downloads_.Stop();
    Names = AndroidAppBundleID = VideoClipRemoteURL = VideoClipLocalURL = {};
    const fs::path folder = Service<Device>().DataFolder();
    std::set<std::string> listed;
    for (const PromotedGame& game : games | std::views::take(MostGames)) {
        listed.insert(game.videoFile);
        Names.push_back(game.name);
        AndroidAppBundleID.push_back(game.packageId);
        VideoClipRemoteURL.push_back(Service<Settings>().Get(SERVER_VIDEO_URL) + UrlEscape(game.videoFile));
        VideoClipLocalURL.push_back(folder / game.videoFile);
    }
    RemoveUnlisted(folder, listed);
    downloads_ = Run(DownloadVideoClips());
}

/// In list order, so that the budget goes to the first games.
Sequence CrossPromoController::DownloadVideoClips() {
    size_t kept = 0;
    for (size_t i = 0; i < VideoClipLocalURL.size(); ++i) {
        const std::string& file = VideoClipLocalURL[i];
        // The smaller of 16 MiB and what is left of 64 MiB: with 54 MiB kept, room is 10 MiB. The
        // sizes are unsigned, so kept must not pass 64 MiB or the subtraction would wrap.
        const size_t room = std::min(LargestVideo, LargestVideos - kept);
        std::error_code missing;
        if (const uintmax_t size = fs::file_size(file, missing); !missing) {
            if (size <= room) kept += size;
            if (size > room && fs::remove(file, missing)) LogInfo("Removed {}, too large", file);
            continue;
        }
        // Goes on instead of ending the loop, because later entries may have files on disk that
        // still need to be counted or removed.
        if (room == 0) continue;
        try {
            co_await Service<Http>().Download(VideoClipRemoteURL[i], file, Http::defaultTimeout, room);
            kept += fs::file_size(file, missing);
            co_await Seconds(_waitForSeconds);
        } catch (const HttpError& error) {
            LogInfo("{}", error.what());
        }
    }
}

// Steps before it returns, so with three games the calls give 1, 2, 0. An empty list gives 0.
int CrossPromoController::GetShowIndex() {
    _showIndex = _showIndex + 1 < std::ssize(Names) ? _showIndex + 1 : 0;
    return _showIndex;
}

void CrossPromoScript::Start() {
    downloadButton->onClick.Add(*this, &CrossPromoScript::OnClicked);
    playButton->onClick.Add(*this, &CrossPromoScript::OnClicked);
}

void CrossPromoScript::OnEnable() {
    videoContainer->SetActive(false);
    const Ref<CrossPromoController> controller = CrossPromoController::Instance();
    if (!controller || controller->Names.empty()) return;
    _showIndex = controller->GetShowIndex();
    Run(PlayVideo());
}

void CrossPromoScript::OnDisable() {
    StopAllSequences();
    if (videoPlayer) videoPlayer->Stop();
}

Sequence CrossPromoScript::PlayVideo() {
    const Ref<CrossPromoController> controller = CrossPromoController::Instance();
    if (_showIndex >= controller->VideoClipLocalURL.size()) co_return;
    // Copied, because a new list may replace the vectors while the wait below is suspended.
    const std::string file = controller->VideoClipLocalURL[_showIndex];
    nameText->SetPlain(controller->Names[_showIndex]);
    SetButtonPlayText();
    while (controller->IsDownloading() && !Exists(file)) co_await Seconds(0.1);
    // Also reached when the downloads ended without this file; a refusal by the player leaves the
    // card hidden and the show event unsent.
    if (!videoPlayer->Play(file)) co_return;
    videoContainer->SetActive(true);
    LogFirebaseEvent(firebaseShowEventName);
}

void CrossPromoScript::SetButtonPlayText() {
    buttonPlayText->text = Markup(std::string(PromotionPlayLabel(Service<Device>().SystemLanguage())));
}

void CrossPromoScript::OnClicked() {
    const std::string& package = CrossPromoController::Instance()->AndroidAppBundleID.at(_showIndex);
    if (!package.empty()) OpenLink("market://details?id=" + UrlEscape(package));
    LogFirebaseEvent(firebaseClickEventName);
}

void CrossPromoScript::LogFirebaseEvent(const std::string& name) const {
    if (!isLogFirebaseEvent) return;
    try {
        Service<Analytics>().LogEvent(name);
    } catch (const std::exception& error) {
        LogError("Firebase log event exception: {}", error.what());
    }
}

}  // namespace dizava
