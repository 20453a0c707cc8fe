/*
 * Starts the real program for each test and checks what it shows. SetUp records the screen size,
 * desktop scale, an optional panel and the work area, then ExpectWindowed or ExpectFullScreen
 * fills view_, window_at_ and menu_at_; every later click and comparison reads those three. Start,
 * which needs folder_ from SetUp, copies the program, spawns it from / with a merged environment
 * and finds its window by title. Expected pictures are built from the library pictures and
 * compared pixel by pixel with screen shots, either directly or through the program's own
 * ScaledView scaling, while TearDown kills and reaps the child and removes the folder.
 */
#include "real_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <thread>

#include "assets/library_file.h"
#include "menu/menu_layout.h"
#include "platform/backend.h"
#include "platform/scaled_view.h"
#include "platform/text.h"

// The test's own environment, walked in Start to pass it on to the child.
extern char** environ;

namespace window_test {

namespace fs = std::filesystem;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

const char* WindowsProgram() { return std::getenv("COUNTUP_WINDOWS_PROGRAM"); }
const char* WindowsLauncher() { return std::getenv("COUNTUP_WINDOWS_LAUNCHER"); }

}  // namespace

// Both variables must be set; either one alone still runs the native build.
bool UnderWine() { return WindowsProgram() != nullptr && WindowsLauncher() != nullptr; }

std::string ProgramCommand() {
    // The paths go in single quotes so that a folder with spaces stays one shell word.
    if (UnderWine()) return std::string(WindowsLauncher()) + " '" + WindowsProgram() + "'";
    return std::string("'") + COUNTUP_PROGRAM + "'";
}

// Mode 1 picks the first picture of each pair and any other value picks the second. The order of
// the steps matters: the opaque background comes first, the keyed marks let it show through where
// they have their key colour, and the credit line is drawn last, over everything.
platform::Bitmap ExpectedMenu(int mode) {
    using platform::DrawMode;
    platform::Bitmap menu = LoadLibraryPicture("Imgmain", DrawMode::Opaque).Pixels();
    const bool plus = mode == 1;
    LoadLibraryPicture(plus ? "Imageplup" : "Imagepldn", DrawMode::Keyed)
        .Draw(menu, menu_layout::kPlusMarkAt.x, menu_layout::kPlusMarkAt.y);
    LoadLibraryPicture(plus ? "Imagemindn" : "Imageminup", DrawMode::Keyed)
        .Draw(menu, menu_layout::kMinusMarkAt.x, menu_layout::kMinusMarkAt.y);
    LoadLibraryPicture(plus ? "Imageplus" : "Imageminus", DrawMode::Opaque)
        .Draw(menu, menu_layout::kCaptionAt.x, menu_layout::kCaptionAt.y);
    platform::DrawText(menu, menu_layout::kCreditAt, menu_layout::kCreditLine);
    return menu;
}

std::string FirstMismatch(const Shot& shot, Point origin, const platform::Bitmap& expected, std::optional<Rect> area) {
    // The area is clipped to the picture, so an area {-5, -5, 10, 10} on 800 x 600 compares {0, 0,
    // 10, 10}; an empty intersection compares nothing and returns empty. The rows are scanned top
    // to bottom, so the first mismatch reported is the topmost, then the leftmost.
    const Rect part = area.value_or(expected.Bounds()).Intersect(expected.Bounds());
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
            const platform::Color seen = shot.At(origin.x + x, origin.y + y);
            const platform::Color want = expected.Pixel(x, y);
            if (seen != want) {
                std::ostringstream out;
                out << "window pixel (" << x << ", " << y << ") shows " << int(seen.r) << "," << int(seen.g) << ","
                    << int(seen.b) << ", expected " << int(want.r) << "," << int(want.g) << "," << int(want.b);
                return out.str();
            }
        }
    return {};
}

