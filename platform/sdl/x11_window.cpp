#include "platform/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

#include <string>

namespace platform::x11 {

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

XErrorHandler g_earlier_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    // A message to a window that no longer exists was never needed by anyone.
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return g_earlier_handler != nullptr ? g_earlier_handler(display, error) : 0;
}

}  // namespace

void KeepLateWakeUpsHarmless() {
    const XErrorHandler earlier = XSetErrorHandler(OnXError);
    if (earlier != OnXError) g_earlier_handler = earlier;
}

void PreferTheScreensVisual() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(visual);
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    if (found != nullptr && count > 0 && found[0].c_class != TrueColor) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(found[0].visualid).c_str());
    }
    if (found != nullptr) XFree(found);
    XCloseDisplay(display);
}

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

std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.type != Expose) return std::nullopt;
    const XExposeEvent& e = event.xexpose;
    return Exposure{e.window, e.x, e.y, e.width, e.height};
}

unsigned long XWindowOf(SDL_Window* window) {
    const auto native = NativeOf(window);
    return native ? native->window : 0;
}

}  // namespace platform::x11
