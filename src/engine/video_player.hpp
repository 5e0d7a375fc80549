#pragma once

#include <optional>

#include "base/reply.hpp"
#include "base/worker.hpp"
#include "engine/graphic.hpp"
#include "platform/videos.hpp"

namespace dizava {

/// Plays a clip, again and again, stretched over its node. The clip moves on in the frame's update while its
/// node can be seen, and only then is it decoded, one frame ahead and off the main thread.
class VideoPlayer final : public Graphic {
public:
    /// False when the file cannot be played.
    bool Play(const std::string& path);
    /// Frees the clip.
    void Stop();
    bool IsPlaying() const { return video_ != nullptr; }
    /// In seconds; 0 without a clip.
    double Duration() const;
    /// The picture shown now, or null.
    const PicturePtr& CurrentFrame() const { return frame_; }

    void Update() override;
    /// A clip asks for the frames it needs; without one the player keeps nothing moving.
    bool UpdatesByItself() const override { return false; }
    void Draw(const Painter& painter) const override;

private:
    /// Shows the frame on its way once it is due and there.
    void TakeDueFrame();
    /// Has the frame `frames` on from the last one decoded on its way.
    void DecodeAhead(int frames);

    /// Shared with the decoding under way, which may outlast a stop.
    std::shared_ptr<Video> video_;
    double frameSeconds_ = 0;
    int frameCount_ = 0;
    /// Made on the first play; its end waits for the frame under way.
    std::unique_ptr<Worker> decoder_;
    std::optional<Reply<PicturePtr>> coming_;
    PicturePtr frame_;
    /// The game time at which the frame after `frame_` is due.
    double nextDue_ = 0;
};

}  // namespace dizava
