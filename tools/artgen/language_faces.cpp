#include "language_faces.h"

#include "font_files.h"

namespace artgen {
namespace {

struct Look {
    const char* code;
    const char* family;
    const char* tag;  // the language's own letter forms where a font has several
};

// The languages not in Andika's scripts; every other is drawn in Andika.
constexpr Look kOwnScripts[] = {
    {"el", "Noto Sans", "el"},
    {"ar", "Noto Sans Arabic", "ar"},
    {"he", "Noto Sans Hebrew", "he"},
    {"hi", "Noto Sans Devanagari", "hi"},
    {"zh_CN", "Noto Sans CJK SC", "zh-Hans"},
    {"ja", "Noto Sans CJK JP", "ja"},
    {"ko", "Noto Sans CJK KR", "ko"},
};

}  // namespace

std::vector<std::string> WordFontFiles() {
    return {kLetteringFontPath, kGreekFontPath, kArabicFontPath, kHebrewFontPath, kDevanagariFontPath, kCjkFontPath};
}

std::unique_ptr<ShapedFace> FaceFor(const ShapingFonts& fonts, const std::string& code) {
    for (const Look& look : kOwnScripts)
        if (code == look.code) return std::make_unique<ShapedFace>(fonts, look.family, look.tag);
    std::string tag = code;
    for (char& c : tag)
        if (c == '_') c = '-';
    return std::make_unique<ShapedFace>(fonts, "Andika", tag);
}

}  // namespace artgen
