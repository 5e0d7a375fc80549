/*
 * Keeps textures of pictures at successively halved sizes and frees those out of use. Find returns
 * the best texture at hand, possibly none, and loads a missing level either at once or on a
 * worker. Update has to be called repeatedly, since it turns finished decodes into textures and
 * drops old ones. Both go by frameTime_: a texture stamped with its current value counts as on
 * screen and is spared.
 */
#include "platform/desktop/picture_textures.hpp"

#include <algorithm>
#include <utility>

#include "base/log.hpp"

namespace dizava::sdl {
namespace {

constexpr float smallArea = 400 * 400;
constexpr uint64_t sourceMilliseconds = 1000, unusedMilliseconds = 10'000;

// Without pixels at hand the area decides: 500 by 300 makes 150,000 and is quick, 500 by 400 makes
// 200,000 and is not.
bool IsQuickToDecode(const Picture& picture) {
    return !picture.pixels.empty() || picture.size.x * picture.size.y <= smallArea;
}

Bitmap Prepared(Bitmap bitmap, int level, const PicturePtr& mask) {
    // Level 2 halves twice. The mask comes last and so works on the reduced bitmap.
    for (; level > 0; --level) bitmap = bitmap.Halved();
    if (mask) bitmap.ApplyMask(DecodeBitmap(*mask));
    return bitmap;
}

template <class Action>
bool Succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogError("A picture is not shown: {}", error.what());
        return false;
    }
}

}  // namespace

// The mask is worked into the texture, so each pairing of picture and mask has its own entry; 0
// means no mask.
PictureTextures::Key PictureTextures::KeyOf(const DrawItem& item) {
    return {item.picture->id, item.mask ? item.mask->id : 0};
}

Paint PictureTextures::Find(const DrawItem& item, int level, Loading loading) {
    Entry& entry = entries_[KeyOf(item)];
    // Held weakly, so that the entry does not keep the picture alive; Update removes it once the
    // picture is gone.
    entry.picture = item.picture;
    // A failure is remembered, so that a broken picture is not decoded and logged again at every
    // call.
    if (!entry.failed && !entry.levels.contains(level))
        entry.failed = !Succeeds([&] { Load(entry, item, level, loading); });
    if (entry.levels.empty()) return {};
    // Prefers the highest level not above the wanted one, which is at least as sharp, else the
    // lowest above it. With levels 0 and 3 present, a wish for 2 gives 0; with only 3, it gives 3.
    auto nearest = entry.levels.upper_bound(level);
    if (nearest != entry.levels.begin()) --nearest;
    nearest->second.lastUse = frameTime_;
    return {nearest->second.texture.get(), nearest->second.opaque};
}

bool PictureTextures::IsDecoding(const DrawItem& item) const {
    const auto entry = entries_.find(KeyOf(item));
    return entry != entries_.end() && entry->second.decoding;
}

void PictureTextures::Load(Entry& entry, const DrawItem& item, int level, Loading loading) {
    if (IsQuickToDecode(*item.picture)) {
        // Kept for a while, so that further levels need no new decoding.
        if (!entry.source) entry.source = DecodeBitmap(*item.picture);
        entry.sourceTime = frameTime_;
        return Upload(entry, level, Prepared(*entry.source, level, item.mask));
    }
    if (loading == Loading::Wait)
        return Upload(entry, level, Prepared(DecodeBitmap(*item.picture), level, item.mask));
    // One decode at a time per entry. Another level wanted meanwhile is not queued; a later Find
    // has to ask again.
    if (entry.decoding) return;
    const Promise<std::shared_ptr<Bitmap>> promise;
    entry.decoding = {level, promise.GetReply()};
    // The task captures no reference to the entry, which may be erased before it runs. The texture
    // is made later, in Receive, since SDL's renderer does not belong on a worker thread.
    worker_.Post([promise, level, picture = item.picture, mask = item.mask] {
        std::shared_ptr<Bitmap> bitmap;
        Succeeds([&] { bitmap = std::make_shared<Bitmap>(Prepared(DecodeBitmap(*picture), level, mask)); });
        // Resolved with null after a failure too, or the entry would stay in decoding forever.
        promise.Resolve(std::move(bitmap));
    });
}

void PictureTextures::Upload(Entry& entry, int level, const Bitmap& bitmap) {
    auto texture = MakeTexture(renderer_, bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    entry.levels[level] = {std::move(texture), bitmap.IsOpaque(), frameTime_, bitmap.width * bitmap.height};
}

bool PictureTextures::Receive(Entry& entry) {
    if (!entry.decoding || !entry.decoding->bitmap.IsReady()) return false;
    const Decoding done = *std::exchange(entry.decoding, std::nullopt);
    const std::shared_ptr<Bitmap> bitmap = done.bitmap.Get();
    entry.failed = !bitmap || !Succeeds([&] { Upload(entry, done.level, *bitmap); });
    return true;
}

void PictureTextures::DropUnused(Entry& entry, uint64_t now) const {
    if (now - entry.sourceTime > sourceMilliseconds) entry.source.reset();
    // What the last frame drew is still on screen, however long ago that was.
    std::erase_if(entry.levels, [&](const auto& level) {
        return level.second.lastUse != frameTime_ && now - level.second.lastUse > unusedMilliseconds;
    });
}

// Keeps the most recently used of the textures not on screen. With room for 100 pixels and sizes
// 60, 30 and 20 from newest to oldest, the sums 60, 90 and 110 make the third the first to go,
// along with all that are as old or older.
void PictureTextures::LimitUnused(int mostPixels) {
    std::vector<std::pair<uint64_t, int>> unused;
    for (const auto& [key, entry] : entries_) {
        for (const auto& [number, level] : entry.levels) {
            if (level.lastUse != frameTime_) unused.emplace_back(level.lastUse, level.pixels);
        }
    }
    std::ranges::sort(unused, std::greater());
    int kept = 0;
    const auto firstDropped =
        std::ranges::find_if(unused, [&](const auto& one) { return (kept += one.second) > mostPixels; });
    if (firstDropped == unused.end()) return;
    for (auto& [key, entry] : entries_) {
        std::erase_if(entry.levels,
                      [&](const auto& level) { return level.second.lastUse <= firstDropped->first; });
    }
}

bool PictureTextures::Update(Vec2 screen) {
    const uint64_t now = SDL_GetTicks64();
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    bool arrived = false;
    for (auto& [key, entry] : entries_) {
        arrived |= Receive(entry);
        DropUnused(entry, now);
    }
    // Allows one screenful of pixels for textures that are not being shown.
    LimitUnused(static_cast<int>(screen.x * screen.y));
    return arrived;
}

}  // namespace dizava::sdl
