// Starts the program once on the current X display and measures it from outside,
// as a user would see it, without the program's help:
//   - the time from exec to the first screen that shows the painted menu, and the
//     processor time it had used by then,
//   - its resident and proportional memory once the menu is up,
//   - the processor time, context switches and threads while it is left alone;
//     with --cue, left alone after a sound cue: Play is clicked on the menu, then
//     a digit of the exercise (through xdotool), and the idle stretch starts once
//     the program is down to one thread again (or after 10 s).
//   - with --click, the time from a press on a digit of the exercise to the
//     first change on the screen (after a press on Play);
//   - with --scale S or --full, all of it on the menu shown S times as large,
//     or filling the screen, centred (the program is told so by the caller).
// Prints one line of key=value pairs; bench/startup.sh and bench/floor.sh run it
// several times.
//
//   startup_probe [--cue] [--click] [--scale S | --full] PROGRAM [IDLE_SECONDS] [-- ARGUMENTS...]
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

// Where the menu is on the screen, and how large.
struct Placed {
    int x = 0;
    int y = 0;
    double scale = 1;
    int Width() const { return static_cast<int>(kMenuWidth * scale); }
    int Height() const { return static_cast<int>(kMenuHeight * scale); }
};

std::uint64_t GrabHash(Display* display, Window root, const Placed& at) {
    std::uint64_t h = 1469598103934665603ull;
    // As many rows as on the menu at its own size, so that a larger one costs no more to watch.
    for (int row = 0; row < at.Height(); row += static_cast<int>(kSampleEvery * at.scale)) {
        XImage* image =
            XGetImage(display, root, at.x, at.y + row, static_cast<unsigned>(at.Width()), 1, AllPlanes, ZPixmap);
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

// A click at a point of the logical screen, wherever and however large it is shown.
void ClickAt(const Placed& at, int x, int y) {
    const int px = at.x + static_cast<int>((x + 0.5) * at.scale);
    const int py = at.y + static_cast<int>((y + 0.5) * at.scale);
    const std::string command =
        "xdotool mousemove " + std::to_string(px) + " " + std::to_string(py) + " click 1 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "startup_probe: xdotool failed\n");
}

// The middle of a hot zone, taken from the program's own layout so that the
// probe clicks where the program listens.
void ClickAt(const Placed& at, platform::Point p) { ClickAt(at, p.x, p.y); }
platform::Point Middle(const platform::Rect& zone) {
    return {zone.left + zone.Width() / 2, zone.top + zone.Height() / 2};
}

}  // namespace

int main(int argc, char** argv) {
    bool cue = false;
    bool click = false;
    bool full = false;
    double scale = 1;
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (std::strcmp(argv[1], "--cue") == 0) {
            cue = true;
        } else if (std::strcmp(argv[1], "--click") == 0) {
            click = true;
        } else if (std::strcmp(argv[1], "--full") == 0) {
            full = true;
        } else if (std::strcmp(argv[1], "--scale") == 0 && argc > 2) {
            scale = std::atof(argv[2]);
            --argc;
            ++argv;
        } else {
            break;
        }
    }
    if (argc < 2 || scale <= 0) {
        std::fprintf(stderr,
                     "usage: startup_probe [--cue] [--click] [--scale S | --full] PROGRAM [IDLE_SECONDS] [-- "
                     "ARGUMENTS...]\n");
        return 2;
    }
    const char* program = argv[1];
    const int idle_seconds = argc > 2 && std::strcmp(argv[2], "--") != 0 ? std::atoi(argv[2]) : 10;
    std::vector<char*> arguments{argv[1]};
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            for (int j = i + 1; j < argc; ++j) arguments.push_back(argv[j]);
            break;
        }
    arguments.push_back(nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    const int screen_width = DisplayWidth(display, screen);
    const int screen_height = DisplayHeight(display, screen);
    if (full)
        scale =
            std::min(static_cast<double>(screen_width) / kMenuWidth, static_cast<double>(screen_height) / kMenuHeight);
    Placed at;
    at.scale = scale;
    at.x = std::max(0, (screen_width - at.Width()) / 2);
    at.y = std::max(0, (screen_height - at.Height()) / 2);
    const std::uint64_t empty = GrabHash(display, root, at);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program, arguments.data());
        _exit(127);
    }

    struct Frame {
        Clock::time_point at;
        std::uint64_t hash;
    };
    std::vector<Frame> frames;
    std::vector<long long> cpu_at;  // the program's processor time at each frame
    while (Clock::now() - start < kWatch) {
        frames.push_back(Frame{Clock::now(), GrabHash(display, root, at)});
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
    double click_ms = -1;
    if (cue || click) {
        // Play on the menu, then the digit 1 of the exercise: a cue, right or wrong.
        ClickAt(at, Middle(menu_layout::kPlay));
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        const std::uint64_t before_digit = GrabHash(display, root, at);
        const Clock::time_point pressed = Clock::now();
        ClickAt(at, Middle(layout::DigitButton(1)));
        while (Clock::now() - pressed < std::chrono::seconds(2)) {
            if (GrabHash(display, root, at) != before_digit) {
                click_ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    if (cue) {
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
        "idle_threads=%d cue_settle_ms=%.0f click_ms=%.1f exit=%d\n",
        paint_ms, start_cpu_ms, rss_kb, pss_kb, idle_cpu_ms, tasks_after.switches - tasks_before.switches,
        tasks_after.threads, settle_ms, click_ms, code);
    return 0;
}
