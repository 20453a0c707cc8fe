// The X11 side of what the SDL backend asks of the running program: how SDL's
// video starts, the program's own file, pauses and message boxes.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "platform/box_text.h"
#include "platform/language_preferences.h"
#include "platform/sdl/window_system.h"
#include "platform/sdl/x11_box_helper.h"
#include "platform/sdl/x11_box_process.h"

namespace platform::window_system {

namespace {

// Characters a line of SDL's message box holds: about 500 pixels of its
// font, so the box fits a screen of 800 pixels with room to spare.
constexpr std::size_t kBoxColumns = 60;

// Whether the X server has fonts for Unicode. SDL's box draws with the server's
// own fonts; without Unicode ones (a server with only its built-in fixed font)
// letters past ASCII come out as other letters.
bool ServerHasUnicodeFonts() {
    static const bool has = [] {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) return false;
        int count = 0;
        char** names = XListFonts(display, "-*-*-*-*-*-*-*-*-*-*-*-*-iso10646-1", 1, &count);
        if (names != nullptr) XFreeFontNames(names);
        XCloseDisplay(display);
        return count > 0;
    }();
    return has;
}

// SDL's box draws letters past ASCII only in a UTF-8 locale, which its process
// takes from the environment: a session in the C locale, or in a locale that
// is not installed, would get a box with no text at all. For as long as the box
// is up, such a session gets C.UTF-8, which every C library here has built in.
class Utf8LocaleForBox {
public:
    Utf8LocaleForBox() {
        const locale_t named = newlocale(LC_ALL_MASK, "", nullptr);
        const bool utf8 = named != nullptr && std::strcmp(nl_langinfo_l(CODESET, named), "UTF-8") == 0;
        if (named != nullptr) freelocale(named);
        if (utf8) return;
        if (const char* all = std::getenv("LC_ALL")) saved_ = all;
        setenv("LC_ALL", "C.UTF-8", 1);
        set_ = true;
    }
    ~Utf8LocaleForBox() {
        if (!set_) return;
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    Utf8LocaleForBox(const Utf8LocaleForBox&) = delete;
    Utf8LocaleForBox& operator=(const Utf8LocaleForBox&) = delete;

private:
    std::optional<std::string> saved_;
    bool set_ = false;
};

// SDL opens an X input method as it starts, and Xlib's own input method then
// reads the locale's whole Compose table (half a megabyte in UTF-8 locales): a
// fifth of the program's start-up. The program reads only the plain text of key
// strokes, which needs no compose sequences (letters of any script come straight
// from the keyboard map), so unless the user chose a Compose file of their own,
// the input method gets an empty one.
void SkipComposeTable() {
    if (std::getenv("XCOMPOSEFILE") != nullptr) return;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        const std::string own = std::string(home) + "/.XCompose";
        if (access(own.c_str(), F_OK) == 0) return;
    }
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

XErrorHandler g_earlier_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    // A message to a window that no longer exists was never needed by anyone.
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return g_earlier_handler != nullptr ? g_earlier_handler(display, error) : 0;
}

// Makes the one X error that a closing window can cause harmless, leaving every
// other error to the handler that was there before. SDL wakes its own wait for
// events by sending a message to one of the program's windows over a second
// connection; when that window is destroyed before the server has read the
// message, the server answers BadWindow, and Xlib's default handler would end
// the program with exit code 1 as it closes that connection. SDL's own handler
// passes on to the one it found, and SDL puts that one back before it closes
// its connections. Setting it again changes nothing.
void KeepLateWakeUpsHarmless() {
    const XErrorHandler earlier = XSetErrorHandler(OnXError);
    if (earlier != OnXError) g_earlier_handler = earlier;
}

// On a screen whose own colours come from a colour map (8 bits and less), SDL
// would pick another visual with a colour map of its own, which the server shows
// only while a window manager installs it: without one the windows came out in
// wrong colours. This makes SDL use the screen's own visual there.
void PreferTheScreensVisual(Display* display) {
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(visual);
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    if (found != nullptr && count > 0 && found[0].c_class != TrueColor) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(found[0].visualid).c_str());
    }
    if (found != nullptr) XFree(found);
}

}  // namespace

