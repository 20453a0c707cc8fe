// The font files the pictures are drawn with, loaded by path so that no font
// look-up (fontconfig) can pick a different file on another machine.
#pragma once

namespace artgen {

inline constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Andika is made for beginning readers: its 1 and 7, 6 and 9 are hard to confuse.
inline constexpr const char* kLetteringFontPath = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

}  // namespace artgen
