#include "platform/message.h"

#include <algorithm>
#include <filesystem>

namespace platform {

std::string Message::In(const Catalogue& catalogue) const {
    const std::string_view pattern_text = catalogue.Translate(pattern);
    std::string text;
    std::size_t at = 0;
    while (at < pattern_text.size()) {
        const std::size_t open = pattern_text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern_text.find('}', open);
        if (close == std::string_view::npos) {
            text += pattern_text.substr(at);
            break;
        }
        text += pattern_text.substr(at, open - at);
        const std::string_view name = pattern_text.substr(open + 1, close - open - 1);
        // Plain std algorithms: the browser build's C++ library has no std::ranges ones.
        const auto field =
            std::find_if(fields.begin(), fields.end(), [name](const Field& f) { return f.name == name; });
        if (field == fields.end()) {
            // A brace that names no field is the translator's own text.
            text += pattern_text.substr(open, close + 1 - open);
        } else {
            text += field->translate ? std::string(catalogue.Translate(field->value)) : field->value;
        }
        at = close + 1;
    }
    return text;
}

std::string SystemPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', static_cast<char>(std::filesystem::path::preferred_separator));
    return path;
}

}  // namespace platform
