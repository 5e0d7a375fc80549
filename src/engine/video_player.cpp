#include "engine/video_player.hpp"

#include "engine/engine.hpp"

namespace dizava {

bool VideoPlayer::Play(const std::string& path) {
    Stop();
    video_ = Service<Videos>().Open(path);
    nextDue_ = GameTime();
    return IsPlaying();
}

void VideoPlayer::Stop() {
    video_.reset();
    frame_.reset();
}

double VideoPlayer::Duration() const {
    return video_ ? video_->FrameCount() * video_->FrameSeconds() : 0;
}

const PicturePtr& VideoPlayer::CurrentFrame() const {
    if (!video_ || GameTime() < nextDue_) return frame_;
    const int due = 1 + static_cast<int>((GameTime() - nextDue_) / video_->FrameSeconds());
    nextDue_ += due * video_->FrameSeconds();
    // After a gap, or on a slow machine, the clip falls behind rather than the game.
    constexpr int mostAtOnce = 4;
    frame_ = video_->Advance(std::min(due, mostAtOnce));
    return frame_;
}

void VideoPlayer::Draw(const Painter& painter) const {
    if (!CurrentFrame()) return;
    DrawItem item{.kind = DrawItem::Kind::Picture, .rect = painter.Area(), .top = color, .bottom = color};
    item.picture = frame_;
    painter.Add(std::move(item));
}

}  // namespace dizava
