#pragma once

#include "engine/image.hpp"
#include "platform/videos.hpp"

namespace dizava {

/// Plays a clip, again and again, into the Image of its node. It stands still while it is inactive.
class VideoPlayer final : public Component {
public:
    /// Shows the first picture at once. False when the file cannot be played.
    bool Play(const std::string& path);
    /// Frees the clip and clears the image.
    void Stop();
    bool IsPlaying() const { return video_ != nullptr; }
    /// In seconds; 0 without a clip.
    double Duration() const;

    void Update() override;

private:
    std::unique_ptr<Video> video_;
    double shownFor_ = 0;
};

}  // namespace dizava
