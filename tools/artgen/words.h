// The words one language paints into the pictures, and the face they are drawn
// with; English from the word table itself, every other language from its
// catalogue.
#pragma once

#include <array>
#include <string>

#include "picture_words.h"
#include "text_face.h"

namespace artgen {

struct PictureWordSet {
    std::string code;  // "en", "de", "pt_BR"
    const TextFace* face = nullptr;
    std::string letsCount, play, exit, adding, takeAway, level;
    std::array<std::string, 20> rewards;
};

PictureWordSet EnglishWords(const TextFace& face);
// The words of po/<code>.po as msgfmt compiled it (untranslated and fuzzy
// entries left out). Throws naming the word when one is not translated: a
// picture must never show an English word in the middle of another language.
PictureWordSet CatalogueWords(const std::string& code, const std::string& moFile, const TextFace& face);

}  // namespace artgen
