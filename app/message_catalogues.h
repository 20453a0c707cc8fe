// The program's messages in every language it has, compiled from po/ by the
// build. The desktop programs carry them all and read only the chosen one; a
// browser page fetches the chosen one's file.
#pragma once

#include <span>
#include <string_view>

#include "platform/catalogue.h"
#include "platform/embedded.h"

// The catalogues built into the program, one "<code>.mo" per language.
std::span<const platform::EmbeddedFile> BuiltInCatalogues();

// The messages in `code`; empty (English) for English and for a code the
// program carries no catalogue for.
platform::Catalogue MessageCatalogue(std::string_view code);
