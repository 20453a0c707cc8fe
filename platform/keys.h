// Key strokes as a backend reports them, and which of them type a character.
#pragma once

#include <optional>

namespace platform {

enum class SpecialKey { None, Tab, Enter, Escape, Backspace, Arrow, Function, Modifier, Other };

struct KeyStroke {
    SpecialKey special = SpecialKey::None;
    char text = 0;     // the character typed, when special is None
    bool alt = false;  // Alt (or the logo key) held
};

// The character a stroke types: letters, digits, punctuation, space, Enter ('\r'),
// Escape (27) and Backspace (8). Tab moves the focus, and a stroke with Alt held
// is a menu shortcut, so neither types anything; nor do arrows, function and
// modifier keys.
std::optional<char> TypedChar(const KeyStroke& stroke);

}  // namespace platform
