#include "x_tools.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace window_test {

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string ShellOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

std::string TempPath(const std::string& name) { return "/tmp/countup-" + std::to_string(::getpid()) + "-" + name; }

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool Xdo(const std::string& arguments) { return Shell("xdotool " + arguments) == 0; }

bool UnderWindowManager() {
    return ShellOutput("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
}

unsigned long WindowIdByTitle(const std::string& title) {
    const std::string out =
        ShellOutput("timeout 20 xdotool search --sync --onlyvisible --name '^" + title + "$' 2>/dev/null | head -n1");
    return std::strtoul(out.c_str(), nullptr, 10);
}

Extents FrameExtents(unsigned long window_id) {
    Extents e;
    // A window manager frames a client by reparenting it; the extents sit on the client.
    const std::string out = ShellOutput("xprop -id " + std::to_string(window_id) + " _NET_FRAME_EXTENTS 2>/dev/null");
    const auto eq = out.find(" = ");
    if (eq != std::string::npos) {
        std::sscanf(out.c_str() + eq + 3, "%d, %d, %d, %d", &e.left, &e.right, &e.top, &e.bottom);
    }
    return e;
}

std::string NetWmState(unsigned long window_id) {
    std::string out = ShellOutput("xprop -id " + std::to_string(window_id) + " _NET_WM_STATE 2>/dev/null");
    const auto eq = out.find(" = ");
    return eq == std::string::npos ? std::string() : out.substr(eq + 3);
}

platform::Color Shot::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return platform::Color{rgb[i], rgb[i + 1], rgb[i + 2]};
}

Shot ReadShot(const std::string& ppm_path) {
    std::ifstream in(ppm_path, std::ios::binary);
    std::string magic;
    Shot shot;
    int max_value = 0;
    in >> magic >> shot.width >> shot.height >> max_value;
    in.get();
    if (magic != "P6" || max_value != 255 || shot.width <= 0 || shot.height <= 0) {
        throw std::runtime_error("no usable screen shot in " + ppm_path);
    }
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    if (!in) throw std::runtime_error("screen shot cut short in " + ppm_path);
    return shot;
}

namespace {

// The screen read straight from the X server where its pixels are 24-bit
// colour in 32-bit words: a 3840 x 2160 screen in milliseconds, where import
// takes seconds and a one-second cue would pass unseen. Nothing for other screens.
std::optional<Shot> DirectShot() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<Shot> shot;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    if (DefaultDepth(display, screen) == 24) {
        XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (image != nullptr && image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
            image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
            shot.emplace();
            shot->width = width;
            shot->height = height;
            shot->rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
            std::uint8_t* out = shot->rgb.data();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    *out++ = static_cast<std::uint8_t>(pixel >> 16);
                    *out++ = static_cast<std::uint8_t>(pixel >> 8);
                    *out++ = static_cast<std::uint8_t>(pixel);
                }
        }
        if (image != nullptr) XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

}  // namespace

Shot ScreenShot() {
    if (std::optional<Shot> direct = DirectShot()) return std::move(*direct);
    const std::string ppm = TempPath("shot.ppm");
    const int status = Shell("import -window root -depth 8 ppm:" + ppm);
    struct Remove {
        const std::string& path;
        ~Remove() { unlink(path.c_str()); }
    } remove{ppm};
    if (status != 0) throw std::runtime_error("import failed");
    return ReadShot(ppm);
}

}  // namespace window_test
