// The font files the pictures are drawn with, loaded by path so that no font
// look-up (fontconfig) can pick a different file on another machine. The build
// names the paths (COUNTUP_*_FONT in the top CMakeLists.txt).
#pragma once

namespace artgen {

inline constexpr const char* kEmojiFontPath = COUNTUP_EMOJI_FONT;
// Andika is made for beginning readers: its 1 and 7, 6 and 9 are hard to confuse.
inline constexpr const char* kLetteringFontPath = COUNTUP_LETTERING_FONT;
// The program's own window font, for previews that show the screens as they look.
inline constexpr const char* kWindowFontPath = COUNTUP_WINDOW_FONT;

}  // namespace artgen
