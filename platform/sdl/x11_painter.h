// Drawing straight to an X window, for the screens SDL gives no window surface
// for: 10-bit colour (depth 30) and colour-mapped ones (depth 8). The layer's
// own 24-bit pixels are converted when they are presented: shifted to the
// visual's colour masks, or, on a colour map, dithered to a 6 x 6 x 6 colour cube.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"

struct SDL_Window;

namespace platform::x11 {

class Painter {
public:
    // A painter for the window's X visual; throws Error, in words for a person,
    // when the window is not an X window or its visual is one no painter serves.
    static std::unique_ptr<Painter> For(SDL_Window* window);
    virtual ~Painter() = default;

    // Copies `area` of `pixels` to the same place of the window.
    virtual void Put(const Bitmap& pixels, const Rect& area) = 0;
    virtual void Fill(const Rect& area, Color color) = 0;
};

}  // namespace platform::x11
