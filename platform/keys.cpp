#include "platform/keys.h"

namespace platform {

std::optional<char> TypedChar(const KeyStroke& stroke) {
    if (stroke.alt) return std::nullopt;
    switch (stroke.special) {
        case SpecialKey::None:
            if (stroke.text == 0) return std::nullopt;
            return stroke.text;
        case SpecialKey::Enter: return '\r';
        case SpecialKey::Escape: return '\x1b';
        case SpecialKey::Backspace: return '\b';
        case SpecialKey::Tab:
        case SpecialKey::Arrow:
        case SpecialKey::Function:
        case SpecialKey::Modifier:
        case SpecialKey::Other: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform
