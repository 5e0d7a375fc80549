#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;
class VideoPlayer;
struct PromotedGame;

/// Fetches, once a run, the list of promoted games and the videos that are not in the data folder yet, and
/// removes those of games that have left it.
class CrossPromoController final : public PersistentSingleton<CrossPromoController> {
public:
    /// The settings that hold the base addresses of the lists and of the videos.
    static constexpr const char* SERVER_URL = "promotion_list_url";
    static constexpr const char* SERVER_VIDEO_URL = "promotion_video_url";
    static constexpr int MaxDownloadAttempts = 10;
    /// What the promotion keeps in the data folder: a list promotes a handful of games, each with a clip of a
    /// few seconds. Games past the first MostGames are left out, and a video past either size stays away.
    static constexpr size_t MostGames = 8;
    static constexpr size_t LargestVideo = 16 << 20, LargestVideos = 64 << 20;

    static Ref<CrossPromoController> Instance() { return instance; }

    std::string remoteGameFilename;
    /// One entry in each for every game; empty until a list has been read.
    std::vector<std::string> Names, AndroidAppBundleID, VideoClipRemoteURL, VideoClipLocalURL;

    /// Without a path, reads the list of the device's language.
    Sequence ReadGameFile(std::optional<std::string> fullPath = std::nullopt);
    Sequence DownloadVideoClips();
    bool IsDownloading() const { return downloads_.IsRunning(); }
    /// The next game in turn.
    int GetShowIndex();

    void Start() override { Run(ReadGameFile()); }

private:
    std::string ListUrl(std::string_view languageId) const;
    void TakeList(const std::vector<PromotedGame>& games);

    int _showIndex = 0;
    int _recursionCount = 0;
    SequenceHandle downloads_;
};

/// A card that shows the next promoted game each time it is enabled. It stays hidden without a playable
/// video.
class CrossPromoScript final : public Component {
public:
    /// All that can be seen of the card.
    Wired<Ref<Node>> videoContainer{"videoContainer"};
    Wired<Ref<VideoPlayer>> videoPlayer{"videoPlayer"};
    Wired<Ref<Text>> nameText{"nameText"};
    Wired<Ref<Text>> buttonPlayText{"buttonPlayText"};
    Wired<Ref<Button>> downloadButton{"downloadButton"};
    Wired<Ref<Button>> playButton{"playButton"};
    bool isLogFirebaseEvent = false;
    std::string firebaseShowEventName, firebaseClickEventName;

    Sequence PlayVideo();
    void OnClicked();
    void SetButtonPlayText();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LogFirebaseEvent(const std::string& name) const;

    size_t _showIndex = 0;
};

}  // namespace dizava
