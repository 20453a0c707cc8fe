// The language of the words painted in the pictures ("Let's count!", "Play",
// the praise on the rewards). English is drawn into the pictures themselves;
// every other language is a word pack: for each picture with words, small
// patches laid over the English picture where it is decoded, the places and
// sizes of the pictures unchanged. Choosing the language is the caller's
// business (environment, system, command line); this only applies the choice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The codes that have pictures: "en" first, then one per catalogue in po/
// ("de", "pt_BR", "zh_CN", ...), as po/LINGUAS lists them.
std::span<const std::string_view> PictureLanguages();

// Makes the pictures show `code`'s words. Call it once, before the picture
// holders are created: pictures already loaded keep their words. A code without
// pictures leaves English; the result says whether `code` was taken. Throws
// platform::Error when the language's pack is damaged (a fault of the build).
bool UseLanguage(std::string_view code);

// The same with a pack the program does not carry (a browser page fetches only
// the chosen language's file, words/<code>.pack). The bytes must outlive every
// picture: keep them for the life of the program.
bool UseLanguagePack(std::string_view code, std::span<const std::uint8_t> pack);

// More patches of the language taken (a browser page fetches the words of the
// pictures the menu does not draw after its first frame,
// words/<code>.later.pack). Call it before any of those pictures is loaded; the
// bytes must outlive every picture, as above. Nothing to add to English. Throws
// platform::Error when the pack is damaged.
void AddLanguagePack(std::span<const std::uint8_t> pack);

// The code whose words the pictures show: "en" until a UseLanguage takes another.
std::string_view PictureLanguage();

// For the picture libraries: the chosen language's patches, in pack order.
struct WordPatch;
std::span<const WordPatch> ChosenWordPatches();
