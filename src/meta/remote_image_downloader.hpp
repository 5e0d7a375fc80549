#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Fetches each section's picture into the data folder, in the background, and marks it in the preferences.
class RemoteImageDownloader final : public PersistentSingleton<RemoteImageDownloader> {
public:
    void Start() override { Run(GetImageList()); }

private:
    static void setPlayerPrefs(const std::string& imageName);
    static bool isImagedSavedToPlayerPrefs(const std::string& imageName);
    static void DeleteChangedLevel();

    Sequence GetImageList();
    Sequence DownloadFile(std::string imageName);
    Task<bool> Fetch(std::string imageName);
    Sequence AwaitRetry();
    void ReportOnce(const std::string& step) const;

    std::string ImageURL, playerprefskey;
    int totalFiles = 0, downloadedFiles = 0;
    double nextRetryAt_ = 0;
};

}  // namespace dizava
