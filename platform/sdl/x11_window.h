// The few things the SDL backend must ask of Xlib directly, kept apart so that
// Xlib's macros (None, Bool, ButtonPress...) never meet the layer's own names.
#pragma once

#include <cstdint>
#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::x11 {

// Writes the window-manager state a hidden window gets when it is mapped next.
// A window manager may forget it while the window is hidden, so it is written
// before every showing. Does nothing on a driver other than X11.
void SetStateForMapping(SDL_Window* window, bool above, bool skip_taskbar);

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The frame the window manager will put around a window that is not mapped yet,
// asked of it in advance; all zeros when no window manager runs.
FrameExtents ExpectedFrame(SDL_Window* window);

// A pointer event as the X server reported it, in screen coordinates.
struct PointerEvent {
    enum class Type { Press, Release, Motion };
    Type type = Type::Motion;
    unsigned button = 0;        // for presses and releases: 1 left, 2 middle, 3 right
    std::uint32_t time_ms = 0;  // the server's clock; wraps after 49 days
    int x_root = 0;
    int y_root = 0;
    unsigned long window = 0;  // the X window the event was reported to
};

// The pointer event carried by a window-system message, if it is one.
std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message);

// The part of a window that the X server asks to be drawn again, in the
// window's own coordinates.
struct Exposure {
    unsigned long window = 0;  // the X window
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The exposure carried by a window-system message, if it is one.
std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message);

// The X window behind an SDL window; 0 on a driver other than X11.
unsigned long XWindowOf(SDL_Window* window);

}  // namespace platform::x11
