/*
 * Keeps the chosen picture language and its word patches in two file-level variables, which
 * PictureLanguage and ChosenWordPatches read back. UseLanguage finds the code's built-in pack and
 * hands it to UseLanguagePack, which parses it with ReadWordPack and replaces the patches.
 * AddLanguagePack appends another pack's patches to the language already taken, so it belongs
 * after UseLanguagePack.
 */
#include "assets/Language.h"

#include <array>
#include <string>
#include <vector>

#include "assets/word_pack.h"
#include "picture_languages.inc"
#include "platform/embedded.h"

namespace {

// "en" and the codes of po/LINGUAS, written by the build.
constexpr std::array<std::string_view, 1 + COUNTUP_LANGUAGE_COUNT> kPictureLanguages{"en", COUNTUP_LANGUAGE_CODES};

// Always a view into kPictureLanguages, never into the caller's string, so it stays valid after
// the caller's text is gone.
std::string_view chosen = kPictureLanguages[0];
std::vector<WordPatch> chosen_patches;

// The patches of `code`'s pack; a damaged pack is named by its language.
std::vector<WordPatch> PatchesOf(std::string_view code, std::span<const std::uint8_t> pack) {
    try {
        return ReadWordPack(pack);
    } catch (const platform::Error& e) {
        throw platform::Error("the pictures' words in " + std::string(code) + ": " + e.what());
    }
}

bool HasPictures(std::string_view code) {
    for (std::string_view known : kPictureLanguages)
        if (known == code) return true;
    return false;
}

}  // namespace

std::span<const std::string_view> PictureLanguages() { return kPictureLanguages; }

std::string_view PictureLanguage() { return chosen; }

std::span<const WordPatch> ChosenWordPatches() { return chosen_patches; }

bool UseLanguagePack(std::string_view code, std::span<const std::uint8_t> pack) {
    if (code == kPictureLanguages[0] || !HasPictures(code)) {
        chosen = kPictureLanguages[0];
        chosen_patches.clear();
        return code == kPictureLanguages[0];
    }
    // Parsed before chosen changes, so a damaged pack throws and leaves the earlier language and
    // patches as they were.
    chosen_patches = PatchesOf(code, pack);
    for (std::string_view known : kPictureLanguages)
        if (known == code) chosen = known;
    return true;
}

void AddLanguagePack(std::span<const std::uint8_t> pack) {
    if (chosen == kPictureLanguages[0]) return;
    const std::vector<WordPatch> more = PatchesOf(chosen, pack);
    chosen_patches.insert(chosen_patches.end(), more.begin(), more.end());
}

bool UseLanguage(std::string_view code) {
    if (!HasPictures(code) || code == kPictureLanguages[0]) return UseLanguagePack(code, {});
    // "de", for example, is looked for as the built-in file "de.pack".
    const std::string file = std::string(code) + ".pack";
    for (const platform::EmbeddedFile& pack : BuiltInWordPacks())
        if (pack.name == file) return UseLanguagePack(code, pack.Bytes());
    // Listed but not carried: a build whose packs are files of their own.
    UseLanguagePack(kPictureLanguages[0], {});
    return false;
}
