/*
 * Fills one language's word set by passing each picture word through a translating function.
 * English keeps the word table's own text; any other language looks each word up by context in a
 * catalogue read from a compiled file, and fails on the first word it lacks.
 */
#include "words.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "file_io.h"
#include "platform/catalogue.h"

namespace artgen {
namespace {

template <typename Translate>
PictureWordSet MakeWords(std::string code, const TextFace& face, Translate translate) {
    PictureWordSet w;
    w.code = std::move(code);
    w.face = &face;
    w.letsCount = translate(kLetsCount);
    w.play = translate(kPlay);
    w.exit = translate(kExit);
    w.adding = translate(kAdding);
    w.takeAway = translate(kTakeAway);
    w.level = translate(kLevel);
    // The rewards are translated in kRewardWords' order, so reward i's word lands in rewards[i].
    for (std::size_t i = 0; i < kRewardWords.size(); ++i) w.rewards[i] = translate(kRewardWords[i]);
    return w;
}

}  // namespace

PictureWordSet EnglishWords(const TextFace& face) {
    return MakeWords("en", face, [](const PictureWord& word) { return std::string(word.english); });
}

PictureWordSet CatalogueWords(const std::string& code, const std::string& moFile, const TextFace& face) {
    const std::vector<std::uint8_t> bytes = ReadFile(moFile);
    const platform::Catalogue catalogue = platform::Catalogue::FromMo(bytes);
    // The lambda holds catalogue and code by reference; it only runs inside MakeWords, while both
    // are still alive.
    return MakeWords(code, face, [&](const PictureWord& word) {
        const auto translated = catalogue.Find(word.context, word.english);
        // Named by its source, which is where a translator mends it.
        if (!translated)
            throw std::runtime_error(code + ".po: \"" + word.english + "\" (" + word.context + ") is not translated");
        return std::string(*translated);
    });
}

}  // namespace artgen
