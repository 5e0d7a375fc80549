/*
 * Decodes PNG and JPEG pictures into premultiplied RGBA, and shrinks or masks the result.
 * DecodeBitmap picks the source of a picture; encoded bytes pass through DecodeSurface, are
 * converted to RGBA and end in Premultiplied, as raw pixels do directly. CheckDecodes stops after
 * the decoder, while DeclaredSize reads only the header and decodes nothing. No mutable state is
 * shared between calls here.
 */
#include "platform/desktop/bitmap.hpp"

#include <SDL_image.h>

#include <cstring>

#include "base/files.hpp"
#include "platform/desktop/sdl.hpp"

namespace dizava::sdl {
namespace {

constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegStart = "\xff\xd8";

// Reads `count` bytes, the highest first: 0x01 0x2c gives 300. The cast to uint8_t keeps bytes
// from 0x80 up from turning negative.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Vec2 SizeAt(std::string_view bytes, size_t width, size_t height, size_t count) {
    return {static_cast<float>(BigEndian(bytes, width, count)),
            static_cast<float>(BigEndian(bytes, height, count))};
}

// Walks the segments after the two opening bytes until one that starts a frame. A segment is 0xff,
// a marker, then a length that counts its own two bytes but not the marker's, hence the 2 in the
// step: a length of 16 moves on by 18.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';
         at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // After the length come one byte of precision, then the height and only then the width.
        // The loop's bound of 9 bytes covers all of them.
        if (startsFrame) return SizeAt(bytes, at + 7, at + 5, 2);
        const bool hasLength = marker == 0xc4 || (marker >= 0xdb && marker < 0xff);
        if (!hasLength) break;
    }
    return std::nullopt;
}

/// The JPEG decoder would paint a missing end grey instead of failing.
bool JpegIsWhole(std::string_view bytes) {
    // Looks for the end marker after the last start of a scan, so the end of an embedded thumbnail
    // does not count. Without any scan the search starts past the end and finds nothing.
    return bytes.find("\xff\xd9", bytes.rfind("\xff\xda")) != std::string_view::npos;
}

Bitmap Premultiplied(const void* rgba, int width, int height) {
    Bitmap bitmap{width, height, std::vector<Bitmap::Pixel>(static_cast<size_t>(width) * height)};
    std::memcpy(bitmap.pixels.data(), rgba, bitmap.pixels.size() * 4);
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Opaque
        // pixels are skipped above, as they would not change.
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

Owned<SDL_Surface> DecodeSurface(std::string_view bytes, const std::string& name) {
    // Being static, this runs once, even when several threads decode their first picture together.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const bool isJpeg = bytes.starts_with(jpegStart);
    if (bytes.empty() || (isJpeg && !JpegIsWhole(bytes)))
        throw std::runtime_error("the picture " + name + " is missing or cut short");
    const std::string what = "decode the picture " + name;
    // The stream reads `bytes` in place and the loaders do not close it, so both must last until
    // decoding ends.
    const auto stream = Own(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), what);
    return Own(isJpeg ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get()), what);
}

Bitmap DecodeFile(std::string_view bytes, const std::string& name) {
    auto surface = DecodeSurface(bytes, name);
    // RGBA32 names the order of the bytes in memory on any machine, which is the order
    // Premultiplied copies.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert " + name);
    return Premultiplied(surface->pixels, surface->w, surface->h);
}

/// Interpolated, at a position given as fractions from the top left corner.
float AlphaAt(const Bitmap& bitmap, float u, float v) {
    // Texel centres lie at halves, hence the 0.5: in a bitmap 4 wide, u = 0.5 gives x = 1.5,
    // midway between texels 1 and 2. At the edges the nearest texel is used alone.
    const float x = std::max(u * bitmap.width - 0.5f, 0.f), y = std::max(v * bitmap.height - 0.5f, 0.f);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width - 1), bottom = std::min(top + 1, bitmap.height - 1);
    const auto row = [&](int at) {
        return Lerp<float>(bitmap.At(left, at)[3], bitmap.At(right, at)[3], x - left);
    };
    return Lerp(row(top), row(bottom), y - top) / 255;
}

}  // namespace

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up, so 5 becomes 3, and the last column or row is averaged with itself.
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel *upper = &At(0, y), *lower = &At(0, std::min(y + 1, height - 1));
        for (int x = 0; x < width; x += 2, ++out) {
            const int next = std::min(x + 1, width - 1);
            for (int i = 0; i < 4; ++i)
                (*out)[i] = (upper[x][i] + upper[next][i] + lower[x][i] + lower[next][i] + 2) / 4;
        }
    }
    return half;
}

void Bitmap::ApplyMask(const Bitmap& mask) {
    // Interpolation looks at four texels only, so a much larger mask would be sampled with gaps.
    // On a picture of 100 by 100, a mask of 512 is halved to 256 and then to 128.
    if (mask.width >= 2 * width && mask.height >= 2 * height) return ApplyMask(mask.Halved());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = AlphaAt(mask, (x + 0.5f) / width, (y + 0.5f) / height);
            // Alpha is scaled together with the colours, which keeps the pixel premultiplied.
            for (uint8_t& channel : pixels[y * width + x])
                channel = static_cast<uint8_t>(std::lrint(channel * alpha));
        }
    }
}

std::optional<Vec2> DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with(jpegStart)) return JpegSize(bytes);
    // A PNG has 8 signature bytes, then the length and name of its first chunk, then width and
    // height at 16 and 20, so 24 bytes are enough.
    if (!bytes.starts_with(pngStart) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return SizeAt(bytes, 16, 20, 4);
}

void CheckDecodes(std::string_view bytes, const std::string& name) {
    DecodeSurface(bytes, name);
}

Bitmap DecodeBitmap(const Picture& picture) {
    // Raw pixels come first, then the encoded bytes if there is no path, then the file. Raw pixels
    // must be RGBA with alpha not yet multiplied in.
    if (!picture.pixels.empty())
        return Premultiplied(picture.pixels.data(), static_cast<int>(picture.size.x),
                             static_cast<int>(picture.size.y));
    if (picture.path.empty()) return DecodeFile(picture.encoded, picture.name);
    // An unreadable file becomes empty bytes, which DecodeSurface reports under the picture's
    // name.
    return DecodeFile(ReadFile(picture.path).value_or(""), picture.name);
}

}  // namespace dizava::sdl