namespace {

// The screen as the program must show `expected` scaled as `view` shows it:
// its own scaling, made once for all the looks at the screen.
struct ScaledExpectation {
    platform::Bitmap pixels;  // the scaled picture, its (0, 0) at the picture's corner
    Rect part;                // what is compared, in the scaled picture
    Rect picture;             // where the screen shows the picture
    // The screen pixels compared.
    Rect OnScreen() const {
        return Rect{picture.left + part.left, picture.top + part.top, picture.left + part.right,
                    picture.top + part.bottom};
    }
};

ScaledExpectation ScaleExpectation(const platform::Presentation& view, const platform::Bitmap& expected,
                                   std::optional<Rect> area) {
    // The program's own scaling of the expected screen, placed where the
    // window shows it; near the edges of `area` the filter also reads what lies
    // outside it, which the expectation need not describe, so those are left out.
    platform::Presentation own = view;
    // A zero offset and a window the picture's own size index the scaled pixels from the picture's
    // corner; view.Picture() then says where on screen that corner lies.
    own.offset = Point{};
    own.window = Size{view.Picture().Width(), view.Picture().Height()};
    platform::ScaledView scaled;
    scaled.Reset(own);
    scaled.Update(expected, expected.Bounds());
    const Rect whole = area.value_or(expected.Bounds()).Intersect(expected.Bounds());
    // The inner rectangle is used only when an area is given: an area {100, 50, 130, 70} is
    // compared as {102, 52, 128, 68} before ToPhysical. A whole picture has nothing outside it, so
    // it is compared in full.
    const Rect inner = area ? Rect{whole.left + 2, whole.top + 2, whole.right - 2, whole.bottom - 2} : whole;
    return ScaledExpectation{scaled.Pixels(), own.ToPhysical(inner), view.Picture()};
}

std::string FirstScaledMismatch(const Shot& shot, const ScaledExpectation& want) {
    const Rect& part = want.part;
    const Rect& picture = want.picture;
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
            // The scaled picture is indexed from its own corner and the screen from the picture's
            // place, so one (x, y) addresses both.
            const platform::Color seen = shot.At(picture.left + x, picture.top + y);
            const platform::Color wanted = want.pixels.Pixel(x, y);
            if (seen != wanted) {
                std::ostringstream out;
                out << "scaled pixel (" << x << ", " << y << ") of the picture at (" << picture.left << ", "
                    << picture.top << ") shows " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b)
                    << ", expected " << int(wanted.r) << "," << int(wanted.g) << "," << int(wanted.b);
                return out.str();
            }
        }
    return {};
}

}  // namespace

std::string FirstScaledMismatch(const Shot& shot, const platform::Presentation& view, const platform::Bitmap& expected,
                                std::optional<Rect> area) {
    return FirstScaledMismatch(shot, ScaleExpectation(view, expected, area));
}

std::optional<Geometry> WindowGeometry(unsigned long id) {
    // stderr is discarded, so a window that is gone gives empty text and the first missing label
    // returns nullopt. atoi reads the number that follows each label.
    const std::string out = ShellOutput("xwininfo -id " + std::to_string(id) + " 2>/dev/null");
    Geometry g;
    auto field = [&](const std::string& name, int& value) {
        const auto at = out.find(name);
        if (at == std::string::npos) return false;
        value = std::atoi(out.c_str() + at + name.size());
        return true;
    };
    if (!field("Absolute upper-left X:", g.place.x) || !field("Absolute upper-left Y:", g.place.y) ||
        !field("Width:", g.size.width) || !field("Height:", g.size.height))
        return std::nullopt;
    return g;
}

void RealProgramTest::SetUp() {
    // Windows reads a narrow path in its ANSI code page, where such a name
    // breaks unless the program asks for wide-character paths.
    const std::string name = UnderWine() ? "countup Zählen ü " : "countup-program-";
    // The process id keeps parallel runs in folders of their own. The Wine name holds spaces and
    // letters outside ASCII.
    folder_ = fs::temp_directory_path() / (name + std::to_string(getpid()));
    fs::create_directories(folder_ / "bin");
    // The screen size is taken from one full shot of the root window.
    const Shot shot = ScreenShot();
    screen_ = Size{shot.width, shot.height};
    std::optional<double> xft_dpi;
    if (const char* dpi = std::getenv("COUNTUP_TEST_XFT_DPI")) {
        // Each run has an X server of its own: the resource is the desktop's setting for this run.
        ASSERT_EQ(Shell("echo 'Xft.dpi: " + std::string(dpi) + "' | xrdb -merge"), 0);
        xft_dpi = platform::SettingNumber(dpi);
    }
    const char* gdk_scale = std::getenv("GDK_SCALE");
    desktop_scale_ =
        platform::DesktopScale(gdk_scale ? std::optional<std::string_view>(gdk_scale) : std::nullopt, xft_dpi);
    // The panel is made before work_ is measured.
    if (const char* panel = std::getenv("COUNTUP_TEST_PANEL")) panel_ = std::make_unique<DeskPanel>(std::atoi(panel));
    work_ = WorkArea(screen_);
    if (std::getenv("COUNTUP_TEST_FULLSCREEN") != nullptr)
        ExpectFullScreen();
    else
        ExpectWindowed();
}

