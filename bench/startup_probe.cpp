// Starts the program once on the current X display and measures it from outside,
// as a user would see it, without the program's help:
//   - the time from exec to the first screen that shows the painted menu, and the
//     processor time it had used by then,
//   - its resident and proportional memory once the menu is up,
//   - the processor time, context switches and threads while it is left alone;
//     with --cue, left alone after a sound cue: Play is clicked on the menu, then
//     a digit of the exercise (through xdotool), and the idle stretch starts once
//     the program is down to one thread again (or after 10 s).
// Prints one line of key=value pairs; bench/startup.sh and bench/floor.sh run it
// several times.
//
//   startup_probe [--cue] PROGRAM [IDLE_SECONDS]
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
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "exercise/layout.h"
#include "menu/menu_layout.h"

namespace {

using Clock = std::chrono::steady_clock;

using menu_layout::kMenuHeight;
using menu_layout::kMenuWidth;
// Long enough for any start-up we would accept, and for the menu to stay put.
constexpr auto kWatch = std::chrono::milliseconds(2000);

std::uint64_t HashOf(const XImage* image, std::uint64_t h) {
    // FNV-1a over the pixels; equal screens give equal hashes.
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
        for (int i = 0; i < image->width * image->bits_per_pixel / 8; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

// Rows of the screen sampled every few lines: a whole-screen grab takes tens of
// milliseconds on a loaded machine, which would blur the moment of the first paint.
constexpr int kSampleEvery = 25;

std::uint64_t GrabHash(Display* display, Window root, int x, int y) {
    std::uint64_t h = 1469598103934665603ull;
    for (int row = 0; row < kMenuHeight; row += kSampleEvery) {
        XImage* image = XGetImage(display, root, x, y + row, kMenuWidth, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 0;
        h = HashOf(image, h);
        XDestroyImage(image);
    }
    return h;
}

long StatusField(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

// Processor time of all threads so far, in nanoseconds (the scheduler's own
// count, far finer than clock ticks).
long long CpuNs(pid_t pid) {
    long long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) total += ns;
    }
    return total;
}

long RollupField(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

// Threads of the process, and the context switches of all of them so far.
struct Tasks {
    int threads = 0;
    long long switches = 0;
};

Tasks TasksOf(pid_t pid) {
    Tasks t;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(dir, error)) {
        std::ifstream in(task.path() / "status");
        std::string line;
        bool seen = false;
        while (std::getline(in, line)) {
            for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"})
                if (line.rfind(key, 0) == 0) {
                    t.switches += std::atoll(line.c_str() + std::strlen(key));
                    seen = true;
                }
        }
        if (seen) ++t.threads;
    }
    return t;
}

// A click in the middle of a hot zone of the 800 x 600 screen whose corner is at (x0, y0).
void ClickOn(int x0, int y0, const platform::Rect& zone) {
    const int x = x0 + zone.left + zone.Width() / 2;
    const int y = y0 + zone.top + zone.Height() / 2;
    const std::string command =
        "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "startup_probe: xdotool failed\n");
}

}  // namespace

int main(int argc, char** argv) {
    const bool cue = argc > 1 && std::strcmp(argv[1], "--cue") == 0;
    if (cue) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--cue] PROGRAM [IDLE_SECONDS]\n");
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
    std::vector<long long> cpu_at;  // the program's processor time at each frame
    while (Clock::now() - start < kWatch) {
        frames.push_back(Frame{Clock::now(), GrabHash(display, root, x, y)});
        cpu_at.push_back(CpuNs(pid));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // The menu is what the screen settled on; it was first painted when that
    // screen appeared and stayed.
    const std::uint64_t menu = frames.back().hash;
    std::size_t first = frames.size() - 1;
    while (first > 0 && frames[first - 1].hash == menu) --first;
    const bool painted = menu != empty && first > 0;
    const double paint_ms = std::chrono::duration<double, std::milli>(frames[first].at - start).count();

    const double start_cpu_ms = static_cast<double>(cpu_at[first]) / 1e6;

    const long rss_kb = StatusField(pid, "VmRSS:");
    const long pss_kb = RollupField(pid, "Pss:");
    double settle_ms = 0;
    if (cue) {
        // Play on the menu, then the digit 1 of the exercise: a cue, right or wrong.
        ClickOn(x, y, menu_layout::kPlay);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        ClickOn(x, y, layout::DigitButton(1));
        const Clock::time_point clicked = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the cue itself
        while (TasksOf(pid).threads > 1 && Clock::now() - clicked < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        settle_ms = std::chrono::duration<double, std::milli>(Clock::now() - clicked).count();
    }
    const long long before = CpuNs(pid);
    const Tasks tasks_before = TasksOf(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
    const long long after = CpuNs(pid);
    const Tasks tasks_after = TasksOf(pid);
    const double idle_cpu_ms = static_cast<double>(after - before) / 1e6;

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
    std::printf(
        "first_paint_ms=%.1f start_cpu_ms=%.1f rss_kb=%ld pss_kb=%ld idle_cpu_ms=%.1f idle_switches=%lld "
        "idle_threads=%d cue_settle_ms=%.0f exit=%d\n",
        paint_ms, start_cpu_ms, rss_kb, pss_kb, idle_cpu_ms, tasks_after.switches - tasks_before.switches,
        tasks_after.threads, settle_ms, code);
    return 0;
}
