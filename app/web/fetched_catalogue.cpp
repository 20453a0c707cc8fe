// A page fetches only the chosen language's messages; they are kept here for
// the program's life, as the desktop keeps its built-in ones.
#include "app/web/fetched_catalogue.h"

#include <string>
#include <utility>

#include "app/message_catalogues.h"

namespace {

struct Fetched {
    std::string name;
    std::vector<std::uint8_t> bytes;
    platform::EmbeddedFile file{};
};

Fetched& TheFetched() {
    static Fetched fetched;
    return fetched;
}

}  // namespace

void UseFetchedCatalogue(std::string_view code, std::vector<std::uint8_t> bytes) {
    Fetched& fetched = TheFetched();
    fetched.name = std::string(code) + ".mo";
    fetched.bytes = std::move(bytes);
    fetched.file = {fetched.name, fetched.bytes.data(), fetched.bytes.data() + fetched.bytes.size()};
}

std::span<const platform::EmbeddedFile> BuiltInCatalogues() {
    const Fetched& fetched = TheFetched();
    if (fetched.name.empty()) return {};
    return {&fetched.file, 1};
}
