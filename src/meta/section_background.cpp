/*
 * Shows the built-in picture at once and covers the wait while a downloaded one is loaded, which
 * then takes its place.
 */
#include "meta/section_background.hpp"

#include "base/log.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"

namespace dizava {

void SectionBackground::SetBackgroundImage(const std::string& sectionKey) {
    if (builtIn->sprite.Name() == sectionKey) return;
    // Otherwise a picture still loading for the previous section could appear over this one.
    StopAllSequences();
    builtIn->node.SetActive(true);
    downloaded->sprite = {};
    // Without a built-in picture the previous sprite stays until the downloaded one is ready.
    if (const Sprite sprite = Sprite::Optional("Prefabs/" + sectionKey)) builtIn->sprite = sprite;
    if (Prefs().HasKey("SavedImage" + sectionKey + ".jpg")) Run(ShowDownloaded(sectionKey));
}

Sequence SectionBackground::ShowDownloaded(std::string sectionKey) {
    // What a broken download decodes to.
    constexpr Vec2 placeholderSize{8, 8};
    try {
        const std::string file = Service<Device>().DataFolder() + "/" + sectionKey + ".jpg";
        const PicturePtr picture = co_await Service<Pictures>().Load(sectionKey, file);
        // Returning here, like a failed load, leaves the built-in picture visible.
        if (picture->size == placeholderSize) co_return;
        downloaded->sprite = picture;
        builtIn->node.SetActive(false);
    } catch (const std::exception& error) {
        LogError("{} with {}", error.what(), sectionKey);
    }
}

}  // namespace dizava
