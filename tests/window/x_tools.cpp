#include "x_tools.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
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
    for (;;) {
        // The last look begins once the time is up: a look that itself takes
        // long on a busy machine must not eat the time the program was given.
        const bool last = std::chrono::steady_clock::now() >= until;
        if (done()) return true;
        if (last) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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
    if (x < left || y < top || x >= left + width || y >= top + height) {
        throw std::out_of_range("screen point (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the shot");
    }
    const std::size_t i = (static_cast<std::size_t>(y - top) * width + (x - left)) * 3;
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

// An X error while a shared segment is attached (a server that cannot reach
// this process's memory) is noted here instead of ending the test.
bool shm_failed = false;
int NoteShmError(Display*, XErrorEvent*) {
    shm_failed = true;
    return 0;
}

// The part through a shared memory segment: the server writes the pixels
// straight into it, where over the socket a 4K screen is copied twice and
// takes seconds on a busy machine. Null where the server cannot share.
XImage* SharedImage(Display* display, Window root, Visual* visual, const platform::Rect& r, XShmSegmentInfo& segment) {
    if (XShmQueryExtension(display) == False) return nullptr;
    XImage* image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &segment, static_cast<unsigned>(r.Width()),
                                    static_cast<unsigned>(r.Height()));
    if (image == nullptr) return nullptr;
    segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
        XDestroyImage(image);
        return nullptr;
    }
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    // Marked for removal at once: the segment goes with the last detach, even if the test dies.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    segment.readOnly = False;
    shm_failed = false;
    XErrorHandler previous = XSetErrorHandler(NoteShmError);
    bool attached = XShmAttach(display, &segment) != False;
    XSync(display, False);
    attached = attached && !shm_failed;
    const bool got = attached && XShmGetImage(display, root, image, r.left, r.top, AllPlanes) != False;
    if (attached && !got) XShmDetach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!got) {
        shmdt(segment.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

// The part read straight from the X server where its pixels are 24-bit
// colour in 32-bit words, in milliseconds where import takes seconds and a
// one-second cue would pass unseen. Nothing for other screens.
std::optional<Shot> DirectShot(std::optional<platform::Rect> part) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<Shot> shot;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const platform::Rect whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    const platform::Rect r = part ? part->Intersect(whole) : whole;
    if (DefaultDepth(display, screen) == 24 && !r.Empty()) {
        XShmSegmentInfo segment{};
        XImage* image = SharedImage(display, root, DefaultVisual(display, screen), r, segment);
        const bool shared = image != nullptr;
        if (!shared)
            image = XGetImage(display, root, r.left, r.top, static_cast<unsigned>(r.Width()),
                              static_cast<unsigned>(r.Height()), AllPlanes, ZPixmap);
        if (image != nullptr && image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
            image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
            shot.emplace();
            shot->left = r.left;
            shot->top = r.top;
            shot->width = r.Width();
            shot->height = r.Height();
            shot->rgb.resize(static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height()) * 3);
            std::uint8_t* out = shot->rgb.data();
            const bool native = image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
            for (int y = 0; y < r.Height(); ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
                for (int x = 0; x < r.Width(); ++x) {
                    const unsigned long pixel = native ? row[x] : XGetPixel(image, x, y);
                    *out++ = static_cast<std::uint8_t>(pixel >> 16);
                    *out++ = static_cast<std::uint8_t>(pixel >> 8);
                    *out++ = static_cast<std::uint8_t>(pixel);
                }
            }
        }
        if (shared) {
            XShmDetach(display, &segment);
            XSync(display, False);
            shmdt(segment.shmaddr);
            image->data = nullptr;
        }
        if (image != nullptr) XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

Shot ImportedShot() {
    const std::string ppm = TempPath("shot.ppm");
    const int status = Shell("import -window root -depth 8 ppm:" + ppm);
    struct Remove {
        const std::string& path;
        ~Remove() { unlink(path.c_str()); }
    } remove{ppm};
    if (status != 0) throw std::runtime_error("import failed");
    return ReadShot(ppm);
}

}  // namespace

Shot ScreenShot() {
    if (std::optional<Shot> direct = DirectShot(std::nullopt)) return std::move(*direct);
    return ImportedShot();
}

Shot ScreenShot(const platform::Rect& part) {
    if (std::optional<Shot> direct = DirectShot(part)) return std::move(*direct);
    // Screens of other depths are small: the whole of it serves any part.
    return ImportedShot();
}

}  // namespace window_test
