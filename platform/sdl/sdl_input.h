// Turns SDL's input and window events into the layer's events. SDL alone gets
// several things wrong for the layer (which window a press belongs to, the true
// spacing of presses, the exposed rectangles), so the window system's own
// messages, which SDL reports just before the events it makes of them, correct it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/backend.h"
#include "platform/click_counter.h"
#include "platform/sdl/window_system.h"

namespace platform {

// What the translation needs to know of the backend's windows.
class WindowDirectory {
public:
    virtual WindowHandle HandleOfSdl(Uint32 sdl_id) const = 0;
    virtual WindowHandle HandleOfNative(std::uintptr_t native_window) const = 0;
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
    // Keeps the rectangle a system exposure names for the Expose event that follows.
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
    // Queues one stroke for each character of `utf8`, otherwise as `stroke` says.
    void PushText(const Event& stroke, const char* utf8);
    // The key press whose SDL event comes next, as the system reported it
    // where it did, otherwise as SDL did.
    window_system::KeyPressEvent PressOf(const SDL_KeyboardEvent& k);

    const WindowDirectory& windows_;
    std::deque<Event> pending_;
    ClickCounter click_counter_;
    // The system's pointer event whose SDL events come next, and the count if it is a press.
    std::optional<window_system::PointerEvent> system_pointer_;
    int system_press_clicks_ = 1;
    // The parts of each window the system asked to draw since its last Expose event.
    std::map<WindowHandle, Rect> exposed_;
    // The window that got the left press; its release belongs to it wherever it lands.
    WindowHandle left_press_window_ = kNoWindow;
    Uint16 last_key_mod_ = 0;
    std::optional<window_system::KeyPressEvent> system_key_;
};

}  // namespace platform
