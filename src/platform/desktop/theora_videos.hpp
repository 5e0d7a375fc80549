#pragma once

#include "platform/videos.hpp"

namespace dizava {

/// Reads Theora in Ogg.
class TheoraVideos final : public Videos {
public:
    std::unique_ptr<Video> Open(const std::string& path) override;
};

}  // namespace dizava
