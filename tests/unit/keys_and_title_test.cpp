#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/keys.h"

namespace {

using platform::KeyStroke;
using platform::SpecialKey;

TEST(TypedCharTest, OnlyCharacterKeysWithoutAltType) {
    const struct {
        KeyStroke stroke;
        std::optional<char> typed;
    } cases[] = {
        {{SpecialKey::None, '7', false}, '7'},
        {{SpecialKey::None, 'a', false}, 'a'},
        {{SpecialKey::None, 'Z', false}, 'Z'},
        {{SpecialKey::None, ' ', false}, ' '},
        {{SpecialKey::None, '+', false}, '+'},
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
    for (const auto& c : cases)
        EXPECT_EQ(platform::TypedChar(c.stroke), c.typed) << "key " << static_cast<int>(c.stroke.special) << " text "
                                                          << int{c.stroke.text} << " alt " << c.stroke.alt;
}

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
