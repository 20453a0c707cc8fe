#include "word_packs.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue.h"
#include "exercise_art.h"
#include "jpeg_writer.h"
#include "language/word_pack.h"
#include "menu_art.h"
#include "mode_marks.h"
#include "platform/error.h"
#include "rewards.h"
#include "word_places.h"

namespace artgen {
namespace {

// A patch whose edges lie on the picture's own 16-pixel blocks is cut into the
// same blocks as the picture around it, so the seam shows no step in the
// compression's rounding; where a place is narrower, its own edge is the seam.
constexpr int kBlock = 16;

// Lower than the pictures' own: a patch is mostly a word's sharp outline on a busy
// ground, which costs the most bytes, and at this quality neither the seam nor the
// letters' edges show at twice the size, while a language costs about 40 % less.
constexpr int kPatchQuality = 80;

Box AlignedToBlocks(const Box& b, int width, int height) {
    const int left = b.x / kBlock * kBlock;
    const int top = b.y / kBlock * kBlock;
    const int right = std::min(width, (b.Right() + kBlock - 1) / kBlock * kBlock);
    const int bottom = std::min(height, (b.Bottom() + kBlock - 1) / kBlock * kBlock);
    return {left, top, right - left, bottom - top};
}

Box Intersection(const Box& a, const Box& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.Right(), b.Right()) - left, std::min(a.Bottom(), b.Bottom()) - top};
}

bool Inside(const Box& b, int x, int y) { return x >= b.x && y >= b.y && x < b.Right() && y < b.Bottom(); }

// The smallest box around every pixel that differs within `in`; empty when none does.
Box Changed(const Raster& a, const Raster& b, const Box& in) {
    int left = in.Right(), top = in.Bottom(), right = in.x, bottom = in.y;
    for (int y = in.y; y < in.Bottom(); ++y) {
        for (int x = in.x; x < in.Right(); ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{};
}

}  // namespace

PictureSet DrawWordPictures(const ArtContext& ctx) {
    PictureSet set;
    AddModeMarks(set);
    set["Imageplus"] = MakeCaption(ctx, Operation::kAddition);
    set["Imageminus"] = MakeCaption(ctx, Operation::kSubtraction);
    AddMenuBackground(ctx, set);
    AddExercisePictures(ctx, set);
    AddRewards(ctx, set);
    return set;
}

std::vector<WordPatchImage> MakeWordPatches(const PictureSet& english, const PictureSet& language,
                                            const std::string& code) {
    const std::vector<WordPlace> places = WordPlaces();
    std::vector<WordPatchImage> patches;
    for (const CatalogueEntry& e : kCatalogue) {
        std::vector<Box> reaches;
        for (const WordPlace& p : places)
            if (p.picture == e.name) reaches.push_back(p.reach);
        if (reaches.empty()) continue;
        const Raster& before = english.at(e.name);
        const Raster& after = language.at(e.name);
        for (int y = 0; y < e.height; ++y) {
            for (int x = 0; x < e.width; ++x) {
                if (before.At(x, y) == after.At(x, y)) continue;
                if (std::none_of(reaches.begin(), reaches.end(), [&](const Box& b) { return Inside(b, x, y); })) {
                    throw std::runtime_error(code + ": a word of " + e.name + " reaches outside its place, at (" +
                                             std::to_string(x) + ", " + std::to_string(y) + ")");
                }
            }
        }
        for (const Box& reach : reaches) {
            // Only what the two words change: the English word's ink and the new
            // one's. A word drawn exactly as in English costs nothing.
            const Box changed = Changed(before, after, reach);
            if (changed.w == 0) continue;
            // Widened only within the word's place, which keeps clear of the buttons.
            const Box box = Intersection(AlignedToBlocks(changed, e.width, e.height), reach);
            patches.push_back(
                {e.name, box, EncodeJpeg(after.Crop(box.x, box.y, box.w, box.h), JpegMode::kBaseline, kPatchQuality)});
        }
    }
    return patches;
}

std::vector<std::uint8_t> EncodeWordPack(const std::vector<WordPatchImage>& patches,
                                         std::initializer_list<Part> parts) {
    std::vector<WordPatch> kept;
    for (const WordPatchImage& p : patches) {
        const auto entry = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                        [&](const CatalogueEntry& e) { return p.picture == e.name; });
        if (entry == kCatalogue.end()) throw std::runtime_error("a word patch of " + p.picture + ", not a picture");
        if (std::find(parts.begin(), parts.end(), entry->part) == parts.end()) continue;
        kept.push_back({p.picture, platform::Point{p.box.x, p.box.y}, p.jpeg});
    }
    try {
        return WriteWordPack(kept);
    } catch (const platform::Error& e) {
        throw std::runtime_error(e.what());
    }
}

PictureSet ApplyWordPatches(const PictureSet& decoded, const std::vector<WordPatchImage>& patches) {
    PictureSet out = decoded;
    for (const WordPatchImage& p : patches) out.at(p.picture).Paste(DecodeJpeg(p.jpeg), p.box.x, p.box.y);
    return out;
}

}  // namespace artgen
