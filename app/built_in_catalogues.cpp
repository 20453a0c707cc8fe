/*
 * Gives the build's table of compiled catalogues to callers as one span.
 */
#include "app/message_catalogues.h"

extern const platform::EmbeddedFile kCatalogueFiles[];
extern const std::size_t kCatalogueFilesCount;

std::span<const platform::EmbeddedFile> BuiltInCatalogues() { return {kCatalogueFiles, kCatalogueFilesCount}; }
