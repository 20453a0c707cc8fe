// The page carries no catalogue of messages: it fetches the chosen language's
// (messages/<code>.mo beside it) and hands it over before the program starts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Makes `bytes`, the compiled catalogue of `code`, the program's only one.
void UseFetchedCatalogue(std::string_view code, std::vector<std::uint8_t> bytes);
