// A browser page fetches only the chosen language's messages; the program
// itself carries none.
#include "app/message_catalogues.h"

std::span<const platform::EmbeddedFile> BuiltInCatalogues() { return {}; }
