// One language's messages and picture words taken from fetched files, and the
// language the program then speaks.
#include "language/language_bundle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "language/applied_language.h"
#include "platform/embedded.h"
#include "platform/error.h"

// Embedded test files; the first entry is a German message catalogue that translates "there is no
// such file".
extern const platform::EmbeddedFile kCatalogueFixture[];

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the embedded bytes into an owned vector, so each test can move it into FetchedBundle.
Bytes Catalogue() {
    const auto bytes = kCatalogueFixture[0].Bytes();
    return {bytes.begin(), bytes.end()};
}

// One-patch word pack for the named picture at (16, 32). Its two JPEG bytes are both fill, so a
// test can tell which pack a word came from.
Bytes Words(std::string_view picture, std::uint8_t fill) {
    const Bytes jpeg{fill, fill};
    const WordPatch patch{picture, {16, 32}, jpeg};
    return WriteWordPack({&patch, 1});
}

// Returns the what() text FetchedBundle throws for "de", or "(no error)" when both files are
// accepted.
std::string ErrorText(Bytes catalogue, Bytes words) {
    try {
        FetchedBundle("de", std::move(catalogue), std::move(words));
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "(no error)";
}

// Every test leaves English applied, as the other tests expect.
class AppliedLanguageTest : public testing::Test {
protected:
    // Applying an empty bundle puts English back, as EnglishNeedsNoWords shows.
    void TearDown() override { ApplyLanguage({}); }
};

TEST(FetchedBundleTest, KeepsTheFetchedBytesForTheProgramsLife) {
    LanguageBundle bundle;
    {
        Bytes catalogue = Catalogue();
        Bytes words = Words("Imgmain", 7);
        // The bundle is built and kept while its source vectors are destroyed with this scope.
        bundle = FetchedBundle("de", std::move(catalogue), std::move(words));
        // The page's buffers are gone; the bundle must not point into them.
        Bytes other(4096, 0xEE);
    }
    EXPECT_EQ(bundle.code, "de");
    EXPECT_EQ(bundle.messages.Translate("there is no such file"), "es gibt sie nicht");
    ASSERT_EQ(bundle.picture_words.size(), 1u);
    EXPECT_EQ(bundle.picture_words[0].picture, "Imgmain");
    EXPECT_EQ(Bytes(bundle.picture_words[0].jpeg.begin(), bundle.picture_words[0].jpeg.end()), (Bytes{7, 7}));
}

TEST(FetchedBundleTest, ADamagedFileIsRefusedNamingTheLanguage) {
    // rfind at position 0 checks a prefix, so the text after it may vary. The prefix says which of
    // the two files was damaged.
    EXPECT_EQ(ErrorText(Catalogue(), {'X'}).rfind("the pictures' words in de: ", 0), 0u);
    EXPECT_EQ(ErrorText({1, 2, 3}, Words("Imgmain", 1)).rfind("the messages in de: ", 0), 0u);
    EXPECT_EQ(ErrorText(Catalogue(), Words("Imgmain", 1)), "(no error)");
}

TEST_F(AppliedLanguageTest, LaterWordsJoinTheLanguageApplied) {
    ApplyLanguage(FetchedBundle("de", Catalogue(), Words("Imgmain", 1)));
    EXPECT_EQ(AppliedLanguage(), "de");
    EXPECT_EQ(AppliedMessages().Translate("there is no such file"), "es gibt sie nicht");
    // Words added after ApplyLanguage are appended behind the bundle's own, in the order added.
    AddPictureWords(Words("Image20", 2));
    ASSERT_EQ(AppliedPictureWords().size(), 2u);
    EXPECT_EQ(AppliedPictureWords()[0].picture, "Imgmain");
    EXPECT_EQ(AppliedPictureWords()[1].picture, "Image20");
    // A pack that fails to parse throws and leaves the applied words as they were.
    EXPECT_THROW(AddPictureWords({'X'}), platform::Error);
    EXPECT_EQ(AppliedPictureWords().size(), 2u) << "a damaged pack adds nothing";
}

TEST_F(AppliedLanguageTest, EnglishNeedsNoWords) {
    ApplyLanguage({});
    EXPECT_EQ(AppliedLanguage(), "en");
    EXPECT_TRUE(AppliedMessages().Empty());
    // With English applied, added picture words are dropped rather than kept.
    AddPictureWords(Words("Image20", 2));
    EXPECT_TRUE(AppliedPictureWords().empty());
}

}  // namespace
