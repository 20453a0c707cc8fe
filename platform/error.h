// The one error type of the layer. A failing platform operation throws it with a
// text meant for a person; the application's handler shows that text in a message box.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