void BeforeVideo() {
    SkipComposeTable();
    KeepLateWakeUpsHarmless();
    // SDL would try every driver it knows until one starts, and the others'
    // libraries print their own complaints on the way (Wayland's about
    // XDG_RUNTIME_DIR), which only confuse whoever reads the program's words.
    // The backend needs an X server: with one, X11 it is; without, the driver
    // that shows nothing, which the program then reports as no display found.
    // A driver the user named in SDL_VIDEODRIVER still wins.
    Display* display = XOpenDisplay(nullptr);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, display != nullptr ? "x11" : "offscreen");
    if (display == nullptr) return;
    PreferTheScreensVisual(display);
    XCloseDisplay(display);
}

void AfterVideo() {}

std::string ProgramPath() {
    std::string path(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n > 0 && static_cast<std::size_t>(n) < path.size()) {
        path.resize(static_cast<std::size_t>(n));
        return path;
    }
    // No /proc: SDL finds the program's folder its own way.
    char* base = SDL_GetBasePath();
    std::string folder = base != nullptr ? base : "./";
    SDL_free(base);
    return folder + program_invocation_short_name;
}

void Pause(int ms) { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); }

namespace {

std::optional<std::string> BoxHelper() { return x11::BoxHelperBeside(ProgramPath()); }

// SDL's own box, drawn with the X server's fonts: what is left where the box
// program is missing or cannot start.
bool ShowServerFontBox(SDL_Window* owner, const std::string& title, const std::string& text) {
    // SDL's box makes one line of each paragraph however long it is, and a
    // screen cuts it off: the text comes wrapped, narrow enough for the
    // smallest screen the program fits on.
    const std::string lines = WrapText(text, kBoxColumns);
    const Utf8LocaleForBox locale;
    // SDL draws the box from a child process, which outlives a signal unless
    // the scope takes it down.
    const BoxProcessScope scope;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), lines.c_str(), owner) == 0 ||
           scope.Interrupted();
}

bool ServerFontsShow(const std::string& text) {
    // Past ASCII SDL's box needs the X server's Unicode fonts, and even with
    // them it neither joins letters nor runs them right to left.
    return SimpleScriptsOnly(text) && ServerHasUnicodeFonts();
}

}  // namespace

bool ShowMessageBox(SDL_Window* owner, const std::string& title, const std::string& text) {
    if (const auto helper = BoxHelper()) {
        std::vector<std::string> arguments{"--title", title};
        if (const std::uintptr_t parent = owner != nullptr ? NativeWindowOf(owner) : 0; parent != 0) {
            arguments.insert(arguments.end(), {"--parent", std::to_string(parent)});
            const Scale scale = DesktopScaleOf(owner);
            arguments.insert(arguments.end(), {"--scale", std::to_string(scale.num) + "/" + std::to_string(scale.den)});
        }
        arguments.insert(arguments.end(), {"--", text});
        const x11::HelperAnswer answer = x11::RunBoxHelper(*helper, arguments);
        if (answer == x11::HelperAnswer::Yes || answer == x11::HelperAnswer::Interrupted) return true;
    }
    return ShowServerFontBox(owner, title, text);
}

bool BoxCanShow(const std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return true;
    }
    const auto helper = BoxHelper();
    if (!helper) return ServerFontsShow(text);
    // A cue that cannot play asks again at every press of a digit, with the
    // same words each time; the fonts do not change while the program runs.
    static std::map<std::string, bool> answers;
    if (const auto known = answers.find(text); known != answers.end()) return known->second;
    bool can = false;
    switch (x11::RunBoxHelper(*helper, {"--can-show", "--", text})) {
        case x11::HelperAnswer::Yes: can = true; break;
        case x11::HelperAnswer::No: can = false; break;
        // The program's end is near; English says it as well as any.
        case x11::HelperAnswer::Interrupted: return false;
        // The box will then be SDL's own.
        case x11::HelperAnswer::Failed: can = ServerFontsShow(text); break;
    }
    answers.emplace(text, can);
    return can;
}

std::vector<std::string> PreferredLanguages() {
    return EnvironmentLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform::window_system
