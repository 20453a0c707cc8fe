// The X11 side of what the SDL backend asks of its windows and their input.
// Xlib's macros (None, Bool, ButtonPress...) would break the layer's own names
// in any header read after it, so only headers that use none of them come here.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/color.h"
#include "platform/error.h"
#include "platform/sdl/window_system.h"
#include "platform/sdl/x11_painter.h"

namespace platform::window_system {

namespace {

struct Native {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<Native> NativeOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return Native{info.info.x11.display, info.info.x11.window};
}

// Up to `count` 32-bit items of a property; the number read.
int ReadLongs(Display* display, Window window, Atom property, Atom type, long* out, int count) {
    Atom actual_type = 0;
    int actual_format = 0;
    unsigned long items = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actual_type, &actual_format, &items,
                           &rest, &data) != Success) {
        return 0;
    }
    int read = 0;
    if (data != nullptr && actual_format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        for (; read < count && static_cast<unsigned long>(read) < items; ++read) out[read] = values[read];
    }
    if (data != nullptr) XFree(data);
    return read;
}

}  // namespace

void SetStateForMapping(SDL_Window* window, bool above, bool skip_taskbar) {
    const auto native = NativeOf(window);
    if (!native) return;
    Display* display = native->display;
    Atom state[3];
    int count = 0;
    if (above) state[count++] = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    if (skip_taskbar) {
        state[count++] = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        state[count++] = XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False);
    }
    // A withdrawn window owns this property itself; the window manager reads it
    // when the window is mapped.
    XChangeProperty(display, native->window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(state), count);
    XFlush(display);
}

FrameExtents ExpectedFrame(SDL_Window* window) {
    FrameExtents frame;
    const auto native = NativeOf(window);
    if (!native) return frame;
    Display* display = native->display;
    const Window root = DefaultRootWindow(display);
    long wm_check = 0;
    if (ReadLongs(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, &wm_check, 1) == 0)
        return frame;

    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = native->window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    // The window manager answers by setting the property; a manager that does
    // not know the request leaves the frame unknown, and SDL's own reading after
    // the first showing has to do.
    long values[4] = {0, 0, 0, 0};
    for (int tries = 0; tries < 50; ++tries) {
        if (ReadLongs(display, native->window, extents, XA_CARDINAL, values, 4) == 4) {
            frame = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                                 static_cast<int>(values[3])};
            break;
        }
        SDL_Delay(5);
    }
    return frame;
}

std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease: {
            const XButtonEvent& b = event.xbutton;
            return PointerEvent{event.type == ButtonPress ? PointerEvent::Type::Press : PointerEvent::Type::Release,
                                b.button,
                                static_cast<std::uint32_t>(b.time),
                                b.x_root,
                                b.y_root,
                                b.window};
        }
        case MotionNotify: {
            const XMotionEvent& m = event.xmotion;
            return PointerEvent{
                PointerEvent::Type::Motion, 0, static_cast<std::uint32_t>(m.time), m.x_root, m.y_root, m.window};
        }
        case EnterNotify:
        case LeaveNotify: {
            const XCrossingEvent& c = event.xcrossing;
            return PointerEvent{
                PointerEvent::Type::Motion, 0, static_cast<std::uint32_t>(c.time), c.x_root, c.y_root, c.window};
        }
        default: return std::nullopt;
    }
}

// An X key press carries no repeat flag. SDL tells repeats by its own record of
// the keys, which it clears when one of our windows loses the keys and, when
// the next gains them, fills again with the modifiers alone: a Return held on
// Play while the exercise comes would repeat there as new presses of the digit
// the focus starts on. This record keeps the keys our windows saw go down
// until they come up; when a window gains the keys it lets go of those the
// server has up (their release went elsewhere). A key it does not hold is
// left to SDL's judgement. The server is asked only to let go, never to hold:
// its answer is of now, and a press still queued must stay a press.
std::optional<KeyPressEvent> KeyPressOf(const SDL_SysWMmsg& message) {
    static std::array<bool, 256> held{};
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case FocusIn: {
            std::array<char, 32> keys{};
            XQueryKeymap(event.xfocus.display, keys.data());
            for (std::size_t code = 0; code < held.size(); ++code)
                held[code] = held[code] && (static_cast<unsigned char>(keys[code / 8]) & (1U << (code % 8))) != 0;
            return std::nullopt;
        }
        case KeyRelease: held[event.xkey.keycode & 0xFFU] = false; return std::nullopt;
        case KeyPress: {
            bool& down = held[event.xkey.keycode & 0xFFU];
            const bool repeat = down;
            down = true;
            return KeyPressEvent{static_cast<std::uint32_t>(event.xkey.time),
                                 repeat ? std::optional<bool>(true) : std::nullopt};
        }
        default: return std::nullopt;
    }
}

std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.type != Expose) return std::nullopt;
    const XExposeEvent& e = event.xexpose;
    return Exposure{e.window, e.x, e.y, e.width, e.height};
}

std::uintptr_t NativeWindowOf(SDL_Window* window) {
    const auto native = NativeOf(window);
    return native ? native->window : 0;
}

// X11 has no setting of its own for double clicks.
std::optional<DoubleClickLimits> DoubleClick() { return std::nullopt; }

// On an X screen of 24-bit colour, whose pixels are the layer's own, the window
// is drawn on straight from them, so that no window surface holds a second copy;
// and so it is wherever SDL has no window surface for the screen's colour format.
struct WindowPainter::State {
    std::unique_ptr<x11::Painter> painter;
    bool chosen = false;
};

WindowPainter::WindowPainter() : state_(std::make_unique<State>()) {}
WindowPainter::~WindowPainter() = default;

bool WindowPainter::Present(SDL_Window* window, const Bitmap& pixels, const Rect& area) {
    State& s = *state_;
    if (!s.chosen) {
        s.chosen = true;
        if (SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
            try {
                s.painter = x11::Painter::For(window);
            } catch (const Error&) {
                // Not an X window: SDL's window surface serves.
            }
        }
    }
    if (!s.painter) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface != nullptr && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) return false;
        // SDL has no surface for 10-bit colour, and none it can convert to for a
        // colour map; the window is then drawn on directly, converting as it goes.
        s.painter = x11::Painter::For(window);
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    s.painter->Put(pixels, area.Intersect(Rect{0, 0, width, height}));
    if (width > pixels.Width()) s.painter->Fill(Rect{pixels.Width(), 0, width, height}, kButtonFace);
    if (height > pixels.Height())
        s.painter->Fill(Rect{0, pixels.Height(), std::min(width, pixels.Width()), height}, kButtonFace);
    return true;
}

}  // namespace platform::window_system
