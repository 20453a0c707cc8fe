/*
 * Holds the one applied bundle in a function-local static. ApplyLanguage replaces it whole,
 * AddPictureWords appends to its patches, and the accessors read from it.
 */
#include "language/applied_language.h"

#include <utility>

namespace {

LanguageBundle& Applied() {
    static LanguageBundle applied;
    return applied;
}

}  // namespace

void ApplyLanguage(LanguageBundle bundle) { Applied() = std::move(bundle); }

void AddPictureWords(std::vector<std::uint8_t> pack) {
    LanguageBundle& applied = Applied();
    // An English bundle takes no patches, so the pack is dropped unread.
    if (applied.code == kEnglish) return;
    const std::vector<WordPatch> more = KeptWordPatches(applied.code, std::move(pack));
    applied.picture_words.insert(applied.picture_words.end(), more.begin(), more.end());
}

std::string_view AppliedLanguage() { return Applied().code; }

const platform::Catalogue& AppliedMessages() { return Applied().messages; }

std::span<const WordPatch> AppliedPictureWords() { return Applied().picture_words; }
