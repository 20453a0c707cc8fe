// Turns SDL's input and window events into the layer's events. SDL alone gets
// several things wrong for the layer on X11 (which window a press belongs to,
// the true spacing of presses, the exposed rectangles), so the X server's own
// events, which SDL reports just before the events it makes of them, correct it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/backend.h"
#include "platform/click_counter.h"
#ifdef _WIN32
#include "platform/sdl/win32_window.h"
#else
#include "platform/sdl/x11_window.h"
#endif

namespace platform {

// The window system's own events, which correct SDL's: X11's, or on Windows
// the messages SDL takes from the queue, with the same names.
#ifdef _WIN32
namespace native = win32;
#else
namespace native = x11;
#endif

// What the translation needs to know of the backend's windows.
class WindowDirectory {
public:
    virtual WindowHandle HandleOfSdl(Uint32 sdl_id) const = 0;
    virtual WindowHandle HandleOfX(std::uintptr_t x_window) const = 0;
    // The window's client origin on the screen; nothing for an unknown window.
    virtual std::optional<Point> Origin(WindowHandle window) const = 0;

protected:
    ~WindowDirectory() = default;
};

class SdlInput {
public:
    explicit SdlInput(const WindowDirectory& windows);

    // Queues what `e` means to the layer, if anything.
    void Translate(const SDL_Event& e);
    // The oldest queued event; false when none is queued.
    bool Take(Event& out);
    // Keeps the rectangle an X exposure names for the Expose event that follows.
    void NoteExposure(const SDL_SysWMmsg& message);
    // Drops what was queued for, or kept about, a window that is gone.
    void Forget(WindowHandle window);
    // After a message box: the presses made meanwhile were the box's.
    void ForgetPointer();

private:
    Point ScreenPoint(WindowHandle tagged, int x, int y) const;
    Point ClientPoint(WindowHandle target, Point screen) const;
    void TranslateSystemEvent(const SDL_SysWMmsg* message);
    void TranslateWindowEvent(const SDL_WindowEvent& w);
    void TranslateButton(const SDL_MouseButtonEvent& b);
    void TranslateMotion(const SDL_MouseMotionEvent& m);
    void TranslateKey(const SDL_KeyboardEvent& k);
    void PushText(WindowHandle window, const char* utf8, bool alt);

    const WindowDirectory& windows_;
    std::deque<Event> pending_;
    ClickCounter click_counter_;
    // The X pointer event whose SDL events come next, and the count if it is a press.
    std::optional<native::PointerEvent> x_pointer_;
    int x_press_clicks_ = 1;
    // The parts of each window the X server asked to draw since its last Expose event.
    std::map<WindowHandle, Rect> exposed_;
    // The window that got the left press; its release belongs to it wherever it lands.
    WindowHandle left_press_window_ = kNoWindow;
    Uint16 last_key_mod_ = 0;
};

}  // namespace platform
