#include "language_faces.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "file_io.h"
#include "font_files.h"

namespace artgen {
namespace {

struct Look {
    const char* code;
    const char* file;
    const char* family;  // as the file names it; Pango picks by it within the build's fonts
    const char* tag;     // the language's own letter forms where a font has several
};

// The languages not in Andika's scripts; every other is drawn in Andika.
constexpr Look kOwnScripts[] = {
    {"el", kGreekFontPath, "Noto Sans", "el"},
    {"ar", kArabicFontPath, "Noto Sans Arabic", "ar"},
    {"fa", kNaskhFontPath, "Noto Naskh Arabic", "fa"},
    {"ur", kNastaliqFontPath, "Noto Nastaliq Urdu", "ur"},
    {"he", kHebrewFontPath, "Noto Sans Hebrew", "he"},
    {"hi", kDevanagariFontPath, "Noto Sans Devanagari", "hi"},
    {"mr", kDevanagariFontPath, "Noto Sans Devanagari", "mr"},
    {"bn", kBengaliFontPath, "Noto Sans Bengali", "bn"},
    {"ta", kTamilFontPath, "Noto Sans Tamil", "ta"},
    {"te", kTeluguFontPath, "Noto Sans Telugu", "te"},
    {"th", kThaiFontPath, "Noto Looped Thai", "th"},
    {"zh_CN", kCjkFontPath, "Noto Sans CJK SC", "zh-Hans"},
    // Taiwan's forms, not only its characters: the TC face and the tag choose them.
    {"zh_TW", kCjkFontPath, "Noto Sans CJK TC", "zh-TW"},
    {"ja", kCjkFontPath, "Noto Sans CJK JP", "ja"},
    {"ko", kCjkFontPath, "Noto Sans CJK KR", "ko"},
};

}  // namespace

std::vector<std::string> WordFontFiles() {
    std::vector<std::string> files{kLetteringFontPath};
    for (const Look& look : kOwnScripts)
        if (std::find(files.begin(), files.end(), look.file) == files.end()) files.emplace_back(look.file);
    return files;
}

std::unique_ptr<ShapedFace> FaceFor(const ShapingFonts& fonts, const std::string& code) {
    for (const Look& look : kOwnScripts)
        if (code == look.code) return std::make_unique<ShapedFace>(fonts, look.family, look.tag);
    std::string tag = code;
    for (char& c : tag)
        if (c == '_') c = '-';
    return std::make_unique<ShapedFace>(fonts, "Andika", tag);
}

std::vector<std::string> ReadLanguageList(const std::string& linguasFile) {
    const std::vector<std::uint8_t> bytes = ReadFile(linguasFile);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> codes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string code;
        while (words >> code) codes.push_back(code);
    }
    if (codes.empty()) throw std::runtime_error(linguasFile + " names no language");
    return codes;
}

}  // namespace artgen
