// What a platform call refused with, as text, so that a table of bad inputs can
// hold the message each one should give.
#pragma once

#include <functional>
#include <string>

#include "platform/error.h"

namespace countup_test {

inline std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace countup_test
