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

// The scripts Andika lacks, for the other languages' words.
inline constexpr const char* kGreekFontPath = COUNTUP_GREEK_FONT;
inline constexpr const char* kArabicFontPath = COUNTUP_ARABIC_FONT;
inline constexpr const char* kHebrewFontPath = COUNTUP_HEBREW_FONT;
inline constexpr const char* kDevanagariFontPath = COUNTUP_DEVANAGARI_FONT;
inline constexpr const char* kCjkFontPath = COUNTUP_CJK_FONT;

}  // namespace artgen
