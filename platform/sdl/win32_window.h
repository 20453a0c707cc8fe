// What the SDL backend must ask of Windows directly: the times and places of
// pointer messages, the region a WM_PAINT asks for, the program's own file.
// The same names as the X11 side, so the backend reads one way on both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/window_system.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::win32 {

// Starts watching the messages SDL takes from the queue. Called once, after SDL
// has started its video.
void WatchMessages();

// Windows keeps "on top" and "no task-bar entry" from the window's creation on;
// nothing to state again before a showing.
inline void SetStateForMapping(SDL_Window*, bool, bool) {}

using window_system::Exposure;
using window_system::FrameExtents;
using window_system::PointerEvent;

// The frame Windows gives the window; known as soon as it exists.
FrameExtents ExpectedFrame(SDL_Window* window);

// The pointer event, with the time Windows stamped on it, carried by a window-system message, if it is one.
std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message);

// The region of a WM_PAINT message, if it is one and it names a region.
std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message);

// The HWND behind an SDL window.
std::uintptr_t XWindowOf(SDL_Window* window);

// Windows' own double-click limits: the longest gap, and how far the second
// press may land from the first.
struct DoubleClickLimits {
    std::uint32_t time_ms = 500;
    int slop = 2;
};
DoubleClickLimits DoubleClick();

// Waits `ms` milliseconds without taking any message from the queue, so that
// presses made meanwhile stay there with their own times. Unlike a plain
// Sleep, it lets what was just drawn reach the screen first: Wine sends a
// window's drawing to the X server only when the program waits for messages.
void Pause(int ms);

// The running program's file, in UTF-8 with '/' between folders (Windows takes
// either separator, and the program's folders are split at '/').
std::string ProgramPath();

}  // namespace platform::win32
