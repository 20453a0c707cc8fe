#include "platform/box_text.h"

#include <vector>

namespace platform {

namespace {

// The code point that starts at `at`, and where the next one starts; a byte that
// starts no valid sequence counts as one character of its own.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t point = lead;
    if (lead >= 0xF0) {
        length = 4;
        point = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        point = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        point = lead & 0x1FU;
    }
    if (length > 1 && at + length <= text.size()) {
        for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(at + i) & 0x3FU);
    } else if (lead >= 0x80) {
        length = 1;
        point = 0xFFFD;
    }
    at += length;
    return point;
}

bool Simple(char32_t c) {
    return c < 0x0370                       // Latin, its extensions, accents to combine
           || (c >= 0x0370 && c < 0x0530)   // Greek, Cyrillic
           || (c >= 0x1E00 && c < 0x2000)   // more Latin (Vietnamese), more Greek
           || (c >= 0x2000 && c < 0x2070)   // dashes, quotation marks, ellipsis
           || (c >= 0x20A0 && c < 0x20D0);  // currency signs
}

}  // namespace

bool SimpleScriptsOnly(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!Simple(Next(text, at))) return false;
    }
    return true;
}

std::string WrapText(std::string_view text, std::size_t columns) {
    if (columns == 0) return std::string(text);
    std::string out;
    std::size_t line = 0;  // characters on the current line of `out`
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            out += '\n';
            line = 0;
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            ++at;
            if (line > 0) {
                // A space only stays when the word after it fits on the line too.
                std::size_t end = at, word = 0;
                while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
                    Next(text, end);
                    ++word;
                }
                if (line + 1 + word <= columns) {
                    out += ' ';
                    ++line;
                } else {
                    out += '\n';
                    line = 0;
                }
            }
            continue;
        }
        if (line == columns) {
            out += '\n';
            line = 0;
        }
        const std::size_t start = at;
        Next(text, at);
        out.append(text.substr(start, at - start));
        ++line;
    }
    return out;
}

}  // namespace platform
