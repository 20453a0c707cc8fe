// The Windows side of what the SDL backend asks of the running program: how
// SDL's video starts, the program's own file, pauses and message boxes.
// The user's list of display languages is asked of Windows 7 and later.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0601
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Windows draws a box's text with the system's fonts, wraps it and shapes every
// script, right to left too.
bool BoxCanShow(const std::string&) { return true; }

std::vector<std::string> PreferredLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::wstring list(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) return {};
    // Tags such as "de-DE", each ended by a null character, the list by another.
    std::vector<std::string> languages;
    for (std::size_t start = 0; start < list.size() && list[start] != L'\0';) {
        const std::size_t end = list.find(L'\0', start);
        std::string tag;
        for (std::size_t i = start; i < end; ++i) tag += list[i] < 0x80 ? static_cast<char>(list[i]) : '?';
        languages.push_back(std::move(tag));
        start = end + 1;
    }
    return languages;
}

bool ShowMessageBox(SDL_Window* owner, const std::string& title, const std::string& text) {
    // Windows draws the box in the program's own process, which takes it down
    // however it ends.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), owner) == 0;
}

}  // namespace platform::window_system
