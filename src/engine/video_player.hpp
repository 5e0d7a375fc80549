#pragma once

#include <optional>

#include "base/reply.hpp"
#include "base/worker.hpp"
#include "engine/graphic.hpp"
#include "platform/videos.hpp"

namespace dizava {

/// Plays a clip, again and again, stretched over its node. Only what is drawn is decoded, one frame ahead
/// and off the main thread.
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
    /// Has the frame `frames` on from the last one decoded on its way.
    void DecodeAhead(int frames) const;

    /// Shared with the decoding under way, which may outlast a stop.
    std::shared_ptr<Video> video_;
    double frameSeconds_ = 0;
    int frameCount_ = 0;
    /// Made on the first play; its end waits for the frame under way.
    std::unique_ptr<Worker> decoder_;
    mutable std::optional<Reply<PicturePtr>> coming_;
    mutable PicturePtr frame_;
    /// The game time at which the frame after `frame_` is due.
    mutable double nextDue_ = 0;
};

}  // namespace dizava
