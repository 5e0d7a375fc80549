#pragma once

#include "platform/desktop/sdl.hpp"

namespace dizava::sdl {

/// The game's typeface, unhinted so that its shapes and measures are the same at every size.
Owned<TTF_Font> OpenTypeface(int pixels);

}  // namespace dizava::sdl
