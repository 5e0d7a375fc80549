/*
 * Turns a draw list into a mesh and draws it with OpenGL, either to the window or into a texture
 * that is read back and saved as a PNG. Both ways first take in decoded pictures; then Draw finds
 * the last item that hides all before it and builds the mesh from there. The window skips a list
 * equal to the one shown unless stale_ is set, which a newly arrived picture or Invalidate does.
 */
#include "platform/desktop/renderer.hpp"

#include <SDL_image.h>

#include <span>

#include "platform/desktop/item_painter.hpp"

namespace dizava::sdl {
namespace {

using Kind = DrawItem::Kind;

Owned<SDL_Renderer> MakeRenderer(SDL_Window& window) {
    // SDL's own software renderer can neither blend premultiplied colour nor filter what is rotated.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL leaves batching off by default once a driver is named, so it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "draw with OpenGL");
}

Vec2 PixelsPerUnit(const DrawList& frame, Vec2 size) {
    return {size.x / frame.canvasSize.x, size.y / frame.canvasSize.y};
}

// Round corners, an outline or a soft edge would let what lies behind show through, so such a box
// cannot be a backdrop.
bool IsPlainBox(const DrawItem& item) {
    return item.kind == Kind::Box && item.radius <= 0 && item.stroke <= 0 && item.softness <= 0;
}

}  // namespace

Renderer::Renderer(SDL_Window& window)
    : renderer_(MakeRenderer(window)), atlas_(*renderer_), pictures_(*renderer_) {}

Vec2 Renderer::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& frame) {
    // Comes before the comparison, since an arriving picture changes the look of an equal list.
    stale_ |= pictures_.Update(Size());
    if (!stale_ && frame == shown_) return;
    // shown_ and stale_ stay as they are, so the next call tries this frame again.
    if (!Draw(frame, Size(), Loading::InBackground)) return;
    SDL_RenderPresent(renderer_.get());
    shown_ = frame;
    stale_ = false;
}

void Renderer::SaveScreenshot(const DrawList& frame, Vec2 size, const std::string& path) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const std::string what = "save the screenshot " + path;
    const auto shot = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), what);
    const auto target = MakeTexture(*renderer_, width, height, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) Fail(what);
    // An arrival taken in here is not reported to Present again, so stale_ remembers it for the
    // window.
    stale_ |= pictures_.Update(size);
    Draw(frame, size, Loading::Wait);
    const int status =
        SDL_RenderReadPixels(renderer_.get(), nullptr, shot->format->format, shot->pixels, shot->pitch);
    // The pixels are read while the texture is still the target; the window becomes the target
    // again before a failure can throw.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (status != 0 || IMG_SavePNG(shot.get(), path.c_str()) != 0) Fail(what);
}

Renderer::Backdrop Renderer::FindBackdrop(const DrawList& frame, Vec2 size, Loading loading) {
    // Goes from the top down, so the first match leaves the fewest items to draw. With plain boxes
    // that fill the screen at 0 and 4, drawing starts at 4.
    for (size_t i = frame.items.size(); i-- > 0;) {
        const DrawItem& item = frame.items[i];
        if (!IsPlainBox(item) && !item.picture) continue;
        const ItemPainter painter(item, PixelsPerUnit(frame, size), mesh_);
        if (!painter.Fills(size)) continue;
        if (!item.picture) return {.index = i, .covers = true};
        const Paint paint = pictures_.Find(item, painter.PictureLevel(), loading);
        if (paint.opaque) return {.index = i, .covers = true};
        // A picture with a texture that is not opaque does not end the search, since what is
        // behind it may show.
        if (!paint.texture && pictures_.IsDecoding(item)) return {.isDecoding = true};
    }
    // Without a backdrop the index is 0 and nothing covers, so Draw clears and starts from the
    // first item.
    return {};
}

void Renderer::BuildMesh(const DrawList& frame, size_t first, Vec2 size, Loading loading) {
    mesh_.Reset(size.y);
    for (const DrawItem& item : std::span(frame.items).subspan(first)) {
        ItemPainter painter(item, PixelsPerUnit(frame, size), mesh_);
        if (!painter.IsVisible()) continue;
        if (item.kind == Kind::Box) painter.PaintBox(atlas_);
        if (item.kind == Kind::Glyph) painter.PaintGlyph(atlas_);
        if (item.kind != Kind::Picture || !item.picture) continue;
        const Paint paint = pictures_.Find(item, painter.PictureLevel(), loading);
        if (paint.texture) painter.PaintPicture(paint);
    }
}

bool Renderer::Draw(const DrawList& frame, Vec2 size, Loading loading) {
    pictures_.BeginFrame();
    const Backdrop backdrop = FindBackdrop(frame, size, loading);
    // The last frame staying for a moment is better than a flash of no background.
    if (backdrop.isDecoding && !stale_ && loading == Loading::InBackground) return false;

    BuildMesh(frame, backdrop.index, size, loading);
    // A full atlas is mostly sizes left over from animations; it grows only when one frame needs more.
    for (int attempt = 0; atlas_.IsFull() && attempt < 3; ++attempt) {
        // Attempt 0 clears, attempts 1 and 2 grow. The mesh is rebuilt after each, as its glyphs
        // and boxes refer to places in the old atlas.
        attempt == 0 ? atlas_.Clear() : atlas_.Grow();
        BuildMesh(frame, backdrop.index, size, loading);
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0x22, 0x30, 0x4f, 0xff);
    // A covering backdrop overwrites every pixel, which saves the clear.
    if (!backdrop.covers) SDL_RenderClear(renderer_.get());
    mesh_.Draw(*renderer_);
    return true;
}

}  // namespace dizava::sdl
