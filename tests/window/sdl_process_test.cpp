// What the backend tells about the process it runs in, seen from outside: the
// program's path however it was started, and whether there is a screen at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "x_tools.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The path names the program file itself, whatever the current folder and
// whatever link it was started through, because the sound files lie beside it.
TEST(ProgramPath, IsTheProgramFileFromAnyFolderAndThroughLinks) {
    const fs::path probe = fs::canonical(BACKEND_PROBE);
    const fs::path dir = fs::temp_directory_path() / ("countup-path-" + std::to_string(::getpid()));
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(probe, dir / "link.to.probe");
    struct Case {
        const char* name;
        std::string command;
    };
    const Case cases[] = {
        {"absolute, from the root folder", "cd / && '" + probe.string() + "' path"},
        {"relative, from its parent folder", "cd '" + probe.parent_path().parent_path().string() + "' && ./" +
                                                 probe.parent_path().filename().string() + "/" +
                                                 probe.filename().string() + " path"},
        {"through a link, from another folder", "cd '" + (dir / "elsewhere").string() + "' && ../link.to.probe path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Trimmed(ShellOutput(c.command + " 2>/dev/null")), probe.string());
    }
    fs::remove_all(dir);
}

// With no display SDL quietly runs on a driver that shows nothing; the backend
// must say so, and a message box then still reaches the user as text.
TEST(NoDisplay, IsReportedAndMessagesStillReachTheUser) {
    const std::string probe = BACKEND_PROBE;
    EXPECT_EQ(Trimmed(ShellOutput("'" + probe + "' display")), "display");
    EXPECT_EQ(Trimmed(ShellOutput("env -u DISPLAY -u WAYLAND_DISPLAY '" + probe + "' display")), "no display");
    EXPECT_EQ(Trimmed(ShellOutput("SDL_VIDEODRIVER=offscreen '" + probe + "' display")), "no display");
    // Other libraries may add their own complaints; the message must be there.
    const std::string out = ShellOutput("env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 '" + probe + "' message 2>&1");
    EXPECT_NE(out.find("probe: message text\n"), std::string::npos) << out;
    EXPECT_NE(out.find("shown\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace window_test
