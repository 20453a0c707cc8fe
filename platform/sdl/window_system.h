// Everything the SDL backend must ask of the window system beneath SDL, declared
// once. Each system defines the whole set in its own files (x11_*.cpp for X11,
// win32_*.cpp for Windows) and the build links the one set that fits, so the
// backend and the input translation read one way on every system and name none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/scale.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::window_system {

// --- Start-up ---

// Settings SDL reads as its video starts: which driver to use, and how. Called
// right before SDL's video starts, after the backend's own hints.
void BeforeVideo();
// What can be set up only once SDL's video runs.
void AfterVideo();

// --- The running program ---

// The running program's file, with '/' between folders: the program's other
// files are found beside it.
std::string ProgramPath();

// Waits `ms` milliseconds inside a handler. Input that comes meanwhile stays
// queued with its own times, and what was just drawn reaches the screen first.
void Pause(int ms);

// Shows a message box over `owner` (or over nothing) until the user dismisses
// it. True once dismissed, and also when a signal that ends the program took
// the box down: the program is then on its way out and the text no longer
// anyone's business. False when the box could not be shown at all.
bool ShowMessageBox(SDL_Window* owner, const std::string& title, const std::string& text);

// Whether the message box draws every letter of `text` legibly.
bool BoxCanShow(const std::string& text);

// --- The user's languages ---

// The languages the user prefers, the most preferred first, as the system
// writes them ("de_DE.UTF-8", "pt-BR"); empty when it names none.
std::vector<std::string> PreferredLanguages();

// --- Windows ---

// The frame around a window's client area.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The system's own identity of the window behind an SDL window; 0 when SDL runs
// on a driver of another system.
std::uintptr_t NativeWindowOf(SDL_Window* window);

// States "on top" and "no task-bar entry" for a hidden window's next showing,
// where the system may have forgotten them while it was hidden.
void SetStateForMapping(SDL_Window* window, bool above, bool skip_taskbar);

// The frame a window not yet shown will get, asked of the system in advance;
// all zeros when nothing will frame it or the system cannot tell yet.
FrameExtents ExpectedFrame(SDL_Window* window);

// The scale the desktop asks of the window's screens where it is now: on X11
// from GDK_SCALE or the font resolution, the same on every monitor; on Windows
// the scale of the monitor the window is on.
Scale DesktopScaleOf(SDL_Window* window);

// Draws one window's pixels where SDL's window surface cannot, or should not,
// hold them; one per window, made with it.
class WindowPainter {
public:
    WindowPainter();
    ~WindowPainter();
    WindowPainter(const WindowPainter&) = delete;
    WindowPainter& operator=(const WindowPainter&) = delete;

    // Draws `area` of `pixels` straight on the window, and the background colour
    // where the window is larger than the pixels. False when SDL's window surface
    // is the way to draw this window, and nothing was drawn.
    bool Present(SDL_Window* window, const Bitmap& pixels, const Rect& area);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// --- Input ---

// The longest gap between the presses of a double click, and how far the
// second may land from the first, where the user sets them; nothing where the
// system has no such setting and a desktop's usual limits hold.
struct DoubleClickLimits {
    std::uint32_t time_ms = 0;
    int slop = 0;
};
std::optional<DoubleClickLimits> DoubleClick();

// A pointer event with the time the window system stamped on it when it
// happened, in screen coordinates.
struct PointerEvent {
    enum class Type { Press, Release, Motion };
    Type type = Type::Motion;
    unsigned button = 0;        // for presses and releases: 1 left, 2 middle, 3 right
    std::uint32_t time_ms = 0;  // the system's clock; wraps after 49 days
    int x_root = 0;
    int y_root = 0;
    std::uintptr_t window = 0;  // the native window it was reported to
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

// The pointer event carried by a window-system message, if it is one. SDL
// reports the message just before the SDL events it makes of it.
std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message);

// The exposure carried by a window-system message, if it is one and names a region.
std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message);

// A key press as the window system reported it. SDL reports it just before the
// key event.
struct KeyPressEvent {
    std::uint32_t time_ms = 0;  // on the same clock as PointerEvent's
    // Whether the system says the key was already down: a held key's repeat.
    // Nothing where the system does not say, and SDL's own judgement stands.
    std::optional<bool> repeat;
};

// The key press carried by a window-system message, if it is one. Every
// message goes through here: the other key messages (releases, a window
// gaining the keys) can change what the next press is.
std::optional<KeyPressEvent> KeyPressOf(const SDL_SysWMmsg& message);

}  // namespace platform::window_system
