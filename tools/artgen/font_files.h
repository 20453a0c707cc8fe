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
// Persian children learn to read from the book hand, Naskh.
inline constexpr const char* kNaskhFontPath = COUNTUP_NASKH_FONT;
// Urdu is read in Nastaliq; in another Arabic hand it looks foreign to a child.
inline constexpr const char* kNastaliqFontPath = COUNTUP_NASTALIQ_FONT;
inline constexpr const char* kHebrewFontPath = COUNTUP_HEBREW_FONT;
inline constexpr const char* kDevanagariFontPath = COUNTUP_DEVANAGARI_FONT;
inline constexpr const char* kBengaliFontPath = COUNTUP_BENGALI_FONT;
inline constexpr const char* kTamilFontPath = COUNTUP_TAMIL_FONT;
inline constexpr const char* kTeluguFontPath = COUNTUP_TELUGU_FONT;
// The looped Thai face: the letters Thai children first learn to read.
inline constexpr const char* kThaiFontPath = COUNTUP_THAI_FONT;
inline constexpr const char* kCjkFontPath = COUNTUP_CJK_FONT;

}  // namespace artgen
