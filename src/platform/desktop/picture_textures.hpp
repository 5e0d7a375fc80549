#pragma once

#include <map>

#include "base/worker.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/mesh.hpp"
#include "platform/draw_list.hpp"

namespace dizava::sdl {

/// Whether a frame waits for large pictures or goes without them until they are decoded.
enum class Loading { Wait, InBackground };

/// The textures of the pictures on screen, each halved until it is about the size that it is drawn at.
class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    void BeginFrame() { frameTime_ = SDL_GetTicks64(); }
    /// The item's picture, halved `level` times or as near to that as is ready. No texture while none is.
    Paint Find(const DrawItem& item, int level, Loading loading);
    bool IsDecoding(const DrawItem& item) const;
    /// Uploads what was decoded and drops what is unused: what the last frame did not draw may keep at most
    /// as many pixels as a `screen` holds. Gives whether a picture arrived.
    bool Update(Vec2 screen);

private:
    /// The ids of a picture and its mask.
    using Key = std::pair<uint64_t, uint64_t>;

    struct Level {
        Owned<SDL_Texture> texture;
        bool opaque = false;
        uint64_t lastUse = 0;
        int pixels = 0;
    };
    struct Decoding {
        int level;
        Reply<std::shared_ptr<Bitmap>> bitmap;
    };
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::map<int, Level> levels;
        std::optional<Decoding> decoding;
        bool failed = false;
        /// A small picture stays decoded for a moment, since one that pops up passes through every level.
        std::optional<Bitmap> source;
        uint64_t sourceTime = 0;
    };

    static Key KeyOf(const DrawItem& item);
    void Load(Entry& entry, const DrawItem& item, int level, Loading loading);
    void Upload(Entry& entry, int level, const Bitmap& bitmap);
    bool Receive(Entry& entry);
    void DropUnused(Entry& entry, uint64_t now) const;
    /// Drops the longest unused while they take too much room, as after a run through many screens.
    void LimitUnused(int mostPixels);

    SDL_Renderer& renderer_;
    uint64_t frameTime_ = 0;
    std::map<Key, Entry> entries_;
    Worker worker_{SDL_TLSCleanup};
};

}  // namespace dizava::sdl