void RealProgramTest::ExpectWindowed() {
    const Size screen{800, 600};
    const Size work{work_.Width(), work_.Height()};
    // The scale is what FittingScale allows for 800 x 600 inside the work area. The window is
    // centred within the work area and then shifted by the work area's top-left; the menu fills
    // the window, so both start at that offset.
    view_ = platform::Windowed(screen, platform::FittingScale(desktop_scale_, screen, work));
    const Point centred = platform::CentredPlace(work, view_.window);
    view_.offset = Point{work_.left + centred.x, work_.top + centred.y};
    window_at_ = view_.offset;
    menu_at_ = view_.offset;
}

void RealProgramTest::ExpectFullScreen() {
    view_ = platform::FullScreen(Size{800, 600}, screen_);
    // Full screen puts the window at the screen's corner and the menu at the picture's corner
    // within it.
    window_at_ = Point{};
    menu_at_ = Point{view_.Picture().left, view_.Picture().top};
}

std::string RealProgramTest::WindowFollowsView(unsigned long id, int timeout_ms) {
    // This stays "no such window" unless some look found the window; otherwise it holds the latest
    // wrong geometry.
    std::string last = "no such window";
    const bool follows = WaitUntil(
        [&] {
            const std::optional<Geometry> g = WindowGeometry(id);
            if (!g) return false;
            if (g->place == window_at_ && g->size == view_.window) return true;
            last = std::to_string(g->size.width) + " x " + std::to_string(g->size.height) + " at (" +
                   std::to_string(g->place.x) + ", " + std::to_string(g->place.y) + "), expected " +
                   std::to_string(view_.window.width) + " x " + std::to_string(view_.window.height) + " at (" +
                   std::to_string(window_at_.x) + ", " + std::to_string(window_at_.y) + ")";
            return false;
        },
        std::chrono::milliseconds(timeout_ms));
    return follows ? std::string() : last;
}

Point RealProgramTest::OnScreen(Point p) const {
    // One logical pixel maps to a physical rectangle, and the middle is rounded down. At scale 2
    // the rectangle {l, t, l+2, t+2} gives (2l+1)/2 = l; at scale 3 it gives l+1, the true centre.
    const Rect shown = view_.ToPhysical(Rect{p.x, p.y, p.x + 1, p.y + 1});
    return Point{(shown.left + shown.right - 1) / 2, (shown.top + shown.bottom - 1) / 2};
}

void RealProgramTest::TearDown() {
    // pid_ is -1 when Start never spawned or WaitExit already reaped the child. waitpid after
    // SIGKILL leaves no zombie.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, ignored);
}

void RealProgramTest::Start(const std::string& file_name, const std::optional<fs::path>& sound,
                            const std::vector<std::string>& env, const std::vector<std::string>& arguments) {
    // The package test plays the installed program, started as a desktop starts
    // it: by its desktop entry's command, looked up in PATH, with its own sound.
    const char* launch = std::getenv("COUNTUP_LAUNCH");
    if (launch) {
        // The launch command is a bare name that posix_spawnp looks up in PATH; nothing is copied.
        program_ = launch;
    } else {
        // Windows starts only files whose name ends in .exe.
        fs::create_directories(folder_ / bin_);
        // Under Wine "COUNTUP.bin" is copied as "COUNTUP.bin.exe", while the title below still
        // comes from file_name.
        program_ = folder_ / bin_ / (UnderWine() && !file_name.ends_with(".exe") ? file_name + ".exe" : file_name);
        fs::copy_file(UnderWine() ? WindowsProgram() : COUNTUP_PROGRAM, program_, fs::copy_options::overwrite_existing);
        if (with_box_program_ && !UnderWine())
            fs::copy_file(COUNTUP_BOX_PROGRAM, folder_ / bin_ / "countup-box", fs::copy_options::overwrite_existing);
        if (sound) fs::copy(*sound, folder_ / bin_ / "sound", fs::copy_options::recursive);
    }

    // The given variables replace the test's own of the same name: Wine, unlike
    // getenv, takes the last of two.
    std::vector<std::string> environment(env);
    auto given = [&env](const char* entry) {
        const std::string_view name(entry, std::strcspn(entry, "="));
        return std::any_of(env.begin(), env.end(), [&](const std::string& e) {
            return e.starts_with(name) && e.size() > name.size() && e[name.size()] == '=';
        });
    };
    for (char** e = environ; *e; ++e)
        if (!given(*e)) environment.emplace_back(*e);
    std::vector<char*> envp;
    // envp and argv point into the strings of environment and args, which live until the spawn
    // returns.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Starting in / means no relative path the program reads can resolve to the folder it was
    // copied to.
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    const std::string path = program_.string();
    std::vector<std::string> args;
    // Under Wine the launcher is argv[0] and the .exe path is its first argument; a launch command
    // runs with no launcher.
    if (UnderWine() && !launch) args.emplace_back(WindowsLauncher());
    args.push_back(path);
    // --fullscreen always comes before the caller's arguments.
    if (std::getenv("COUNTUP_TEST_FULLSCREEN") != nullptr) args.emplace_back("--fullscreen");
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0) << path;
    posix_spawn_file_actions_destroy(&actions);
    // The task-bar title: the file's name cut at its first full stop, lower case after the first letter.
    std::string title = file_name.substr(0, file_name.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = static_cast<char>(std::tolower(title[i]));
    menu_id_ = WindowIdByTitle(title);
    ASSERT_NE(menu_id_, 0u) << "no window titled " << title;
}

