// The desktop programs carry every language's word pack; only the chosen one's
// bytes are ever read.
#include "assets/word_pack.h"

extern const platform::EmbeddedFile kWordPackFiles[];
extern const std::size_t kWordPackFilesCount;

std::span<const platform::EmbeddedFile> BuiltInWordPacks() { return {kWordPackFiles, kWordPackFilesCount}; }
