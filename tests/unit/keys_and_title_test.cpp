/*
 * Checks four pure helpers against tables of inputs and expected outputs. The helpers turn a key
 * stroke into the character it types, map Ctrl with a Latin letter to its control code, encode a
 * code point as UTF-8, and derive a window title from a program's path. Each failing row prints
 * its inputs, so one run reports every wrong row rather than stopping at the first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/keys.h"

namespace {

using platform::KeyStroke;
using platform::SpecialKey;

// A character key without Alt types its own code point, whatever its script, and control codes
// such as 1 pass through too. Enter, Escape and Backspace type carriage return, escape and
// backspace. Every other special key, a zero text, and any stroke with Alt held type nothing.
TEST(TypedCharTest, OnlyCharacterKeysWithoutAltType) {
    const struct {
        KeyStroke stroke;
        std::optional<char32_t> typed;
    } cases[] = {
        {{SpecialKey::None, '7', false}, '7'},
        {{SpecialKey::None, 'a', false}, 'a'},
        {{SpecialKey::None, 'Z', false}, 'Z'},
        {{SpecialKey::None, ' ', false}, ' '},
        {{SpecialKey::None, '+', false}, '+'},
        // Other scripts and symbols past Latin-1 type as well.
        {{SpecialKey::None, U'ж', false}, U'ж'},
        {{SpecialKey::None, U'λ', false}, U'λ'},
        {{SpecialKey::None, U'ש', false}, U'ש'},
        {{SpecialKey::None, U'€', false}, U'€'},
        {{SpecialKey::None, U'é', false}, U'é'},
        {{SpecialKey::None, 1, false}, 1},  // Ctrl+A
        {{SpecialKey::None, U'ж', true}, std::nullopt},
        {{SpecialKey::Enter, 0, false}, '\r'},
        {{SpecialKey::Escape, 0, false}, '\x1b'},
        {{SpecialKey::Backspace, 0, false}, '\b'},
        {{SpecialKey::Tab, 0, false}, std::nullopt},
        {{SpecialKey::Arrow, 0, false}, std::nullopt},
        {{SpecialKey::Function, 0, false}, std::nullopt},
        {{SpecialKey::Modifier, 0, false}, std::nullopt},
        {{SpecialKey::Other, 0, false}, std::nullopt},
        {{SpecialKey::None, 0, false}, std::nullopt},
        {{SpecialKey::None, '7', true}, std::nullopt},
        {{SpecialKey::Enter, 0, true}, std::nullopt},
        {{SpecialKey::Escape, 0, true}, std::nullopt},
    };
    // The enum and the char32_t are cast so each failing row prints as numbers; C++20 deletes
    // streaming a char32_t.
    for (const auto& c : cases)
        EXPECT_EQ(platform::TypedChar(c.stroke), c.typed)
            << "key " << static_cast<int>(c.stroke.special) << " text " << static_cast<unsigned>(c.stroke.text)
            << " alt " << c.stroke.alt;
}

// Upper and lower case give the letter's place in the alphabet: 'a' is 1, 'm' is 13, 'z' is 26.
// Digits, punctuation next to the letters such as '@' and '[', and non-Latin letters give nothing.
TEST(TypedCharTest, CtrlWithALatinLetterTypesItsControlCharacter) {
    const struct {
        char32_t letter;
        std::optional<char32_t> control;
    } cases[] = {{U'a', 1},
                 {U'A', 1},
                 {U'z', 26},
                 {U'Z', 26},
                 {U'm', 13},
                 {U'0', std::nullopt},
                 {U'[', std::nullopt},
                 {U'ф', std::nullopt},
                 {U'@', std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::ControlCharOf(c.letter), c.control) << "letter " << static_cast<unsigned>(c.letter);
}

// One code point for each UTF-8 length, from one byte (U+0061) to four (U+1F600).
TEST(TypedCharTest, Utf8OfEncodesEveryLength) {
    EXPECT_EQ(platform::Utf8Of(U'a'), "a");
    EXPECT_EQ(platform::Utf8Of(U'é'), "\xC3\xA9");
    EXPECT_EQ(platform::Utf8Of(U'€'), "\xE2\x82\xAC");
    EXPECT_EQ(platform::Utf8Of(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

// The title is the last component after either '/' or '\\' and is cut at its first dot. Its first
// character is kept as written, whole even when it is a multi-byte one such as Ä, and the rest is
// lower-cased. For example, "COUNTUP.bin" becomes "Countup". A leading dot or a trailing separator
// leaves nothing.
TEST(TitleFromProgramPathTest, NameWithoutFolderCutAtFirstStopInLowerCase) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/opt/countup/COUNTUP.bin", "Countup"},
        {"/usr/games/countup", "countup"},
        {"C:\\Games\\CountUp.EXE", "Countup"},
        {"/home/ann/my.game.v2", "my"},
        {"relative/Abc.Def", "Abc"},
        {"NoFolder", "Nofolder"},
        {"/srv/x/ÄBC",
         "\xC3\x84"
         "bc"},
        {"/srv/x/.hidden", ""},
        {"/srv/x/", ""},
        {"", ""},
        {"/mixed\\Seps/Part.Two", "Part"},
        {"/opt/1ST-PLACE.bin", "1st-place"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::TitleFromProgramPath(c.path), c.title) << c.path;
}

}  // namespace
