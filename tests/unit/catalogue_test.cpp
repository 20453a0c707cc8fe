// Messages in another language: the compiled catalogue as msgfmt writes it, the
// fields filled into a translated pattern, and the fitting of a message to a
// plain message box.
#include "platform/catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/box_text.h"
#include "platform/embedded.h"
#include "platform/error.h"
#include "platform/message.h"

extern const platform::EmbeddedFile kCatalogueFixture[];
extern const std::size_t kCatalogueFixtureCount;

namespace {

using platform::Catalogue;
using platform::Message;

std::span<const std::uint8_t> FixtureBytes() { return kCatalogueFixture[0].Bytes(); }

TEST(Catalogue, TranslatesWhatMsgfmtCompiledAndLeavesTheRestEnglish) {
    const Catalogue german = Catalogue::FromMo(FixtureBytes());
    EXPECT_EQ(german.Translate("there is no such file"), "es gibt sie nicht");
    // A word with a context is another entry than the same word without one.
    EXPECT_EQ(german.Translate("Play"), "Abspielen");
    // Untranslated and fuzzy entries, and texts the catalogue never had.
    EXPECT_EQ(german.Translate("it is empty"), "it is empty");
    EXPECT_EQ(german.Translate("it holds no sound"), "it holds no sound");
    EXPECT_EQ(german.Translate("not in it"), "not in it");
    // The header is no translation of the empty text.
    EXPECT_EQ(german.Translate(""), "");
    EXPECT_EQ(Catalogue().Translate("there is no such file"), "there is no such file");
}

TEST(Catalogue, FindsAWordByItsContext) {
    const Catalogue german = Catalogue::FromMo(FixtureBytes());
    EXPECT_EQ(german.Find("menu", "Play"), "Spielen");
    EXPECT_EQ(german.Find("", "Play"), "Abspielen");
    EXPECT_EQ(german.Find("reward", "Play"), std::nullopt);
    // Untranslated and fuzzy entries are no translation here either.
    EXPECT_EQ(german.Find("", "it is empty"), std::nullopt);
    EXPECT_EQ(german.Find("", "it holds no sound"), std::nullopt);
}

TEST(Catalogue, RefusesBytesThatAreNoCatalogue) {
    const std::span<const std::uint8_t> good = FixtureBytes();
    std::vector<std::uint8_t> wrong_magic(good.begin(), good.end());
    wrong_magic[0] ^= 0xFF;
    std::vector<std::uint8_t> text_outside(good.begin(), good.end());
    // The first entry's offset, in the table whose place the header gives.
    const std::size_t table = text_outside[12] | (text_outside[13] << 8);
    text_outside[table + 4] = text_outside[table + 5] = text_outside[table + 6] = text_outside[table + 7] = 0xFF;
    std::vector<std::uint8_t> too_many(good.begin(), good.end());
    too_many[8] = too_many[9] = too_many[10] = 0xFF;
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"cut inside the tables", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
        {"another magic number", wrong_magic},
        {"a text beyond the end", text_outside},
        {"more entries than bytes", too_many},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Catalogue::FromMo(c.bytes), platform::Error) << c.what;
    }
}

TEST(Message, FillsItsFieldsIntoTheTranslatedPattern) {
    const Catalogue german = Catalogue::FromMo(FixtureBytes());
    const Message message{"The sound file {file} cannot be played: {reason}.",
                          {{"file", "/a/{reason}.wav"}, {"reason", "there is no such file", true}}};
    // A field's value is never read as a pattern, even with braces in it.
    EXPECT_EQ(message.In(german), "Die Tondatei /a/{reason}.wav lässt sich nicht abspielen: es gibt sie nicht.");
    EXPECT_EQ(message.InEnglish(), "The sound file /a/{reason}.wav cannot be played: there is no such file.");
    // Braces that name no field, or are never closed, are text.
    EXPECT_EQ((Message{"{x} and {file", {{"file", "f"}}}.InEnglish()), "{x} and {file");
    // An error carries the English text for logs and the message for the box.
    const platform::Error error(message);
    EXPECT_STREQ(error.what(), message.InEnglish().c_str());
    ASSERT_TRUE(error.ForPeople().has_value());
    EXPECT_EQ(error.ForPeople()->In(german), message.In(german));
}

TEST(BoxText, KnowsTheScriptsAPlainBoxDraws) {
    const struct {
        const char* text;
        bool simple;
    } cases[] = {
        {"The sound file is missing.", true},
        {"Die Tondatei „0.wav“ fehlt – bitte zurücklegen.", true},
        {"Plik dźwiękowy jest uszkodzony; ş ğ ı ř ő", true},
        {"Ο ήχος λείπει.", true},
        {"Звуковой файл не найден.", true},
        {"Tệp âm thanh bị thiếu.", true},
        {"الملف الصوتي مفقود", false},
        {"קובץ הקול חסר", false},
        {"ध्वनि फ़ाइल नहीं मिली", false},
        {"音声ファイルがありません。", false},
        {"声音文件不见了", false},
        {"소리 파일이 없습니다", false},
        {"C:\\countup\\sound\\0.wav 😀", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SimpleScriptsOnly(c.text), c.simple) << c.text;
    }
}

TEST(BoxText, WrapsBetweenWordsWithinTheColumns) {
    const struct {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    } cases[] = {
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two three", 13, "one two three"},
        // Letters outside ASCII count once, whatever their bytes.
        {"äöü äöü äöü", 7, "äöü äöü\näöü"},
        {"Звук есть тут", 9, "Звук есть\nтут"},
        // Paragraphs stay apart; spaces at a break go.
        {"first line\n\nsecond  line", 6, "first\nline\n\nsecond\nline"},
        // A path longer than a line is cut where the line ends.
        {"see /usr/lib/countup/sound/0.wav now", 12, "see\n/usr/lib/cou\nntup/sound/0\n.wav now"},
        {"", 10, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WrapText(c.text, c.columns), c.wrapped) << c.text;
    }
}

TEST(Message, KeepsAPathWholeInARightToLeftSentence) {
    // Without an isolate the bidirectional rules would show "/tmp/a.wav" in an
    // Arabic or Hebrew sentence as "tmp/a.wav/"; a translated field is already
    // in the sentence's own language and needs none.
    const struct {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"ملف الصوت {file} مفقود: {reason}.", "ملف الصوت \u2068/tmp/Загрузки/1.wav\u2069 مفقود: it is empty."},
        {"קובץ הצליל {file} חסר: {reason}.", "קובץ הצליל \u2068/tmp/Загрузки/1.wav\u2069 חסר: it is empty."},
        {"The sound file {file} is missing: {reason}.", "The sound file /tmp/Загрузки/1.wav is missing: it is empty."},
        {"音のファイル {file} がありません：{reason}。",
         "音のファイル /tmp/Загрузки/1.wav がありません：it is empty。"},
    };
    for (const auto& c : cases) {
        const Message message{c.pattern, {{"file", "/tmp/Загрузки/1.wav"}, {"reason", "it is empty", true}}};
        EXPECT_EQ(message.InEnglish(), c.filled) << c.pattern;
    }
}

TEST(Message, PathsUseTheSystemsSeparator) {
#ifdef _WIN32
    EXPECT_EQ(platform::SystemPath("C:/Program Files/countup/sound/0.wav"), "C:\\Program Files\\countup\\sound\\0.wav");
#else
    EXPECT_EQ(platform::SystemPath("/usr/lib/countup/sound/0.wav"), "/usr/lib/countup/sound/0.wav");
#endif
}

}  // namespace
