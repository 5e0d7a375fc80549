#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/pictures.hpp"

namespace dizava::sdl {

/// Rows of RGBA from the top. Alpha is premultiplied, so that shrinking and filtering leave no dark fringes.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    bool IsOpaque() const;
    /// Half as wide and high.
    Bitmap Halved() const;
    /// Multiplies by the alpha of `mask`, stretched over the whole.
    void ApplyMask(const Bitmap& mask);
};

/// The size that the start of a PNG or JPEG file declares.
std::optional<Vec2> DeclaredSize(std::string_view bytes);

/// Throws when the picture is damaged or gone. Safe on any thread.
Bitmap DecodeBitmap(const Picture& picture);
/// Throws likewise for the bytes of a file, at a part of the cost.
void CheckDecodes(std::string_view bytes, const std::string& name);

}  // namespace dizava::sdl
