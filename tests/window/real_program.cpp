#include "real_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <thread>

#include "assets/library_file.h"
#include "menu/menu_layout.h"
#include "platform/backend.h"
#include "platform/text.h"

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

bool UnderWine() { return WindowsProgram() != nullptr && WindowsLauncher() != nullptr; }

std::string ProgramCommand() {
    if (UnderWine()) return std::string(WindowsLauncher()) + " '" + WindowsProgram() + "'";
    return std::string("'") + COUNTUP_PROGRAM + "'";
}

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

std::optional<Geometry> WindowGeometry(unsigned long id) {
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
    folder_ = fs::temp_directory_path() / (name + std::to_string(getpid()));
    fs::create_directories(folder_ / "bin");
    const Shot shot = ScreenShot();
    screen_ = Size{shot.width, shot.height};
    menu_at_ = platform::CentredPlace(screen_, Size{800, 600});
}

void RealProgramTest::TearDown() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void RealProgramTest::Start(const std::string& file_name, const std::optional<fs::path>& sound,
                            const std::vector<std::string>& env) {
    // The package test plays the installed program, started as a desktop starts
    // it: by its desktop entry's command, looked up in PATH, with its own sound.
    const char* launch = std::getenv("COUNTUP_LAUNCH");
    if (launch) {
        program_ = launch;
    } else {
        // Windows starts only files whose name ends in .exe.
        program_ = folder_ / "bin" / (UnderWine() && !file_name.ends_with(".exe") ? file_name + ".exe" : file_name);
        fs::copy_file(UnderWine() ? WindowsProgram() : COUNTUP_PROGRAM, program_, fs::copy_options::overwrite_existing);
        if (sound) fs::copy(*sound, folder_ / "bin" / "sound", fs::copy_options::recursive);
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
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    const std::string path = program_.string();
    std::vector<std::string> args;
    if (UnderWine() && !launch) args.emplace_back(WindowsLauncher());
    args.push_back(path);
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
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::string RealProgramTest::Shows(const platform::Bitmap& expected, std::optional<Rect> area, int timeout_ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::string mismatch;
    do {
        mismatch = FirstMismatch(ScreenShot(), menu_at_, expected, area);
        if (mismatch.empty()) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    return mismatch;
}

void RealProgramTest::ClickAt(Point client) {
    const auto now = std::chrono::steady_clock::now();
    if (client == last_click_ && now - last_click_time_ < kApart)
        std::this_thread::sleep_for(kApart - (now - last_click_time_));
    last_click_ = client;
    last_click_time_ = std::chrono::steady_clock::now();
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(menu_at_.x + client.x) + " " + std::to_string(menu_at_.y + client.y) +
                    " click 1"));
}

fs::path RealProgramTest::SoundFolder() {
    const char* installed = std::getenv("COUNTUP_LAUNCH_SOUND");
    return installed ? fs::path(installed) : fs::path(COUNTUP_SOUND_DIR);
}

void RealProgramTest::OpenSubtraction() {
    ClickMenu(MiddleOf(menu_layout::kMinus));
    ASSERT_EQ(MenuShows(ExpectedMenu(2)), "");
    ClickMenu(MiddleOf(menu_layout::kPlay));
    minus_id_ = WindowIdByTitle("Formminus");
    ASSERT_NE(minus_id_, 0u) << "no window titled Formminus";
}

}  // namespace window_test
