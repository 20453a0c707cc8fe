#include "words.h"

#include <stdexcept>

#include "po_reader.h"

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
    for (std::size_t i = 0; i < kRewardWords.size(); ++i) w.rewards[i] = translate(kRewardWords[i]);
    return w;
}

}  // namespace

PictureWordSet EnglishWords(const TextFace& face) {
    return MakeWords("en", face, [](const PictureWord& word) { return std::string(word.english); });
}

PictureWordSet CatalogueWords(const std::string& code, const std::string& poFile, const TextFace& face) {
    const Catalogue catalogue = ReadCatalogue(poFile);
    return MakeWords(code, face, [&](const PictureWord& word) {
        const auto it = catalogue.find({word.context, word.english});
        if (it == catalogue.end())
            throw std::runtime_error(poFile + ": \"" + word.english + "\" (" + word.context + ") is not translated");
        return it->second;
    });
}

}  // namespace artgen
