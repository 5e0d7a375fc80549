#include "services/cross_promo.hpp"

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

bool Exists(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

}  // namespace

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
    if (_recursionCount >= MaxDownloadAttempts) co_return;
    ++_recursionCount;
    co_await Seconds(_waitForSeconds);
    Run(ReadGameFile(ListUrl("")));
}

void CrossPromoController::TakeList(const std::vector<PromotedGame>& games) {
    downloads_.Stop();
    Names = AndroidAppBundleID = VideoClipRemoteURL = VideoClipLocalURL = {};
    const std::filesystem::path folder = Service<Device>().DataFolder();
    for (const PromotedGame& game : games) {
        Names.push_back(game.name);
        AndroidAppBundleID.push_back(game.packageId);
        VideoClipRemoteURL.push_back(Service<Settings>().Get(SERVER_VIDEO_URL) + UrlEscape(game.videoFile));
        VideoClipLocalURL.push_back(folder / game.videoFile);
    }
    downloads_ = Run(DownloadVideoClips());
}

Sequence CrossPromoController::DownloadVideoClips() {
    for (size_t i = 0; i < VideoClipLocalURL.size(); ++i) {
        if (Exists(VideoClipLocalURL[i])) continue;
        try {
            co_await Service<Http>().Download(VideoClipRemoteURL[i], VideoClipLocalURL[i]);
            co_await Seconds(_waitForSeconds);
        } catch (const HttpError& error) {
            LogInfo("{}", error.what());
        }
    }
}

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
    const std::string file = controller->VideoClipLocalURL[_showIndex];
    nameText->SetPlain(controller->Names[_showIndex]);
    SetButtonPlayText();
    while (controller->IsDownloading() && !Exists(file)) co_await Seconds(0.1);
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
