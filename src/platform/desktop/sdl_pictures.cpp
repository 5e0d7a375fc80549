/*
 * Makes numbered pictures from built-in resources, encoded bytes, files or raw pixels. Find reads
 * a resource's size on the calling thread and remembers the result, while Decode and Load check
 * the whole picture on a worker and answer with a Reply. Decoded pixels are not kept: a picture
 * carries a path, its encoded bytes or the raw pixels it was given.
 */
#include "platform/desktop/sdl_pictures.hpp"

#include <fstream>
#include <map>

#include <SDL_thread.h>

#include "base/files.hpp"
#include "base/in_flight.hpp"
#include "base/log.hpp"
#include "base/worker.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/resources.hpp"

namespace dizava {
namespace {

constexpr float longestSide = 4096;

// The counter is atomic because both the worker and callers make pictures. PictureTextures keys
// its entries by id, so no two pictures may share one.
PicturePtr Numbered(Picture picture) {
    static std::atomic<uint64_t> lastId;
    picture.id = ++lastId;
    return std::make_shared<const Picture>(std::move(picture));
}

PicturePtr FindBuiltIn(std::string_view resource) {
    auto path = FindResource(resource, ".png");
    if (!path) path = FindResource(resource, ".jpg");
    if (!path) return nullptr;
    // The start is enough to look for the declared size without decoding; a shorter file leaves
    // the rest zero.
    std::string start(4096, '\0');
    std::ifstream(*path, std::ios::binary).read(start.data(), std::ssize(start));
    const auto size = sdl::DeclaredSize(start);
    if (!size) LogError("{} is not a picture", *path);
    return size ? Numbered({.name = std::string(resource), .size = *size, .path = *path}) : nullptr;
}

PicturePtr Checked(std::string name, std::string bytes) {
    const auto size = sdl::DeclaredSize(bytes);
    if (!size) throw std::runtime_error("the picture " + name + " is neither a PNG nor a JPEG");
    // Tested before decoding, so a small file that declares a huge picture costs little. A side of
    // 4096 passes, 4097 does not.
    if (std::max(size->x, size->y) > longestSide)
        throw std::runtime_error("the picture " + name + " is too large");
    sdl::CheckDecodes(bytes, name);
    return Numbered({.name = std::move(name), .size = *size, .encoded = std::move(bytes)});
}

class SdlPictures final : public Pictures {
public:
    PicturePtr Find(std::string_view resource) override {
        const auto known = builtIn_.find(resource);
        if (known != builtIn_.end()) return known->second;
        // A null result is remembered too, so a missing resource is searched for and logged only
        // once.
        return builtIn_[std::string(resource)] = FindBuiltIn(resource);
    }

    Reply<PicturePtr> Decode(std::string name, std::string bytes) override {
        return Later([name, bytes = std::move(bytes)]() mutable { return Checked(name, std::move(bytes)); });
    }

    Reply<PicturePtr> Load(std::string name, std::string path) override {
        return Later([name, path] {
            auto bytes = ReadFile(path);
            if (!bytes) throw std::runtime_error("cannot read " + path);
            return Checked(name, std::move(*bytes));
        });
    }

    PicturePtr FromPixels(int width, int height, std::string rgba) override {
        // Starting with size_t keeps the product from overflowing int: 30000 by 30000 needs 3.6
        // billion bytes. A 2 by 3 picture needs 24.
        if (width <= 0 || height <= 0 || rgba.size() != size_t{4} * width * height)
            throw std::invalid_argument("the pixels do not match the picture's size");
        return Numbered(
            {.size = {static_cast<float>(width), static_cast<float>(height)}, .pixels = std::move(rgba)});
    }

private:
    Reply<PicturePtr> Later(std::function<PicturePtr()> make) {
        const Promise<PicturePtr> promise;
        worker_.Post([promise, make = std::move(make), inFlight = std::make_shared<InFlight>()] {
            try {
                promise.Resolve(make());
            } catch (const std::exception&) {
                // An exception from `make` reaches whoever holds the Reply instead of escaping on
                // the worker's thread.
                promise.Reject(std::current_exception());
            }
        });
        return promise.GetReply();
    }

    std::map<std::string, PicturePtr, std::less<>> builtIn_;
    Worker worker_{SDL_TLSCleanup};
};

}  // namespace

std::unique_ptr<Pictures> OpenPictures() {
    return std::make_unique<SdlPictures>();
}

}  // namespace dizava
