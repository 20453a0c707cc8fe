// Starts the program once on the current X display and measures it from outside,
// as a user would see it, without the program's help:
//   - the time from exec to the first screen that shows the painted menu,
//   - its resident memory once the menu is up,
//   - the processor time it uses while left alone.
// Prints one line of key=value pairs; bench/startup.sh runs it several times.
//
//   startup_probe PROGRAM [IDLE_SECONDS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMenuWidth = 800;
constexpr int kMenuHeight = 600;
// Long enough for any start-up we would accept, and for the menu to stay put.
constexpr auto kWatch = std::chrono::milliseconds(2000);

std::uint64_t HashOf(const XImage* image) {
    // FNV-1a over the pixels; equal screens give equal hashes.
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
        for (int i = 0; i < image->width * image->bits_per_pixel / 8; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

std::uint64_t GrabHash(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, kMenuWidth, kMenuHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const std::uint64_t h = HashOf(image);
    XDestroyImage(image);
    return h;
}

long StatusField(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

// User plus system time of the process, in clock ticks.
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atoll(field.c_str());
        if (i == 15) stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [IDLE_SECONDS]\n", argv[0]);
        return 2;
    }
    const int idle_seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    const int x = std::max(0, (DisplayWidth(display, screen) - kMenuWidth) / 2);
    const int y = std::max(0, (DisplayHeight(display, screen) - kMenuHeight) / 2);
    const std::uint64_t empty = GrabHash(display, root, x, y);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }

    struct Frame {
        Clock::time_point at;
        std::uint64_t hash;
    };
    std::vector<Frame> frames;
    while (Clock::now() - start < kWatch) {
        frames.push_back(Frame{Clock::now(), GrabHash(display, root, x, y)});
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // The menu is what the screen settled on; it was first painted when that
    // screen appeared and stayed.
    const std::uint64_t menu = frames.back().hash;
    std::size_t first = frames.size() - 1;
    while (first > 0 && frames[first - 1].hash == menu) --first;
    const bool painted = menu != empty && first > 0;
    const double paint_ms = std::chrono::duration<double, std::milli>(frames[first].at - start).count();

    const long rss_kb = StatusField(pid, "VmRSS:");
    const long long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
    const long long after = CpuTicks(pid);
    const double idle_cpu_ms = (after - before) * 1000.0 / sysconf(_SC_CLK_TCK);

    kill(pid, SIGTERM);
    int status = 0;
    int code = -1;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (code < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(display);

    if (!painted) {
        std::fprintf(stderr, "startup_probe: the menu never showed\n");
        return 1;
    }
    std::printf("first_paint_ms=%.1f rss_kb=%ld idle_cpu_ms=%.0f exit=%d\n", paint_ms, rss_kb, idle_cpu_ms, code);
    return 0;
}
