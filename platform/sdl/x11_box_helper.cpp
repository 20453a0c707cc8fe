#include "platform/sdl/x11_box_helper.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sdl/x11_box_process.h"

namespace platform::x11 {

namespace {

constexpr const char* kHelperName = "countup-box";
// The helper's own answer to "this text has a character no font draws".
constexpr int kExitNo = 1;

}  // namespace

std::optional<std::string> BoxHelperBeside(const std::string& program) {
    const auto slash = program.rfind('/');
    const std::string path = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + kHelperName;
    if (access(path.c_str(), X_OK) != 0) return std::nullopt;
    return path;
}

HelperAnswer RunBoxHelper(const std::string& helper, const std::vector<std::string>& arguments) {
    // Everything the child needs is made before the fork: between fork and exec
    // a copy of a program with threads may do only what a signal handler may.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(helper.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const BoxProcessScope scope;
    const pid_t child = fork();
    if (child < 0) return HelperAnswer::Failed;
    if (child == 0) {
        // The program's X connection, sound device and files are not the helper's.
        closefrom(STDERR_FILENO + 1);
        execv(helper.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return scope.Interrupted() ? HelperAnswer::Interrupted : HelperAnswer::Failed;
    }
    if (scope.Interrupted()) return HelperAnswer::Interrupted;
    if (!WIFEXITED(status)) return HelperAnswer::Failed;
    if (WEXITSTATUS(status) == 0) return HelperAnswer::Yes;
    return WEXITSTATUS(status) == kExitNo ? HelperAnswer::No : HelperAnswer::Failed;
}

}  // namespace platform::x11