std::optional<int> RealProgramTest::WaitExit(int timeout_ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // This polls with WNOHANG every 20 ms, and a timeout of 0 never polls. A death by signal is
    // reported as 128 plus the signal, as a shell reports it.
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The reaped pid must not be killed again by TearDown.
            pid_ = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::function<std::string()> RealProgramTest::Looker(const platform::Bitmap& expected, std::optional<Rect> area) const {
    // Only the part compared is read from the screen, and the scaled
    // expectation is made once: on a loaded machine a look at a whole 4K
    // screen took seconds, and a wait ran out on the test's own work.
    if (view_.scale.IsOne() && view_.window == Size{800, 600}) {
        const Rect part = area.value_or(expected.Bounds()).Intersect(expected.Bounds());
        const Rect seen{menu_at_.x + part.left, menu_at_.y + part.top, menu_at_.x + part.right,
                        menu_at_.y + part.bottom};
        return [seen, at = menu_at_, expected, area] { return FirstMismatch(ScreenShot(seen), at, expected, area); };
    }
    return [scaled = ScaleExpectation(view_, expected, area)] {
        return FirstScaledMismatch(ScreenShot(scaled.OnScreen()), scaled);
    };
}

std::string RealProgramTest::Shows(const platform::Bitmap& expected, std::optional<Rect> area, int timeout_ms) {
    const std::function<std::string()> look = Looker(expected, area);
    std::string mismatch;
    WaitUntil(
        [&] {
            // This returns empty at the first match; otherwise it returns the last mismatch once
            // the timeout runs out.
            mismatch = look();
            return mismatch.empty();
        },
        std::chrono::milliseconds(timeout_ms));
    return mismatch;
}

std::string RealProgramTest::ShowsAfter(const std::function<void()>& act, const platform::Bitmap& expected,
                                        std::optional<Rect> area, int timeout_ms) {
    const std::function<std::string()> look = Looker(expected, area);
    std::atomic<bool> seen{false};
    std::atomic<bool> stop{false};
    std::string mismatch = "no look at the screen";
    // Watching from before the act: a picture shown for less than a second
    // may come and go while the act's own tool (xdotool) is still ending.
    std::thread watcher([&] {
        while (!stop) {
            mismatch = look();
            if (mismatch.empty()) {
                seen = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    act();
    WaitUntil([&] { return seen.load(); }, std::chrono::milliseconds(timeout_ms));
    // stop ends a watcher that never saw a match, so join cannot hang.
    stop = true;
    watcher.join();
    return seen ? std::string() : mismatch;
}

void RealProgramTest::ClickAt(Point client) {
    const auto now = std::chrono::steady_clock::now();
    // A second click at the same point within kApart sleeps out the rest: a click 200 ms after the
    // first waits 500 ms. A click at a different point is never delayed.
    if (client == last_click_ && now - last_click_time_ < kApart)
        std::this_thread::sleep_for(kApart - (now - last_click_time_));
    last_click_ = client;
    // The time is taken after the sleep, so the next gap is measured from the real click.
    last_click_time_ = std::chrono::steady_clock::now();
    const Point at = OnScreen(client);
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"));
}

fs::path RealProgramTest::SoundFolder() {
    const char* installed = std::getenv("COUNTUP_LAUNCH_SOUND");
    // COUNTUP_LAUNCH_SOUND points at the installed program's folder; otherwise the build's folder
    // is used.
    return installed ? fs::path(installed) : fs::path(COUNTUP_SOUND_DIR);
}

void RealProgramTest::OpenSubtraction() {
    // Waiting for mode 2 to show before Play makes sure the Play click reaches a menu that has
    // already switched.
    ClickMenu(MiddleOf(menu_layout::kMinus));
    ASSERT_EQ(MenuShows(ExpectedMenu(2)), "");
    ClickMenu(MiddleOf(menu_layout::kPlay));
    minus_id_ = WindowIdByTitle("Formminus");
    ASSERT_NE(minus_id_, 0u) << "no window titled Formminus";
}

}  // namespace window_test
