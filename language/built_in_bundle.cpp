// The desktop programs carry every language's catalogue and word pack; only
// the chosen one's bytes are ever read.
#include <algorithm>
#include <string>

#include "language/language_bundle.h"
#include "platform/embedded.h"
#include "platform/error.h"

// The embedded files, each table searched by file name up to its count.
extern const platform::EmbeddedFile kCatalogueFiles[];
extern const std::size_t kCatalogueFilesCount;
extern const platform::EmbeddedFile kWordPackFiles[];
extern const std::size_t kWordPackFilesCount;

LanguageBundle BuiltInBundle(std::string_view code) {
    const auto languages = AvailableLanguages();
    // English, or a code that is not among the available languages, gets a default bundle, whose
    // code is English.
    if (code == kEnglish || std::find(languages.begin(), languages.end(), code) == languages.end()) return {};
    const std::string name(code);
    LanguageBundle bundle;
    bundle.code = name;
    // Each failure is rethrown naming the file and the language, as in "the messages in de: …".
    try {
        bundle.messages =
            platform::Catalogue::FromMo(platform::FindEmbedded({kCatalogueFiles, kCatalogueFilesCount}, name + ".mo"));
    } catch (const platform::Error& e) {
        throw platform::Error("the messages in " + name + ": " + e.what());
    }
    try {
        bundle.picture_words =
            ReadWordPack(platform::FindEmbedded({kWordPackFiles, kWordPackFilesCount}, name + ".pack"));
    } catch (const platform::Error& e) {
        throw platform::Error("the pictures' words in " + name + ": " + e.what());
    }
    return bundle;
}
