/*
 * Draws items off the screen and reads the pixels back, checking shapes, pictures and text against
 * computed areas and shades. Each case goes through Draw, which fills the shot that Red and Ink
 * then measure, so both describe the latest drawing only. Pictures loaded from files or bytes are
 * checked without drawing.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "base/files.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/sdl.hpp"
#include "platform/desktop/sdl_display.hpp"
#include "platform/desktop/sdl_font.hpp"
#include "platform/desktop/sdl_pictures.hpp"
#include "support/basics/folders.hpp"

namespace dizava {
namespace {

using Kind = DrawItem::Kind;

constexpr Rect canvas{{0, 0}, {100, 100}};

// A plain box of one colour, clipped to the canvas; the tests change single fields of it to get
// discs, rings, sectors and gradients.
DrawItem Box(Rect rect, Color color = colors::white) {
    return {.rect = rect, .clip = canvas, .top = color, .bottom = color};
}

/// Draws on a black canvas, one pixel to the unit.
class RendererTest : public testing::Test {
protected:
    // A black box goes in first, so that what the items leave uncovered reads as zero. The picture
    // passes through a PNG file, which makes the screenshot code part of the test.
    void Draw(std::vector<DrawItem> items) {
        items.insert(items.begin(), Box(canvas, colors::black));
        display->SaveScreenshot({canvas.max, items}, folder / "shot.png");
        shot = sdl::DecodeBitmap({.path = folder / "shot.png"});
    }
    // The scene counts y upwards and the bitmap counts rows from the top, so y = 0 is row 99.
    int Red(int x, int y) const { return shot.At(x, 99 - y)[0]; }
    /// The area that is white, in pixels.
    double Ink() const {
        double sum = 0;
        for (const auto& pixel : shot.pixels) sum += pixel[0] / 255.0;
        return sum;
    }

    TempFolder folder;
    std::unique_ptr<Pictures> pictures = OpenPictures();
    std::unique_ptr<Display> display = OpenOffscreen(canvas.max);
    sdl::Bitmap shot;
};

TEST_F(RendererTest, BoxesCoverTheirTrueAreaAtAnyAngle) {
    constexpr double disc = 3.14159 * 30 * 30;
    // Expected areas for a box of 60 by 60. A stroke of 5 leaves a hole of 50 by 50, so 3600 -
    // 2500 = 1100. A disc of radius 30 with a stroke of 15 has a hole of radius 15, a quarter of
    // the disc, which leaves 0.75. A sweep keeps that share of the disc.
    const struct {
        float radius, stroke, sweep;
        double area;
    } cases[] = {{0, 0, 1, 3600},          {30, 0, 1, disc},          {0, 5, 1, 3600 - 2500},
                 {30, 15, 1, disc * 0.75}, {30, 0, 0.3f, disc * 0.3}, {30, 0, 0.8f, disc * 0.8}};
    for (const auto& [radius, stroke, sweep, area] : cases) {
        for (const float degrees : {0, 33}) {
            DrawItem box = Box(Rect::Around({}, {60, 60}));
            // The centre lies off the pixel grid, so the area comes out right only if edge pixels
            // are partly shaded.
            box.transform = {UnitVector(degrees), UnitVector(degrees + 90), {50.3f, 50}};
            box.radius = radius;
            box.stroke = stroke;
            box.sweep = sweep;
            Draw({box});
            EXPECT_NEAR(Ink(), area, area * 0.02)
                << radius << ' ' << stroke << ' ' << sweep << ' ' << degrees;
        }
    }
}

TEST_F(RendererTest, ClipsSweepsClockwiseAndShadesFromTheTop) {
    DrawItem box = Box(canvas);
    box.bottom = colors::black;
    box.sweep = 0.25f;
    box.clip.max.x = 80;
    Draw({box});
    // Pixel row 75 has its centre at 75.5 of 100 on the way from black to white: 0.755 * 255 is
    // about 192.
    EXPECT_NEAR(Red(79, 75), 192, 2);
    // These points lie beyond the clip, left of the first quarter turn and below it.
    EXPECT_EQ(Red(80, 75) + Red(40, 75) + Red(70, 40), 0);
}

TEST_F(RendererTest, ShrunkPicturesAreUprightMaskedAndFreeOfAliasing) {
    std::string stripes(64 * 64 * 4, '\0');  // in the top half, one column in eight is white
    for (int pixel = 0; pixel < 64 * 32; pixel += 8) stripes.replace(pixel * 4, 4, 4, '\xff');
    DrawItem item = Box({{0, 0}, {8, 8}});
    item.kind = Kind::Picture;
    item.picture = pictures->FromPixels(64, 64, stripes);
    // The left half of the mask is opaque and the right half clear, so the stripes may show on the
    // left only.
    item.mask = pictures->FromPixels(2, 1, std::string(4, '\xff') + std::string(4, '\0'));
    Draw({item});
    // Each drawn pixel averages 8 by 8 source pixels with one white column in eight: 255 / 8 is
    // about 32. Sampling single pixels would give black or white instead.
    EXPECT_NEAR(Red(1, 6), 32, 2);
    EXPECT_EQ(Red(1, 1) + Red(7, 6), 0);
}

TEST_F(RendererTest, TextMatchesItsMeasuresAfterTheAtlasOverflows) {
    const auto font = OpenFont();
    EXPECT_LT(font->Advance('A', 'V'), font->Advance('A', 0));
    std::vector<DrawItem> items;
    // Many different glyphs at a height of 300 fill the atlas before the T is drawn. Their clip of
    // one unit keeps them out of the measured area.
    for (char32_t letter = 'A'; letter <= 'z'; ++letter)
        items.push_back(
            {.kind = Kind::Glyph, .rect = {{0, 0}, {0, 300}}, .clip = {{0, 0}, {1, 1}}, .glyph = letter});
    items.push_back({.kind = Kind::Glyph, .rect = {{20, 20}, {20, 80}}, .clip = canvas, .glyph = 'T'});
    Draw(items);
    // At a size of 60, half the advance is 30 times the unit advance, which is where the stem of
    // the T stands.
    const int stem = static_cast<int>(20 + 30 * font->Advance('T', 0));
    const int top = static_cast<int>(20 + 60 * font->CapHeight());
    EXPECT_GT(std::min(Red(stem, 21), Red(stem, top - 1)), 200);
    EXPECT_EQ(Red(stem, 18) + Red(stem, top + 2), 0);
}

TEST_F(RendererTest, PicturesFromOutsideAreChecked) {
    const auto surface = sdl::Own(SDL_CreateRGBSurface(0, 40, 30, 24, 0, 0, 0, 0), "");
    IMG_SavePNG(surface.get(), (folder / "a.png").c_str());
    IMG_SaveJPG(surface.get(), (folder / "a.jpg").c_str(), 90);
    for (const char* name : {"a.png", "a.jpg"}) {
        EXPECT_EQ(pictures->Load(name, folder / name).Get()->size, (Vec2{40, 30}));
        const std::string bytes = *ReadFile(folder / name);
        // Without its last 20 bytes the file must be refused, not shown as a partial picture.
        EXPECT_THROW(pictures->Decode(name, bytes.substr(0, bytes.size() - 20)).Get(), std::runtime_error);
    }
    EXPECT_THROW(pictures->Decode("page", "<html>").Get(), std::runtime_error);
    EXPECT_THROW(pictures->Load("none", folder / "none").Get(), std::runtime_error);
    EXPECT_TRUE(pictures->Find("Sprites/window_icon"));
    EXPECT_FALSE(pictures->Find("../assets/Sprites/window_icon"));
}

}  // namespace
}  // namespace dizava
