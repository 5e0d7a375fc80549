#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.hpp"
#include "base/reply.hpp"

namespace dizava {

/// A picture that never changes. The renderer decodes it when it is drawn and drops the pixels when unused.
struct Picture {
    /// Never used for another picture.
    uint64_t id = 0;
    std::string name;
    /// In pixels.
    Vec2 size;
    /// Exactly one of these holds the picture: a file, the bytes of a PNG or JPEG file, or rows of RGBA.
    std::string path, encoded, pixels;
};

using PicturePtr = std::shared_ptr<const Picture>;

class Pictures {
public:
    virtual ~Pictures() = default;

    /// The built-in picture at a resource path without its ending ("Icons/gear"), or null. Cheap.
    virtual PicturePtr Find(std::string_view resource) = 0;
    /// Checks a PNG or JPEG from outside, off the main thread; fails when it is damaged or absurdly large.
    virtual Reply<PicturePtr> Decode(std::string name, std::string bytes) = 0;
    /// Reads a file and decodes it likewise.
    virtual Reply<PicturePtr> Load(std::string name, std::string path) = 0;
    /// A picture of ready pixels, such as a frame of a video.
    virtual PicturePtr FromPixels(int width, int height, std::string rgba) = 0;
};

}  // namespace dizava
