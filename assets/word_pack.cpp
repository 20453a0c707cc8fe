/*
 * Parses a word pack with a reader that walks the bytes once and throws platform::Error naming the
 * part that ran short. ReadWordPack checks the magic and version, reads the patch count, then
 * reads each patch's name, place and JPEG, and requires the bytes to end exactly after the last
 * patch.
 */
#include "assets/word_pack.h"

#include <string>

#include "platform/error.h"

namespace {

// Reads the pack front to back; every read checks that the bytes are there.
class PackReader {
public:
    explicit PackReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::span<const std::uint8_t> Take(std::size_t n, const char* what) {
        // Compared against the bytes left, which cannot underflow because pos_ never passes the
        // size, rather than computing pos_ + n, which a huge n could wrap.
        if (bytes_.size() - pos_ < n) throw platform::Error(std::string("word pack cut short in ") + what);
        const auto part = bytes_.subspan(pos_, n);
        pos_ += n;
        return part;
    }
    std::uint32_t Number(std::size_t width, const char* what) {
        std::uint32_t value = 0;
        const auto part = Take(width, what);
        // Little-endian, last byte first: bytes 01 02 give 0x02, then 0x0201 = 513.
        for (std::size_t i = width; i-- > 0;) value = value << 8 | part[i];
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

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
    patches.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        WordPatch patch;
        // The name and the JPEG are views into pack, so the pack must outlive the patches.
        patch.picture = AsText(in.Take(in.Number(1, "a name"), "a name"));
        patch.at.x = static_cast<int>(in.Number(2, "a place"));
        patch.at.y = static_cast<int>(in.Number(2, "a place"));
        patch.jpeg = in.Take(in.Number(4, "a patch"), "a patch");
        patches.push_back(patch);
    }
    if (!in.AtEnd()) throw platform::Error("word pack with bytes after its last patch");
    return patches;
}
