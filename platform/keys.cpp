/*
 * Converts a key stroke into the character it types, maps a Latin letter to the control code Ctrl
 * gives it, and encodes a code point as UTF-8; the three functions share no state.
 */
#include "platform/keys.h"

namespace platform {

std::optional<char32_t> TypedChar(const KeyStroke& stroke) {
    // Alt wins over everything else, so even a plain letter typed with Alt held yields nothing.
    if (stroke.alt) return std::nullopt;
    switch (stroke.special) {
        case SpecialKey::None:
            // A text of zero marks a stroke that typed no character.
            if (stroke.text == 0) return std::nullopt;
            return stroke.text;
        case SpecialKey::Enter: return U'\r';
        case SpecialKey::Escape: return U'\x1b';
        case SpecialKey::Backspace: return U'\b';
        case SpecialKey::Tab:
        case SpecialKey::Arrow:
        case SpecialKey::Function:
        case SpecialKey::Modifier:
        case SpecialKey::Other: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<char32_t> ControlCharOf(char32_t letter) {
    // Either case counts the same: 'c' and 'C' both give 3 - 1 + 1 = 3.
    if (letter >= U'a' && letter <= U'z') return letter - U'a' + 1;
    if (letter >= U'A' && letter <= U'Z') return letter - U'A' + 1;
    return std::nullopt;
}

std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace platform
