// Key strokes as a backend reports them, and which of them type a character.
#pragma once

#include <optional>
#include <string>

namespace platform {

enum class SpecialKey { None, Tab, Enter, Escape, Backspace, Arrow, Function, Modifier, Other };

struct KeyStroke {
    SpecialKey special = SpecialKey::None;
    char32_t text = 0;   // the character typed (a Unicode code point), when special is None
    bool alt = false;    // Alt (or the logo key) held
    bool shift = false;  // Shift held: Shift+Tab moves the focus backwards
    // The key is held down and the system repeats it. A held key still types
    // again and again, but it presses a control only once.
    bool repeat = false;
};

// The character a stroke types: letters of any script, digits, punctuation,
// symbols such as the euro sign, space, Enter ('\r'), Escape (27), Backspace (8),
// and the control characters that Ctrl with a letter types. Tab moves the focus,
// and a stroke with Alt held is a menu shortcut, so neither types anything; nor do
// arrows, function and modifier keys.
std::optional<char32_t> TypedChar(const KeyStroke& stroke);

// The control character that Ctrl held with `letter` types (Ctrl+A gives 1, Ctrl+Z
// 26), whatever the letter's case; nothing for anything but a Latin letter.
std::optional<char32_t> ControlCharOf(char32_t letter);

// A typed character as UTF-8 text.
std::string Utf8Of(char32_t c);

}  // namespace platform
