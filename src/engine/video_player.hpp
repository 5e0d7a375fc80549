#pragma once

#include "engine/graphic.hpp"
#include "platform/videos.hpp"

namespace dizava {

/// Plays a clip, again and again, stretched over its node. Only what is drawn is decoded.
class VideoPlayer final : public Graphic {
public:
    /// False when the file cannot be played.
    bool Play(const std::string& path);
    /// Frees the clip.
    void Stop();
    bool IsPlaying() const { return video_ != nullptr; }
    /// In seconds; 0 without a clip.
    double Duration() const;
    /// The picture that is due now, or null.
    const PicturePtr& CurrentFrame() const;

    void Draw(const Painter& painter) const override;

private:
    std::unique_ptr<Video> video_;
    mutable PicturePtr frame_;
    /// The game time at which the frame after `frame_` is due.
    mutable double nextDue_ = 0;
};

}  // namespace dizava
