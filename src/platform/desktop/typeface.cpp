/*
 * Opens the bundled font with SDL_ttf, which has to be started first; TTF_Init may be called again
 * for each further font.
 */
#include "platform/desktop/typeface.hpp"

#include "base/files.hpp"

namespace dizava::sdl {

Owned<TTF_Font> OpenTypeface(int pixels) {
    if (TTF_Init() != 0) Fail("start the font library");
    const std::string file = AssetsFolder() / "Fonts/main.ttf";
    Owned<TTF_Font> font = Own(TTF_OpenFont(file.c_str(), pixels), "open " + file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace dizava::sdl
