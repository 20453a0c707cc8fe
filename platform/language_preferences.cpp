#include "platform/language_preferences.h"

#include <string_view>

namespace platform {

std::vector<std::string> EnvironmentLanguages(const std::function<const char*(const char*)>& variable) {
    std::vector<std::string> languages;
    if (const char* list = variable("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (colon != 0) {
                languages.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (!languages.empty()) {
        return languages;
    }
    // The locale's categories override one another in this order; an empty
    // value counts as unset, as the C library has it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            languages.emplace_back(value);
            break;
        }
    }
    return languages;
}

}  // namespace platform
