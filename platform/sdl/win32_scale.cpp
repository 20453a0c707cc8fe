#include <SDL.h>

#include <algorithm>

#include "platform/sdl/window_system.h"

namespace platform::window_system {

Scale DesktopScaleOf(SDL_Window* window) {
    // The effective resolution of the monitor the window is on: the program is
    // aware of each monitor's own scale, so Windows reports it as the user set it.
    float dpi = 0;
    if (SDL_GetDisplayDPI(std::max(SDL_GetWindowDisplayIndex(window), 0), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        return Scale{};
    return ScaleOfDpi(dpi);
}

}  // namespace platform::window_system
