// The Windows side of what the SDL backend asks of its windows and their input:
// the times and places of pointer messages, the region a WM_PAINT asks for.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <deque>

#include "platform/sdl/window_system.h"

namespace platform::window_system {

namespace {

// What the message hook saw of one message before SDL dispatched it: SDL's
// SYSWM event comes later and carries no time, and by then WM_PAINT's region
// has been validated.
struct Seen {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wparam = 0;
    LPARAM lparam = 0;
    DWORD time = 0;
    RECT update{};
    bool has_update = false;
};

// Messages whose SYSWM event has not been read yet. SDL queues events for
// every message it dispatches, so the list stays short; it is bounded for the
// case where nobody reads them.
std::deque<Seen> g_seen;
constexpr std::size_t kMaxSeen = 256;

bool Watched(UINT message) {
    switch (message) {
        case WM_PAINT:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return true;
        default: return false;
    }
}

bool IsKey(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

void SDLCALL Hook(void*, void* hwnd, unsigned int message, Uint64 wparam, Sint64 lparam) {
    if (!Watched(message)) return;
    Seen seen;
    seen.window = static_cast<HWND>(hwnd);
    seen.message = message;
    seen.wparam = static_cast<WPARAM>(wparam);
    seen.lparam = static_cast<LPARAM>(lparam);
    // The message was just taken from the queue, so these are its own.
    seen.time = static_cast<DWORD>(GetMessageTime());
    if (message == WM_PAINT) seen.has_update = GetUpdateRect(seen.window, &seen.update, FALSE) != 0;
    if (g_seen.size() >= kMaxSeen) g_seen.pop_front();
    g_seen.push_back(seen);
}

// The hook's record of this message, dropping older ones whose events are gone.
std::optional<Seen> Take(const SDL_SysWMmsg& m) {
    if (m.subsystem != SDL_SYSWM_WINDOWS) return std::nullopt;
    const auto& w = m.msg.win;
    for (auto it = g_seen.begin(); it != g_seen.end(); ++it) {
        if (it->window == w.hwnd && it->message == w.msg && it->wparam == w.wParam && it->lparam == w.lParam) {
            const Seen seen = *it;
            g_seen.erase(g_seen.begin(), it + 1);
            return seen;
        }
    }
    return std::nullopt;
}

}  // namespace

void AfterVideo() { SDL_SetWindowsMessageHook(Hook, nullptr); }

// Windows keeps "on top" and "no task-bar entry" from the window's creation on.
void SetStateForMapping(SDL_Window*, bool, bool) {}

FrameExtents ExpectedFrame(SDL_Window* window) {
    FrameExtents frame;
    SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_WINDOWS || !Watched(message.msg.win.msg) || message.msg.win.msg == WM_PAINT ||
        IsKey(message.msg.win.msg))
        return std::nullopt;
    const std::optional<Seen> seen = Take(message);
    if (!seen) return std::nullopt;
    PointerEvent event;
    switch (seen->message) {
        case WM_LBUTTONDOWN:
            event.type = PointerEvent::Type::Press;
            event.button = 1;
            break;
        case WM_MBUTTONDOWN:
            event.type = PointerEvent::Type::Press;
            event.button = 2;
            break;
        case WM_RBUTTONDOWN:
            event.type = PointerEvent::Type::Press;
            event.button = 3;
            break;
        case WM_LBUTTONUP:
            event.type = PointerEvent::Type::Release;
            event.button = 1;
            break;
        case WM_MBUTTONUP:
            event.type = PointerEvent::Type::Release;
            event.button = 2;
            break;
        case WM_RBUTTONUP:
            event.type = PointerEvent::Type::Release;
            event.button = 3;
            break;
        default: break;
    }
    event.window = reinterpret_cast<std::uintptr_t>(seen->window);
    event.time_ms = static_cast<std::uint32_t>(seen->time);
    // The message's own point, in its window's client area, made a screen point.
    POINT p{GET_X_LPARAM(seen->lparam), GET_Y_LPARAM(seen->lparam)};
    ClientToScreen(seen->window, &p);
    event.x_root = p.x;
    event.y_root = p.y;
    return event;
}

// SDL calls a press a repeat when its own record has the key down, and that
// record misses a release that reached none of our windows: one that comes
// after a closing window lost the keys and before the next window has them
// (Wine drops it then). The next press of that key would pass for a held
// one and be ignored; the message's previous-state bit is the system's own
// word on it.
std::optional<KeyPressEvent> KeyPressOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_WINDOWS || !IsKey(message.msg.win.msg)) return std::nullopt;
    const std::optional<Seen> seen = Take(message);
    if (!seen) return std::nullopt;
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    return KeyPressEvent{static_cast<std::uint32_t>(seen->time), (seen->lparam & kWasDown) != 0};
}

std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_WINDOWS || message.msg.win.msg != WM_PAINT) return std::nullopt;
    const std::optional<Seen> seen = Take(message);
    if (!seen || !seen->has_update) return std::nullopt;
    const RECT& r = seen->update;
    return Exposure{reinterpret_cast<std::uintptr_t>(seen->window), static_cast<int>(r.left), static_cast<int>(r.top),
                    static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
}

std::uintptr_t NativeWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return 0;
    return reinterpret_cast<std::uintptr_t>(info.info.win.window);
}

// Windows lets the user set the double-click spacing and area.
std::optional<DoubleClickLimits> DoubleClick() {
    DoubleClickLimits limits;
    limits.time_ms = GetDoubleClickTime();
    // The system's metrics give the whole rectangle, centred on the first press.
    limits.slop = std::min(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)) / 2;
    return limits;
}

// Windows gives every window a surface of the screen's format.
struct WindowPainter::State {};
WindowPainter::WindowPainter() = default;
WindowPainter::~WindowPainter() = default;
bool WindowPainter::Present(SDL_Window*, const Bitmap&, const Rect&) { return false; }

}  // namespace platform::window_system
