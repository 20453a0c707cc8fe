// artgen: draws countup's 44 library pictures, its two sound cues and its icon,
// and writes them where the build embeds and installs them; with --languages,
// also a word pack for each language the list names (po/LINGUAS), its words
// taken from its compiled catalogue (DIR/<code>.mo).
//
//   artgen --pictures DIR --sound DIR --icon DIR [--preview DIR]
//          [--languages LINGUAS --messages DIR --words DIR [--languages-sheet PNG]]
//
// Everything it writes depends only on this program and the font files it reads,
// so two runs write the same bytes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/cue_files.h"
#include "bmp_writer.h"
#include "catalogue.h"
#include "counters.h"
#include "digit_strip.h"
#include "exercise_art.h"
#include "feedback_art.h"
#include "file_io.h"
#include "font_files.h"
#include "icon.h"
#include "jpeg_writer.h"
#include "language_faces.h"
#include "menu_art.h"
#include "mode_marks.h"
#include "preview.h"
#include "rewards.h"
#include "sounds.h"
#include "wav_writer.h"
#include "word_packs.h"
#include "words.h"

namespace artgen {
namespace {

struct Options {
    std::string pictures;
    std::string sound;
    std::string icon;
    std::string preview;    // empty: no previews
    std::string languages;  // empty: English only
    std::string messages;
    std::string words;
    std::string languagesSheet;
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
        else if (key == "--languages")
            o.languages = value;
        else if (key == "--messages")
            o.messages = value;
        else if (key == "--words")
            o.words = value;
        else if (key == "--languages-sheet")
            o.languagesSheet = value;
        else
            throw std::runtime_error("unknown option " + key);
    }
    if (argc % 2 == 0 || o.pictures.empty() || o.sound.empty() || o.icon.empty() ||
        o.languages.empty() != o.words.empty() || o.languages.empty() != o.messages.empty()) {
        throw std::runtime_error(
            "usage: artgen --pictures DIR --sound DIR --icon DIR [--preview DIR] [--languages LINGUAS --messages DIR "
            "--words DIR [--languages-sheet PNG]]");
    }
    return o;
}

// The pictures that carry words, then those that carry none; each picture is
// drawn on its own, so the order changes no pixel.
PictureSet DrawAllPictures(const ArtContext& ctx) {
    PictureSet set = DrawWordPictures(ctx);
    set["Img_cfr"] = MakeDigitStrip(ctx.lettering);
    AddCounterSheets(ctx, set);
    AddFeedbackPictures(ctx, set);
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

struct LanguageCount {
    std::size_t packs = 0;
    std::uintmax_t bytes = 0;
};

// One pack per language of the catalogues, and the sheet that shows them all.
LanguageCount WriteWordPacks(const ArtContext& englishCtx, const PictureSet& drawn, const PictureSet& stored,
                             const Options& options) {
    const ShapingFonts fonts(WordFontFiles());
    std::vector<LanguageSample> samples{SampleLanguage("en", stored)};
    LanguageCount count;
    for (const std::string& code : ReadLanguageList(options.languages)) {
        const std::unique_ptr<ShapedFace> face = FaceFor(fonts, code);
        const PictureWordSet words = CatalogueWords(code, options.messages + "/" + code + ".mo", *face);
        const ArtContext ctx{englishCtx.emoji, englishCtx.lettering, words};
        std::vector<WordPatchImage> patches;
        try {
            patches = MakeWordPatches(drawn, DrawWordPictures(ctx), code);
        } catch (const std::exception& e) {
            throw std::runtime_error(code + ".po: " + e.what());
        }
        const std::vector<std::uint8_t> pack = EncodeWordPack(patches);
        WriteFile(options.words + "/" + code + ".pack", pack);
        ++count.packs;
        count.bytes += pack.size();
        if (!options.languagesSheet.empty()) samples.push_back(SampleLanguage(code, ApplyWordPatches(stored, patches)));
    }
    if (!options.languagesSheet.empty()) WriteLanguageSheet(samples, options.languagesSheet);
    return count;
}

int Run(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const Options options = ParseOptions(argc, argv);
    for (const std::string& d : {options.pictures, options.sound, options.icon, options.preview, options.words}) {
        if (!d.empty()) std::filesystem::create_directories(d);
    }
    EmojiFont emoji(kEmojiFontPath);
    OutlineFont lettering(kLetteringFontPath);
    const PictureWordSet english = EnglishWords(lettering);
    const ArtContext ctx{emoji, lettering, english};

    std::uintmax_t pictureBytes = 0;
    const PictureSet drawn = DrawAllPictures(ctx);
    const PictureSet stored = WritePictures(drawn, options.pictures, pictureBytes);
    WriteWav(options.sound + "/" + kRightCueFile, MakeRightCue());
    WriteWav(options.sound + "/" + kWrongCueFile, MakeWrongCue());
    WriteIcons(ctx, options.icon, options.icon + "/countup-icon.bmp");
    if (!options.preview.empty()) WritePreviews(ctx, stored, options.preview);
    const LanguageCount languages =
        options.languages.empty() ? LanguageCount{} : WriteWordPacks(ctx, drawn, stored, options);

    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("artgen: %zu pictures (%ju bytes), %zu word packs (%ju bytes), 2 sounds, %zu icons in %lld ms\n",
                kCatalogue.size(), pictureBytes, languages.packs, languages.bytes, kIconSizes.size() + 1,
                static_cast<long long>(ms.count()));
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
