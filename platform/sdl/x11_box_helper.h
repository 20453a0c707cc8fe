// The program that draws countup's message boxes with the system's fonts
// (countup-box), started beside the program file only while a box is asked
// for, so that countup itself never loads a font engine.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

// The box program beside `program` (the running program's file), if it is there.
std::optional<std::string> BoxHelperBeside(const std::string& program);

enum class HelperAnswer {
    Yes,          // exit 0: covered, or the box was shown and closed
    No,           // exit 1: a character no installed font has
    Failed,       // it could not start, or could not do what was asked
    Interrupted,  // a signal that ends the program took it down
};

// Runs `helper` with `arguments` and waits for it. Signals that end the program
// end the helper at once, and the helper ends whenever the program does.
HelperAnswer RunBoxHelper(const std::string& helper, const std::vector<std::string>& arguments);

}  // namespace platform::x11
