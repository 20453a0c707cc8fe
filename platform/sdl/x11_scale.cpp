#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/sdl/window_system.h"

namespace platform::window_system {

namespace {

// The font resolution the desktop set in the X server's resources (xrdb):
// GNOME, KDE and Xfce all write Xft.dpi when the user picks a scale.
std::optional<double> XftDpi(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const char* resources = XResourceManagerString(info.info.x11.display);
    if (resources == nullptr) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return std::nullopt;
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr)
        dpi = SettingNumber(std::string_view(value.addr, value.size > 0 ? value.size - 1 : 0));
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace

Scale DesktopScaleOf(SDL_Window* window) {
    const char* gdk = std::getenv("GDK_SCALE");
    return DesktopScale(gdk != nullptr ? std::optional<std::string_view>(gdk) : std::nullopt, XftDpi(window));
}

}  // namespace platform::window_system
