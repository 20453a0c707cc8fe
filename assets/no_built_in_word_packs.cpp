// A browser page fetches only the chosen language's pack and hands it to
// UseLanguagePack; the program itself carries none.
#include "assets/word_pack.h"

std::span<const platform::EmbeddedFile> BuiltInWordPacks() { return {}; }
