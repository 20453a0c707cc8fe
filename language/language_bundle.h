// One language's words: the messages the program writes and the patches its
// pictures' words take. The desktop programs carry every language's; a browser
// page fetches the chosen one's files. Either way the bundle points into bytes
// kept for the program's life, as the pictures decode from them whenever they
// are first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/choice.h"
#include "language/word_pack.h"
#include "platform/catalogue.h"

struct LanguageBundle {
    // One of AvailableLanguages(); English needs nothing else.
    std::string code{kEnglish};
    platform::Catalogue messages;
    std::vector<WordPatch> picture_words;
};

// The bundle of `code` from what the program carries; English for English and
// for a code it carries nothing for. Throws platform::Error naming the language
// when its files are damaged (a fault of the build).
LanguageBundle BuiltInBundle(std::string_view code);

// The bundle of `code` from files a page fetched: its compiled catalogue (.mo)
// and its word pack. Keeps the bytes for the program's life. Throws
// platform::Error naming the language when either file is damaged.
LanguageBundle FetchedBundle(std::string_view code, std::vector<std::uint8_t> catalogue,
                             std::vector<std::uint8_t> words);

// The patches of a word pack of `code`, kept for the program's life. Throws
// platform::Error naming the language when the pack is damaged.
std::vector<WordPatch> KeptWordPatches(std::string_view code, std::vector<std::uint8_t> pack);
