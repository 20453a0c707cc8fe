#include "platform/sdl/win32_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <deque>
#include <string>

namespace platform::win32 {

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
        case WM_RBUTTONUP: return true;
        default: return false;
    }
}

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

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

}  // namespace

void WatchMessages() { SDL_SetWindowsMessageHook(Hook, nullptr); }

FrameExtents ExpectedFrame(SDL_Window* window) {
    FrameExtents frame;
    SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

std::optional<PointerEvent> PointerOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_WINDOWS || !Watched(message.msg.win.msg) || message.msg.win.msg == WM_PAINT)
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

std::optional<Exposure> ExposureOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_WINDOWS || message.msg.win.msg != WM_PAINT) return std::nullopt;
    const std::optional<Seen> seen = Take(message);
    if (!seen || !seen->has_update) return std::nullopt;
    const RECT& r = seen->update;
    return Exposure{reinterpret_cast<std::uintptr_t>(seen->window), static_cast<int>(r.left), static_cast<int>(r.top),
                    static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
}

std::uintptr_t XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return 0;
    return reinterpret_cast<std::uintptr_t>(info.info.win.window);
}

DoubleClickLimits DoubleClick() {
    DoubleClickLimits limits;
    limits.time_ms = GetDoubleClickTime();
    // The system's metrics give the whole rectangle, centred on the first press.
    limits.slop = std::min(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)) / 2;
    return limits;
}

void Pause(int ms) {
    GdiFlush();
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    for (Uint64 now = SDL_GetTicks64(); now < until; now = SDL_GetTicks64()) {
        // No wake mask: only the time ends the wait, and no message is taken.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), 0, 0);
    }
}

std::string ProgramPath() {
    // The path may be longer than MAX_PATH; grow until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return "countup.exe";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    for (wchar_t& c : path)
        if (c == L'\\') c = L'/';
    return Utf8FromWide(path);
}

}  // namespace platform::win32
