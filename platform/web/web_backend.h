// The backend in a web page, for the WebAssembly build. The program's windows
// become parts of the page (see page.js); only the browser entry chooses it.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {

std::unique_ptr<Backend> MakeWebBackend();

}  // namespace platform
