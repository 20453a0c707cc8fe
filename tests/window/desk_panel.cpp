/*
 * Puts a full-width dock window along the bottom of the screen on its own Xlib connection and
 * waits until the window manager's work area, read by WorkArea through xprop, ends above it. The
 * connection and window are kept in State behind a unique_ptr, so the header needs no Xlib types.
 * The destructor destroys the window and closes the connection; when no display could be opened,
 * it does nothing.
 */
#include "desk_panel.h"

// Before Xlib, whose macros (None among them) break gtest's headers.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
// clang-format on

#include <chrono>
#include <cstdio>
#include <thread>

#include "x_tools.h"

namespace window_test {

struct DeskPanel::State {
    Display* display = nullptr;
    Window window = 0;
};

DeskPanel::DeskPanel(int height) : state_(std::make_unique<State>()) {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        ADD_FAILURE() << "no display for the panel";
        // display stays null here, so the destructor skips all cleanup.
        return;
    }
    state_->display = d;
    const int screen = DefaultScreen(d);
    const int width = DisplayWidth(d, screen);
    const int screen_height = DisplayHeight(d, screen);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, screen_height - height,
                                         static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0x404040);
    state_->window = w;
    const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, w, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each strip along its edge.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(d, w);
    // Flushes the map and properties, so the window manager can see them before the work area is
    // polled.
    XSync(d, False);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const platform::Size size{width, screen_height};
    while (WorkArea(size).bottom != screen_height - height) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "the window manager's work area never left the panel out";
            // The panel stays mapped; the destructor still removes it.
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

DeskPanel::~DeskPanel() {
    if (state_->display == nullptr) return;
    if (state_->window != 0) XDestroyWindow(state_->display, state_->window);
    XCloseDisplay(state_->display);
}

platform::Rect WorkArea(platform::Size screen) {
    const std::string out = ShellOutput("xprop -root _NET_WORKAREA 2>/dev/null");
    int x = 0, y = 0, w = 0, h = 0;
    const auto equals = out.find('=');
    // Takes the first four numbers after '=', the first desktop's area: "= 0, 0, 1024, 728" gives
    // a 1024 × 728 rect at (0, 0).
    if (equals != std::string::npos && std::sscanf(out.c_str() + equals + 1, " %d, %d, %d, %d", &x, &y, &w, &h) == 4 &&
        w > 0 && h > 0)
        return platform::Rect::FromSize(x, y, w, h);
    return platform::Rect::FromSize(0, 0, screen.width, screen.height);
}

}  // namespace window_test
