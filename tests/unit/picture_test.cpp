/*
 * Checks Picture, which is built from a name, encoded bytes and a draw mode. It reports its format
 * and size at once but decodes lazily, at its first draw or Pixels() call, and DecodeCount shows
 * how often it decoded. Copies decode on their own, and a picture told not to keep its decode
 * decodes straight onto the surface on each draw, within the clip. JPEG patches are laid over
 * every decode, and every error starts with "picture " and the picture's name. The countup_test
 * helpers paint synthetic bitmaps and encode them as JPEG to give known inputs.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bmp_fixtures.h"
#include "error_text.h"
#include "pixel_support.h"
#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/jpeg_decoder.h"

namespace {

using countup_test::Distinct;
using countup_test::EncodeJpeg;
using countup_test::JpegKind;
using countup_test::Painted;
using countup_test::PixelsMatch;
using platform::Bitmap;
using platform::Color;
using platform::DrawMode;
using platform::Picture;
using platform::PictureFormat;
using Bytes = std::vector<std::uint8_t>;

// Each call repaints the same 6 x 5 background, so a fresh one serves as the expected pixels
// outside a draw.
Bitmap Below() {
    return Painted(6, 5, [](int x, int y) { return Distinct(x, y, 7); });
}

// 24 x 16 progressive JPEG whose red grows by 10 per column (at most 230) and blue by 15 per row
// (at most 225), so no channel overflows a byte.
Bytes SampleJpeg() {
    return EncodeJpeg(
        Painted(24, 16,
                [](int x, int y) {
                    return Color{static_cast<std::uint8_t>(x * 10), 90, static_cast<std::uint8_t>(y * 15)};
                }),
        JpegKind::Progressive);
}

using countup_test::ErrorText;

TEST(PictureTest, BmpIsDecodedAtItsFirstDrawAndDrawsByItsMode) {
    // kBmp4's bottom-left pixel is black, so keyed drawing leaves its black out.
    const Picture keyed = Picture::FromBytes("Imageplup", countup_test::kBmp4, DrawMode::Keyed);
    // Format and size come from the header alone: no decode has happened yet.
    EXPECT_EQ(keyed.Format(), PictureFormat::Bmp);
    EXPECT_EQ(keyed.Width(), 3);
    EXPECT_EQ(keyed.Height(), 2);
    EXPECT_EQ(keyed.DecodeCount(), 0);

    // Decoding the BMP directly gives the pixels the draw is compared against.
    const Bitmap image = platform::DecodeBmp(countup_test::kBmp4);
    Bitmap surface = Below();
    // At (2, 1) the 3 x 2 picture covers columns 2 to 4 and rows 1 to 2 of the surface.
    keyed.Draw(surface, 2, 1);
    EXPECT_TRUE(PixelsMatch(surface, Painted(6, 5, [&](int x, int y) {
                                const bool over = x >= 2 && x < 5 && y >= 1 && y < 3;
                                // In keyed mode a black picture pixel leaves the background
                                // showing; every other covered pixel comes from the picture.
                                if (!over || image.Pixel(x - 2, y - 1) == platform::kBlack) return Below().Pixel(x, y);
                                return image.Pixel(x - 2, y - 1);
                            })));

    const Picture opaque = Picture::FromBytes("Imglev1", countup_test::kBmp4, DrawMode::Opaque);
    Bitmap covered = Below();
    opaque.Draw(covered, 2, 1);
    // Opaque mode writes the picture's black at (4, 1) instead of keeping what was below.
    EXPECT_EQ(covered.Pixel(4, 1), platform::kBlack);
    // The keyed picture decoded once for its one draw; the opaque one is a separate picture with
    // its own count.
    EXPECT_EQ(keyed.DecodeCount(), 1);
}

TEST(PictureTest, JpegIsDecodedOnceAtItsFirstDraw) {
    const Bytes jpeg = SampleJpeg();
    const Picture p = Picture::FromBytes("Imgmain", jpeg, DrawMode::Opaque);
    EXPECT_EQ(p.Format(), PictureFormat::Jpeg);
    EXPECT_EQ(p.Width(), 24);
    EXPECT_EQ(p.Height(), 16);
    EXPECT_EQ(p.DecodeCount(), 0);

    Bitmap surface(40, 30);
    // Three draws and a Pixels() call share a single decode.
    for (int i = 0; i < 3; ++i) p.Draw(surface, i, i);
    (void)p.Pixels();
    EXPECT_EQ(p.DecodeCount(), 1);
    // The kept pixels equal a strict decode of the same bytes.
    EXPECT_TRUE(PixelsMatch(p.Pixels(), platform::DecodeJpeg(jpeg, platform::JpegStrictness::Strict)));
}

TEST(PictureTest, CopyDrawsTheSamePixelsButDecodesOnItsOwn) {
    const Bytes jpeg = SampleJpeg();
    const Picture original = Picture::FromBytes("Image7", jpeg, DrawMode::Opaque);
    Bitmap from_original(30, 20);
    original.Draw(from_original, 3, 2);

    // A copy keeps name, format, size and mode, but starts undecoded with its own count.
    const Picture copy = original.Copy();
    EXPECT_EQ(copy.Name(), "Image7");
    EXPECT_EQ(copy.Format(), PictureFormat::Jpeg);
    EXPECT_EQ(copy.Width(), 24);
    EXPECT_EQ(copy.Height(), 16);
    EXPECT_EQ(copy.Mode(), DrawMode::Opaque);
    EXPECT_EQ(copy.DecodeCount(), 0);

    Bitmap from_copy(30, 20);
    copy.Draw(from_copy, 3, 2);
    copy.Draw(from_copy, 3, 2);
    EXPECT_EQ(copy.DecodeCount(), 1);
    EXPECT_EQ(original.DecodeCount(), 1);
    EXPECT_TRUE(PixelsMatch(from_copy, from_original));

    // A copy of a picture never drawn leaves the original undecoded.
    const Picture fresh = Picture::FromBytes("Image8", jpeg, DrawMode::Opaque);
    (void)fresh.Copy().Pixels();
    // Decoding the copy does not decode the original, which stays at zero.
    EXPECT_EQ(fresh.DecodeCount(), 0);

    const Picture mark = Picture::FromBytes("Imagepldn", countup_test::kBmp4, DrawMode::Keyed);
    const Picture mark_copy = mark.Copy();
    EXPECT_EQ(mark_copy.Mode(), DrawMode::Keyed);
    Bitmap a = Below();
    Bitmap b = Below();
    mark.Draw(a, 1, 1);
    mark_copy.Draw(b, 1, 1);
    EXPECT_TRUE(PixelsMatch(b, a));
}

// A picture that is not kept decodes straight onto what it is drawn on, each
// time, within the clip; asked for its pixels it decodes and keeps them.
TEST(PictureTest, JpegNotKeptDrawsLikeOneKeptButHoldsNothing) {
    const Bytes jpeg = SampleJpeg();
    const Picture kept = Picture::FromBytes("Image9", jpeg, DrawMode::Opaque);
    Picture passing = Picture::FromBytes("Imgmain", jpeg, DrawMode::Opaque);
    // From here on each draw decodes again and nothing is kept.
    passing.KeepDecoded(false);
    // Once unclipped and once with a smaller clip, the unkept picture must write the same pixels
    // and mark the same dirty area as the kept one.
    for (const platform::Rect clip : {platform::Rect{0, 0, 40, 30}, platform::Rect{5, 4, 17, 12}}) {
        Bitmap a(40, 30, platform::Color{9, 9, 9});
        Bitmap b(40, 30, platform::Color{9, 9, 9});
        a.SetClip(clip);
        b.SetClip(clip);
        kept.Draw(a, 3, 2);
        passing.Draw(b, 3, 2);
        EXPECT_TRUE(PixelsMatch(b, a));
        EXPECT_EQ(b.Dirty(), a.Dirty());
    }
    // One decode for each of the two draws.
    EXPECT_EQ(passing.DecodeCount(), 2);
    Bitmap nowhere(40, 30);
    // At (50, 50) the 24 x 16 picture lies wholly off the 40 x 30 surface, so the draw skips
    // decoding.
    passing.Draw(nowhere, 50, 50);
    EXPECT_EQ(passing.DecodeCount(), 2) << "nothing to show, nothing decoded";
    EXPECT_TRUE(PixelsMatch(passing.Pixels(), kept.Pixels()));
}

TEST(PictureTest, ErrorsNameThePicture) {
    const Bytes jpeg = SampleJpeg();
    Bytes damaged = jpeg;
    // Halving keeps the header, so FromBytes succeeds and the fault only appears when the first
    // draw decodes.
    damaged.resize(damaged.size() / 2);
    const struct {
        const char* name;
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {"keyed JPEG", [&] { Picture::FromBytes("Img_prav", jpeg, DrawMode::Keyed); },
         "picture Img_prav: a JPEG picture cannot be drawn keyed"},
        {"not a picture",
         [] {
             // Bytes that begin like a GIF are neither BMP nor JPEG.
             Picture::FromBytes("Img_zapl", Bytes{'G', 'I', 'F', '8'}, DrawMode::Opaque);
         },
         "picture Img_zapl: neither a BMP nor a JPEG"},
        {"nothing at all", [] { Picture::FromBytes("Image3", Bytes{}, DrawMode::Opaque); }, "picture Image3: "},
        {"damaged BMP",
         [] { Picture::FromBytes("f2levup", std::span(countup_test::kBmp24).first(60), DrawMode::Opaque); },
         "picture f2levup: BMP pixel data is cut short"},
        {"JPEG damaged after its header",
         [&] {
             const Picture p = Picture::FromBytes("Img_neprav", damaged, DrawMode::Opaque);
             Bitmap surface(30, 20);
             p.Draw(surface, 0, 0);
         },
         "picture Img_neprav: JPEG"},
    };
    // Only the prefix is compared, so the decoder's own detail after it may vary.
    for (const auto& c : cases) {
        const std::string text = ErrorText(c.action);
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.name << ": \"" << text << "\"";
    }
}

// A language's patch: a 16 x 8 JPEG of one flat colour, laid at (8, 4) of the
// 24 x 16 sample, as the word packs lay theirs.
Bytes PatchJpeg() {
    // Flat colour, so the patched area is easy to tell apart; at (8, 4) its 16 x 8 ends exactly at
    // the sample's right edge, 24, and at row 12 of 16.
    return EncodeJpeg(Painted(16, 8, [](int, int) { return Color{250, 20, 20}; }), JpegKind::Baseline);
}

TEST(PictureTest, PatchesAreLaidOverEveryDecodeKeptOrNotAndCopied) {
    const Bytes jpeg = SampleJpeg();
    const Bytes patch = PatchJpeg();
    const Bitmap plain = platform::DecodeJpeg(jpeg, platform::JpegStrictness::Strict);
    const Bitmap flat = platform::DecodeJpeg(patch, platform::JpegStrictness::Strict);
    Bitmap expected = plain;
    // The expected result is the plain decode with the decoded patch drawn opaque at (8, 4).
    expected.Draw(8, 4, flat, DrawMode::Opaque);

    Picture kept = Picture::FromBytes("Image5", jpeg, DrawMode::Opaque);
    kept.AddPatch({8, 4}, patch);
    EXPECT_TRUE(PixelsMatch(kept.Pixels(), expected));
    // Patches travel with a copy and are laid over its own decode.
    EXPECT_TRUE(PixelsMatch(kept.Copy().Pixels(), expected)) << "a copy keeps the patches";

    // Straight onto a window's pixels, clipped: the patch must not spill past the
    // clip or past the picture, wherever the picture lands.
    Picture passing = Picture::FromBytes("Imgmain", jpeg, DrawMode::Opaque);
    passing.KeepDecoded(false);
    passing.AddPatch({8, 4}, patch);
    // Both clips are compared with the expected image drawn directly under the same clip, so the
    // patch must be clipped like the rest of the picture.
    for (const platform::Rect clip : {platform::Rect{0, 0, 40, 30}, platform::Rect{14, 4, 20, 9}}) {
        Bitmap a(40, 30, Color{9, 9, 9});
        Bitmap b(40, 30, Color{9, 9, 9});
        a.SetClip(clip);
        b.SetClip(clip);
        a.Draw(3, 2, expected, DrawMode::Opaque);
        passing.Draw(b, 3, 2);
        EXPECT_TRUE(PixelsMatch(b, a));
    }
}

// A 16 x 8 patch at (9, 0) reaches column 25 of a 24-wide picture, and at (0, 9) it reaches row 17
// of 16. A negative x, a BMP and empty bytes are refused too, and a refused patch is never
// counted.
TEST(PictureTest, PatchesOutsideThePictureOrNotJpegAreRefused) {
    const Bytes jpeg = SampleJpeg();
    const Bytes patch = PatchJpeg();
    const struct {
        const char* name;
        platform::Point at;
        Bytes bytes;
        const char* text;
    } cases[] = {
        {"past the right edge", {9, 0}, patch, "picture Image2: a patch that reaches outside the picture"},
        {"past the bottom edge", {0, 9}, patch, "picture Image2: a patch that reaches outside the picture"},
        {"left of the picture", {-1, 0}, patch, "picture Image2: a patch that reaches outside the picture"},
        {"a BMP",
         {0, 0},
         Bytes(countup_test::kBmp24.begin(), countup_test::kBmp24.end()),
         "picture Image2: a patch that is not a JPEG"},
        {"no bytes", {0, 0}, Bytes{}, "picture Image2: a patch that is not a JPEG"},
    };
    for (const auto& c : cases) {
        Picture p = Picture::FromBytes("Image2", jpeg, DrawMode::Opaque);
        EXPECT_EQ(ErrorText([&] { p.AddPatch(c.at, c.bytes); }), c.text) << c.name;
        EXPECT_EQ(p.PatchCount(), 0u) << c.name;
    }
}

// A default Picture is empty: drawing it changes no pixel and marks nothing dirty.
TEST(PictureTest, EmptyPictureDrawsNothing) {
    const Picture empty;
    EXPECT_TRUE(empty.Empty());
    Bitmap surface = Below();
    empty.Draw(surface, 0, 0);
    EXPECT_TRUE(PixelsMatch(surface, Below()));
    EXPECT_TRUE(surface.Dirty().Empty());
}

}  // namespace
