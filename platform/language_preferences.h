// The user's preferred languages as a POSIX environment names them, for the
// backends of systems that have no list of their own. Pure: the variables are
// read through the function given, so tests need no real environment.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reads the variables in gettext's order: the colon-separated LANGUAGE list when
// it names anything, else the first set one of LC_ALL, LC_MESSAGES and LANG. The
// locale named need not be installed: the tags are only compared with the
// program's own catalogues. `variable` returns nullptr for an unset variable.
std::vector<std::string> EnvironmentLanguages(const std::function<const char*(const char*)>& variable);

}  // namespace platform
