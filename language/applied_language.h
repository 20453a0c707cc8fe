// The language the program speaks: its messages and the words painted in its
// pictures ("Let's count!", "Play", the praise on the rewards). English is
// drawn into the pictures themselves; another language's words are patches
// laid over the English picture where it is decoded, the places and sizes of
// the pictures unchanged. Choosing the language is the entry point's business
// (language/choice.h); this only applies the choice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "language/language_bundle.h"
#include "platform/catalogue.h"

// Makes the program speak `bundle`'s language. Each entry point calls it once,
// before the windows are created: pictures already loaded keep their words.
void ApplyLanguage(LanguageBundle bundle);

// More picture words of the language applied (a page fetches the words of the
// pictures the menu does not draw after its first frame). Call it before any of
// those pictures is loaded. Nothing to add to English. Throws platform::Error
// when the pack is damaged.
void AddPictureWords(std::vector<std::uint8_t> pack);

// The code of the language applied: "en" until ApplyLanguage takes another.
std::string_view AppliedLanguage();

// Its messages, for the windows' boxes; empty (English) for English.
const platform::Catalogue& AppliedMessages();

// Its patches, in pack order, for the picture libraries.
std::span<const WordPatch> AppliedPictureWords();
