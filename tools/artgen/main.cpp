// artgen: draws countup's 44 library pictures, its two sound cues and its icon,
// and writes them where the build embeds and installs them.
//
//   artgen --pictures DIR --sound DIR --icon DIR [--preview DIR]
//
// Everything it writes depends only on this program and the font files it reads,
// so two runs write the same bytes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assets/cue_files.h"
#include "bmp_writer.h"
#include "catalogue.h"
#include "counters.h"
#include "digit_strip.h"
#include "exercise_art.h"
#include "feedback_art.h"
#include "font_files.h"
#include "icon.h"
#include "jpeg_writer.h"
#include "menu_art.h"
#include "mode_marks.h"
#include "preview.h"
#include "rewards.h"
#include "sounds.h"
#include "wav_writer.h"

namespace artgen {
namespace {

struct Options {
    std::string pictures;
    std::string sound;
    std::string icon;
    std::string preview;  // empty: no previews
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--pictures")
            o.pictures = value;
        else if (key == "--sound")
            o.sound = value;
        else if (key == "--icon")
            o.icon = value;
        else if (key == "--preview")
            o.preview = value;
        else
            throw std::runtime_error("unknown option " + key);
    }
    if (argc % 2 == 0 || o.pictures.empty() || o.sound.empty() || o.icon.empty()) {
        throw std::runtime_error("usage: artgen --pictures DIR --sound DIR --icon DIR [--preview DIR]");
    }
    return o;
}

PictureSet DrawAllPictures(const ArtContext& ctx) {
    PictureSet set;
    AddModeMarks(set);
    set["Imageplus"] = MakeCaption(ctx, Operation::kAddition);
    set["Imageminus"] = MakeCaption(ctx, Operation::kSubtraction);
    AddMenuBackground(ctx, set);
    AddExercisePictures(ctx, set);
    set["Img_cfr"] = MakeDigitStrip(ctx.lettering);
    AddCounterSheets(ctx, set);
    AddFeedbackPictures(ctx, set);
    AddRewards(ctx, set);
    return set;
}

// Writes every picture in its catalogue form and returns them as the program will
// decode them (JPEGs read back), for the previews; adds the bytes written to `total`.
PictureSet WritePictures(const PictureSet& drawn, const std::string& dir, std::uintmax_t& total) {
    if (drawn.size() != kCatalogue.size()) throw std::runtime_error("the drawn pictures are not the catalogue");
    PictureSet stored;
    for (const CatalogueEntry& e : kCatalogue) {
        const auto it = drawn.find(e.name);
        if (it == drawn.end()) throw std::runtime_error(std::string("nothing drew ") + e.name);
        const Raster& r = it->second;
        if (r.Width() != e.width || r.Height() != e.height) {
            throw std::runtime_error(std::string(e.name) + " has the wrong size");
        }
        const std::string path = dir + "/" + FileNameOf(e);
        switch (e.storage) {
            case Storage::kBmp1: WriteBmp(path, r, BmpDepth::kOneBit); break;
            case Storage::kBmp4: WriteBmp(path, r, BmpDepth::kFourBit); break;
            case Storage::kBmp24: WriteBmp(path, r, BmpDepth::kTrueColor); break;
            case Storage::kJpegBaseline: WriteJpeg(path, r, JpegMode::kBaseline); break;
            case Storage::kJpegProgressive: WriteJpeg(path, r, JpegMode::kProgressive); break;
        }
        const bool jpeg = e.storage == Storage::kJpegBaseline || e.storage == Storage::kJpegProgressive;
        stored[e.name] = jpeg ? ReadJpeg(path) : r;
        total += std::filesystem::file_size(path);
    }
    return stored;
}

int Run(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const Options options = ParseOptions(argc, argv);
    for (const std::string& d : {options.pictures, options.sound, options.icon, options.preview}) {
        if (!d.empty()) std::filesystem::create_directories(d);
    }
    EmojiFont emoji(kEmojiFontPath);
    OutlineFont lettering(kLetteringFontPath);
    const ArtContext ctx{emoji, lettering};

    std::uintmax_t pictureBytes = 0;
    const PictureSet stored = WritePictures(DrawAllPictures(ctx), options.pictures, pictureBytes);
    WriteWav(options.sound + "/" + kRightCueFile, MakeRightCue());
    WriteWav(options.sound + "/" + kWrongCueFile, MakeWrongCue());
    WriteIcons(ctx, options.icon, options.icon + "/countup-icon.bmp");
    if (!options.preview.empty()) WritePreviews(ctx, stored, options.preview);

    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("artgen: %zu pictures (%ju bytes), 2 sounds, %zu icons in %lld ms\n", kCatalogue.size(), pictureBytes,
                kIconSizes.size() + 1, static_cast<long long>(ms.count()));
    return 0;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    try {
        return artgen::Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
