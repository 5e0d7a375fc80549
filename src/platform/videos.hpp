#pragma once

#include <memory>
#include <string>

#include "platform/pictures.hpp"

namespace dizava {

/// An open clip, without its sound. It repeats without end.
class Video {
public:
    virtual ~Video() = default;

    virtual double FrameSeconds() const = 0;
    virtual int FrameCount() const = 0;
    /// Moves on by `frames`, at least one, and gives the picture there.
    virtual PicturePtr Advance(int frames) = 0;
};

/// Main thread only.
class Videos {
public:
    virtual ~Videos() = default;

    /// Null for a file that is missing, is no video, or is absurdly large.
    virtual std::unique_ptr<Video> Open(const std::string& path) = 0;
};

}  // namespace dizava
