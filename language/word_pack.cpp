/*
 * Reads and writes the word pack. The reader walks a span with a position, and every field read
 * checks that its bytes are there; the patches it returns point into the pack. The writer checks
 * that each field fits its width, then appends the same fields in the same order, little-endian.
 */
#include "language/word_pack.h"

#include <string>

#include "platform/error.h"

namespace {

// Reads the pack front to back; every read checks that the bytes are there.
class PackReader {
public:
    explicit PackReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::span<const std::uint8_t> Take(std::size_t n, const char* what) {
        // Comparing the bytes that remain with n, rather than adding n to pos_, cannot overflow
        // even for a huge length read from the pack.
        if (bytes_.size() - pos_ < n) throw platform::Error(std::string("word pack cut short in ") + what);
        const auto part = bytes_.subspan(pos_, n);
        pos_ += n;
        return part;
    }
    std::uint32_t Number(std::size_t width, const char* what) {
        std::uint32_t value = 0;
        const auto part = Take(width, what);
        // Built from the last byte down: bytes 0x34 0x12 at width 2 give 0x12, then 0x1234.
        for (std::size_t i = width; i-- > 0;) value = value << 8 | part[i];
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t width) {
    // Writes the low byte first: 0x1234 at width 2 gives 0x34, 0x12.
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The largest number a field of `width` bytes holds.
constexpr std::uint64_t Largest(std::size_t width) { return (std::uint64_t{1} << (8 * width)) - 1; }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<WordPatch> ReadWordPack(std::span<const std::uint8_t> pack) {
    PackReader in(pack);
    if (AsText(in.Take(kWordPackMagic.size(), "its header")) != kWordPackMagic)
        throw platform::Error("not a word pack");
    if (in.Number(2, "its header") != kWordPackVersion) throw platform::Error("a word pack of another version");
    const std::uint32_t count = in.Number(2, "its header");
    std::vector<WordPatch> patches;
    // The count comes from a two-byte field, so at most 65535 are reserved.
    patches.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        WordPatch patch;
        // The name is a view into the pack, so the pack's bytes must outlive the patches.
        patch.picture = AsText(in.Take(in.Number(1, "a name"), "a name"));
        patch.at.x = static_cast<int>(in.Number(2, "a place"));
        patch.at.y = static_cast<int>(in.Number(2, "a place"));
        patch.jpeg = in.Take(in.Number(4, "a patch"), "a patch");
        patches.push_back(patch);
    }
    // Trailing bytes make the pack invalid even when every patch read well.
    if (!in.AtEnd()) throw platform::Error("word pack with bytes after its last patch");
    return patches;
}

std::vector<std::uint8_t> WriteWordPack(std::span<const WordPatch> patches) {
    // Largest works in 64 bits, so width 4 gives 2³² − 1 without shifting a 32-bit value by its
    // full width.
    if (patches.size() > Largest(2)) throw platform::Error("too many patches for one word pack");
    std::vector<std::uint8_t> out(kWordPackMagic.begin(), kWordPackMagic.end());
    Put(out, kWordPackVersion, 2);
    Put(out, static_cast<std::uint32_t>(patches.size()), 2);
    for (const WordPatch& patch : patches) {
        const std::string name(patch.picture);
        if (name.size() > Largest(1)) throw platform::Error("word pack: the name " + name + " is too long");
        // A negative place, or one past 65535, would not survive the two-byte fields.
        if (patch.at.x < 0 || patch.at.y < 0 || static_cast<std::uint64_t>(patch.at.x) > Largest(2) ||
            static_cast<std::uint64_t>(patch.at.y) > Largest(2))
            throw platform::Error("word pack: a patch of " + name + " lies outside the pictures' places");
        if (patch.jpeg.size() > Largest(4)) throw platform::Error("word pack: a patch of " + name + " is too big");
        Put(out, static_cast<std::uint32_t>(name.size()), 1);
        out.insert(out.end(), name.begin(), name.end());
        Put(out, static_cast<std::uint32_t>(patch.at.x), 2);
        Put(out, static_cast<std::uint32_t>(patch.at.y), 2);
        Put(out, static_cast<std::uint32_t>(patch.jpeg.size()), 4);
        out.insert(out.end(), patch.jpeg.begin(), patch.jpeg.end());
    }
    return out;
}
