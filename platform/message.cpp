#include "platform/message.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

// Whether a UTF-8 text holds a letter of a script written right to left:
// Hebrew, Arabic and the scripts written with it (U+0590 to U+08FF), whose
// lines a renderer lays out from the right.
bool HasRightToLeftLetters(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead < 0xC0 || lead >= 0xF0) continue;  // not the start of a two- or three-byte letter
        const unsigned code =
            lead < 0xE0 ? ((lead & 0x1Fu) << 6) | (next & 0x3Fu) : ((lead & 0x0Fu) << 12) | ((next & 0x3Fu) << 6);
        if (code >= 0x0590 && code <= 0x08FF) return true;
    }
    return false;
}

}  // namespace

std::string Message::In(const Catalogue& catalogue) const {
    const std::string_view pattern_text = catalogue.Translate(pattern);
    // A path dropped into a right-to-left sentence would be torn apart by the
    // bidirectional rules: its leading "/" taken for the sentence's punctuation
    // and put on the far side of the folder names. An isolate keeps the value
    // in its own direction, found from its own first letter; left-to-right
    // messages stay free of the marks, for boxes that would draw them.
    const bool isolate = HasRightToLeftLetters(pattern_text);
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
            if (field->translate) {
                text += catalogue.Translate(field->value);
            } else if (isolate) {
                text += "\u2068" + field->value + "\u2069";  // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
            } else {
                text += field->value;
            }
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
