// Whole-file writes that fail loudly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace artgen
