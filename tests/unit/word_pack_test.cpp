// The word packs' format: the program reads what the generator writes through
// the same file, and refuses a damaged pack saying what is wrong with it.
#include "language/word_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "error_text.h"
#include "platform/error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes `width` bytes, lowest byte first.
void Put(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A pack laid out by hand from the format's description, so that the reader and
// the writer are checked against it rather than only against each other; the
// patches' bytes need not be pictures here.
Bytes Pack(const std::vector<std::pair<std::string, Bytes>>& patches, std::uint16_t version = 1) {
    // Layout: magic, a 2-byte version, a 2-byte count, then for each patch a 1-byte name length,
    // the name, 2-byte x and y, a 4-byte length and the bytes. Each place comes from the patch's
    // 1-based position n as (16 n, 300 + n), so the third patch sits at (48, 303).
    Bytes out{'C', 'U', 'W', 'P'};
    Put(out, version, 2);
    Put(out, static_cast<std::uint32_t>(patches.size()), 2);
    int n = 0;
    for (const auto& [name, bytes] : patches) {
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        Put(out, 16u * ++n, 2);
        Put(out, 300u + n, 2);
        Put(out, static_cast<std::uint32_t>(bytes.size()), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

using countup_test::ErrorText;

TEST(WordPackTest, ReadsEveryPatchInOrderPointingIntoThePack) {
    const Bytes pack = Pack({{"Imgmain", {1, 2, 3}}, {"Image20", {}}, {"Imgmain", {4}}});
    const std::vector<WordPatch> patches = ReadWordPack(pack);
    ASSERT_EQ(patches.size(), 3u);
    EXPECT_EQ(patches[0].picture, "Imgmain");
    EXPECT_EQ(patches[1].picture, "Image20");
    EXPECT_EQ(patches[2].at, (platform::Point{48, 303}));
    EXPECT_EQ(Bytes(patches[0].jpeg.begin(), patches[0].jpeg.end()), (Bytes{1, 2, 3}));
    EXPECT_TRUE(patches[1].jpeg.empty());
    // The pack's last byte is the third patch's only byte, so equal addresses show that the patch
    // points into the pack's own buffer.
    EXPECT_EQ(patches[2].jpeg.data(), pack.data() + pack.size() - 1) << "the patch is not copied";
}

TEST(WordPackTest, DamagedPacksAreRefusedSayingWhat) {
    const Bytes good = Pack({{"Imageplus", {7, 7, 7, 7}}});
    // Layout of good: header at bytes 0 to 7, name length at 8, the 9-byte name at 9 to 17, place
    // at 18 to 21, length at 22 to 25 and the patch at 26 to 29. So cut(6) stops before the count,
    // cut(12) inside the name, cut(19) inside the place, and cut(22) before the length, which is
    // reported as the patch.
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    Bytes longer = good;
    longer.push_back(0);
    Bytes wrongMagic = good;
    wrongMagic[0] = 'X';
    const struct {
        const char* name;
        Bytes bytes;
        const char* text;
    } cases[] = {
        {"nothing", {}, "word pack cut short in its header"},
        {"another file", wrongMagic, "not a word pack"},
        {"another version", Pack({}, 2), "a word pack of another version"},
        {"no count", cut(6), "word pack cut short in its header"},
        {"name cut short", cut(12), "word pack cut short in a name"},
        {"place cut short", cut(19), "word pack cut short in a place"},
        {"length cut short", cut(22), "word pack cut short in a patch"},
        {"patch cut short", cut(good.size() - 1), "word pack cut short in a patch"},
        {"bytes after the last patch", longer, "word pack with bytes after its last patch"},
    };
    // Each message must match in full, not just in part.
    for (const auto& c : cases) EXPECT_EQ(ErrorText([&] { ReadWordPack(c.bytes); }), c.text) << c.name;
}

TEST(WordPackTest, WritesTheLayoutTheReaderReads) {
    const Bytes first{1, 2, 3};
    const Bytes second{4};
    // The places follow Pack's numbering, so the writer's output can be compared byte for byte
    // with the hand-made pack.
    const std::vector<WordPatch> patches{
        {"Imgmain", {16, 301}, first}, {"Image20", {32, 302}, {}}, {"Imgmain", {48, 303}, second}};
    const Bytes pack = WriteWordPack(patches);
    EXPECT_EQ(pack, Pack({{"Imgmain", first}, {"Image20", {}}, {"Imgmain", second}}));
    // An empty list round-trips to no patches.
    EXPECT_TRUE(ReadWordPack(WriteWordPack({})).empty());
}

TEST(WordPackTest, WritingRefusesWhatTheFieldsCannotHold) {
    const std::string long_name(256, 'x');
    const Bytes jpeg{1};
    const struct {
        const char* name;
        WordPatch patch;
        const char* text;
    } cases[] = {
        {"a name over 255 bytes", {long_name, {0, 0}, jpeg}, "is too long"},
        {"a place past 65535", {"Imgmain", {65536, 0}, jpeg}, "outside"},
        {"a place before the picture", {"Imgmain", {0, -1}, jpeg}, "outside"},
    };
    // Each case goes one past its field's limit: 256 bytes for a one-byte name length, and 65536
    // or -1 for a 2-byte unsigned coordinate.
    for (const auto& c : cases) {
        const WordPatch one[] = {c.patch};
        EXPECT_NE(ErrorText([&] { WriteWordPack(one); }).find(c.text), std::string::npos) << c.name;
    }
    // 65536 patches overflow the 2-byte count.
    const std::vector<WordPatch> too_many(65536, WordPatch{"Imgmain", {0, 0}, jpeg});
    EXPECT_EQ(ErrorText([&] { WriteWordPack(too_many); }), "too many patches for one word pack");
}

}  // namespace
