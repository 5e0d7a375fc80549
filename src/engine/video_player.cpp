#include "engine/video_player.hpp"

#include "base/in_flight.hpp"
#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {

bool VideoPlayer::Play(const std::string& path) {
    Stop();
    video_ = Service<Videos>().Open(path);
    if (!video_) return false;
    frameSeconds_ = video_->FrameSeconds();
    frameCount_ = video_->FrameCount();
    nextDue_ = GameTime();
    if (!decoder_) decoder_ = std::make_unique<Worker>();
    DecodeAhead(1);
    return true;
}

void VideoPlayer::Stop() {
    video_.reset();
    coming_.reset();
    frame_.reset();
}

double VideoPlayer::Duration() const {
    return video_ ? frameCount_ * frameSeconds_ : 0;
}

void VideoPlayer::DecodeAhead(int frames) {
    const Promise<PicturePtr> promise;
    coming_ = promise.GetReply();
    decoder_->Post([promise, video = video_, frames, inFlight = std::make_shared<InFlight>()] {
        try {
            promise.Resolve(video->Advance(frames));
        } catch (const std::exception&) {
            promise.Reject(std::current_exception());
        }
    });
}

void VideoPlayer::Update() {
    if (!video_ || !IsEnabled() || !Painter::CanBeSeen(node)) return;
    TakeDueFrame();
    // The loop wakes for the clip's next frame, and when the decoder hands over one that was late.
    Engine::Current().RequestFrame(Due::AtGameTime(nextDue_));
}

void VideoPlayer::TakeDueFrame() {
    // A frame that is late is shown once it is there, and the clip catches up from it.
    if (GameTime() < nextDue_ || !coming_ || !coming_->IsReady()) return;
    try {
        frame_ = coming_->Get();
    } catch (const std::exception& error) {
        // The clip stays on its last good frame.
        LogError("The video cannot go on: {}", error.what());
        coming_.reset();
        return;
    }
    const int due = 1 + static_cast<int>((GameTime() - nextDue_) / frameSeconds_);
    nextDue_ += due * frameSeconds_;
    // After a gap, or on a slow machine, the clip falls behind rather than the game.
    constexpr int mostAtOnce = 4;
    DecodeAhead(std::min(due, mostAtOnce));
}

void VideoPlayer::Draw(const Painter& painter) const {
    if (!frame_) return;
    DrawItem item{.kind = DrawItem::Kind::Picture, .rect = painter.Area(), .top = color, .bottom = color};
    item.picture = frame_;
    painter.Add(std::move(item));
}

}  // namespace dizava
