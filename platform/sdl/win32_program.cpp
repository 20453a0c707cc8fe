// The Windows side of what the SDL backend asks of the running program: how
// SDL's video starts, the program's own file, pauses and message boxes.
#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/sdl/window_system.h"

namespace platform::window_system {

namespace {

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

}  // namespace

void BeforeVideo() {
    // The program scales its screens itself, smoothly and by each monitor's
    // own factor; Windows' stretching of a program unaware of the scale blurs
    // them and follows no move to another monitor. SDL's own scaling stays
    // off: sizes and points are the monitor's pixels.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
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
    // Windows takes either separator, and the program's folders are split at '/'.
    for (wchar_t& c : path)
        if (c == L'\\') c = L'/';
    return Utf8FromWide(path);
}

// Unlike a plain Sleep, this lets what was just drawn reach the screen first:
// Wine sends a window's drawing to the X server only when the program waits for
// messages. No message is taken from the queue, so presses made meanwhile stay
// there with their own times.
void Pause(int ms) {
    GdiFlush();
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    for (Uint64 now = SDL_GetTicks64(); now < until; now = SDL_GetTicks64()) {
        // No wake mask: only the time ends the wait, and no message is taken.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), 0, 0);
    }
}

bool ShowMessageBox(SDL_Window* owner, const std::string& title, const std::string& text) {
    // Windows draws the box in the program's own process, which takes it down
    // however it ends.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), owner) == 0;
}

}  // namespace platform::window_system
