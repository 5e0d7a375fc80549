#include "engine/video_player.hpp"

#include "engine/engine.hpp"

namespace dizava {

bool VideoPlayer::Play(const std::string& path) {
    Stop();
    video_ = Service<Videos>().Open(path);
    if (video_) node.Get<Image>()->sprite = video_->Advance(1);
    return IsPlaying();
}

void VideoPlayer::Stop() {
    video_.reset();
    shownFor_ = 0;
    node.Get<Image>()->sprite = {};
}

double VideoPlayer::Duration() const {
    return video_ ? video_->FrameCount() * video_->FrameSeconds() : 0;
}

void VideoPlayer::Update() {
    if (!video_) return;
    shownFor_ += DeltaTime();
    const int due = static_cast<int>(shownFor_ / video_->FrameSeconds());
    if (due == 0) return;
    shownFor_ -= due * video_->FrameSeconds();
    // On a slow machine the clip slows down rather than the game.
    constexpr int mostAtOnce = 4;
    node.Get<Image>()->sprite = video_->Advance(std::min(due, mostAtOnce));
}

}  // namespace dizava
