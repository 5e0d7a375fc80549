#pragma once

#include "engine/image.hpp"

namespace dizava {

/// A section's scenery: the built-in picture, replaced by the downloaded one when there is one.
class SectionBackground final : public Component {
public:
    Wired<Ref<Image>> builtIn{"builtIn"};
    Wired<Ref<Image>> downloaded{"downloaded"};

    /// Does nothing for the section that is showing.
    void SetBackgroundImage(const std::string& sectionKey);
    void SetTint(Color tint) { builtIn->color = downloaded->color = tint; }

private:
    Sequence ShowDownloaded(std::string sectionKey);
};

}  // namespace dizava
