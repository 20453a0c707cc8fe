// Which font draws which language's words: Andika, made for beginning readers,
// wherever it has the letters (Latin and Cyrillic), Noto for the other scripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shaped_face.h"

namespace artgen {

// Every font file the words are drawn from.
std::vector<std::string> WordFontFiles();
// The face for `code`'s words, drawn from `fonts` (which must outlive it).
std::unique_ptr<ShapedFace> FaceFor(const ShapingFonts& fonts, const std::string& code);

}  // namespace artgen
