// The format of a language's word pack, as the generator writes it and the
// program reads it: a header, then one patch after another.
//
//   "CUWP" u16 version u16 count
//   count x { u8 name length, name (a picture's catalogue name),
//             u16 x, u16 y (the patch's top-left corner in the picture),
//             u32 length, length bytes of a baseline JPEG }
//
// Numbers are little-endian. A picture may have several patches; they are laid
// in the order they come.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/embedded.h"
#include "platform/geometry.h"

inline constexpr std::string_view kWordPackMagic = "CUWP";
inline constexpr std::uint16_t kWordPackVersion = 1;

struct WordPatch {
    std::string_view picture;
    platform::Point at;
    std::span<const std::uint8_t> jpeg;  // points into the pack
};

// The patches of a pack, pointing into its bytes. Throws platform::Error saying
// what is wrong when the bytes are not a whole pack of this version.
std::vector<WordPatch> ReadWordPack(std::span<const std::uint8_t> pack);

// The packs the build put into the program, one file "<code>.pack" a language;
// none where each pack is a file of its own (the browser).
std::span<const platform::EmbeddedFile> BuiltInWordPacks();
