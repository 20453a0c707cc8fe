// What the SDL backend reads of the window system itself, in one shape for X11
// (x11_window.h) and Windows (win32_window.h), so that the backend and the input
// translation read one way on both.
#pragma once

#include <cstdint>

#include "platform/scale.h"

struct SDL_Window;

namespace platform::window_system {

// The scale the desktop asks of the window's screens where it is now: on X11
// from GDK_SCALE or the font resolution, the same on every monitor; on Windows
// the scale of the monitor the window is on.
Scale DesktopScaleOf(SDL_Window* window);

// The frame around a window's client area.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A pointer event with the time the window system stamped on it when it
// happened, in screen coordinates.
struct PointerEvent {
    enum class Type { Press, Release, Motion };
    Type type = Type::Motion;
    unsigned button = 0;        // for presses and releases: 1 left, 2 middle, 3 right
    std::uint32_t time_ms = 0;  // the system's clock; wraps after 49 days
    int x_root = 0;
    int y_root = 0;
    std::uintptr_t window = 0;  // the native window (X window or HWND) it was reported to
};

// The part of a window that the window system asks to be drawn again, in the
// window's own coordinates.
struct Exposure {
    std::uintptr_t window = 0;  // the native window
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform::window_system
