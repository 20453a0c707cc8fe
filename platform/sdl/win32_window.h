// What the SDL backend must ask of Windows directly: the times and places of
// pointer messages, the region a WM_PAINT asks for, the program's own file.
// The same names as the X11 side, so the backend reads one way on both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::win32 {

// Starts watching the messages SDL takes from the queue. Called once, after SDL
// has started its video.
void WatchMessages();

// Windows keeps "on top" and "no task-bar entry" from the window's creation on;
// nothing to state again before a showing.
inline void SetStateForMapping(SDL_Window*, bool, bool) {}

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The frame Windows gives the window; known as soon as it exists.
FrameExtents ExpectedFrame(SDL_Window* window);

// A pointer message with the time the system stamped on it when it happened.
struct PointerEvent {
    enum class Type { Press, Release, Motion };
    Type type = Type::Motion;
    std::uintptr_t window = 0;  // the HWND the message was sent to
    unsigned button = 0;        // for presses and releases: 1 left, 2 middle, 3 right
    std::uint32_t time_ms = 0;  // the system's clock; wraps after 49 days
    int x_root = 0;             // screen coordinates
    int y_root = 0;
};

// The pointer event carried by a window-system message, if it is one.
std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message);

// The part of a window that Windows asked to be painted again.
struct Exposure {
    std::uintptr_t window = 0;  // the HWND
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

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
