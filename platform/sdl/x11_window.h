// The few things the SDL backend must ask of Xlib directly, kept apart so that
// Xlib's macros (None, Bool, ButtonPress...) never meet the layer's own names.
#pragma once

#include <optional>

#include "platform/sdl/window_system.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::x11 {

// Writes the window-manager state a hidden window gets when it is mapped next.
// A window manager may forget it while the window is hidden, so it is written
// before every showing. Does nothing on a driver other than X11.
void SetStateForMapping(SDL_Window* window, bool above, bool skip_taskbar);

using window_system::Exposure;
using window_system::FrameExtents;
using window_system::PointerEvent;

// The frame the window manager will put around a window that is not mapped yet,
// asked of it in advance; all zeros when no window manager runs.
FrameExtents ExpectedFrame(SDL_Window* window);

// The pointer event, as the X server reported it, carried by a window-system message, if it is one.
std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message);

// The exposure carried by a window-system message, if it is one.
std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message);

// The X window behind an SDL window; 0 on a driver other than X11.
unsigned long XWindowOf(SDL_Window* window);

// Makes the one X error that a closing window can cause harmless, leaving every
// other error to the handler that was there before. SDL wakes its own wait for
// events by sending a message to one of the program's windows over a second
// connection; when that window is destroyed before the server has read the
// message, the server answers BadWindow, and Xlib's default handler would end
// the program with exit code 1 as it closes that connection. Call before SDL's
// video starts: SDL's own handler passes on to the one it found, and SDL puts
// that one back before it closes its connections. Calling it again changes nothing.
void KeepLateWakeUpsHarmless();

// On a screen whose own colours come from a colour map (8 bits and less), SDL
// would pick another visual with a colour map of its own, which the server shows
// only while a window manager installs it: without one the windows came out in
// wrong colours. This makes SDL use the screen's own visual there. Call before
// SDL's video starts; does nothing where the screen is true colour or unreachable.
void PreferTheScreensVisual();

}  // namespace platform::x11
