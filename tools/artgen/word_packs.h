// A language's word pack: its words drawn into every picture that carries words,
// and of each such picture only what the words change kept, as patches to lay
// over the English picture (language/word_pack.h has the file's layout). Every
// patch lies within its word's place (word_places.h), which never covers a
// button, a hot zone or anything else the program draws over.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "art_context.h"
#include "catalogue.h"
#include "layout.h"

namespace artgen {

struct WordPatchImage {
    std::string picture;
    Box box;                         // what the word changed, widened to the JPEG blocks
    std::vector<std::uint8_t> jpeg;  // baseline, as the program decodes it
};

// The pictures with words, drawn in ctx.words' language.
PictureSet DrawWordPictures(const ArtContext& ctx);
// The patches that turn `english` (as drawn, before encoding) into `language`.
// Throws naming the picture and language when a word changed a pixel outside its
// place: a word that would be clipped.
std::vector<WordPatchImage> MakeWordPatches(const PictureSet& english, const PictureSet& language,
                                            const std::string& code);
// The pack of the patches whose pictures are first shown by one of `parts`: a
// desktop program carries every part's, a page fetches the menu's words apart
// from the others'.
std::vector<std::uint8_t> EncodeWordPack(const std::vector<WordPatchImage>& patches, std::initializer_list<Part> parts);
// `decoded` (pictures as the program decodes them) with the patches laid over.
PictureSet ApplyWordPatches(const PictureSet& decoded, const std::vector<WordPatchImage>& patches);

}  // namespace artgen
