/*
 * Finds a language's compiled messages by their file name among the built-in catalogues.
 */
#include "app/message_catalogues.h"

#include <string>

platform::Catalogue MessageCatalogue(std::string_view code) {
    const std::string name = std::string(code) + ".mo";
    for (const platform::EmbeddedFile& file : BuiltInCatalogues()) {
        if (file.name == name) return platform::Catalogue::FromMo(file.Bytes());
    }
    // When no file matches, the result is an empty catalogue.
    return {};
}
