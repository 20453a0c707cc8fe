// The format of a language's word pack: the generator writes it and the program
// reads it through this file alone. A header, then one patch after another.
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

// The pack of `patches`, in their order. Throws platform::Error when one does
// not fit the format's fields (a name over 255 bytes, a place past 65535, more
// than 65535 patches).
std::vector<std::uint8_t> WriteWordPack(std::span<const WordPatch> patches);
