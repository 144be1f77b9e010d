#pragma once
// The text of a property table: one line per property ("indent name : value"), a multi-line value
// starting on its own line with its lines one indent deeper; lines joined by CR LF.

#include <string>

#include "AutoTests/Model/PropertyMap.h"

namespace AutoTests {

// Replaces every hit, searching on from where the replacement was put.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement);
std::string FormatPropertyValues(const PropertyMap& properties, const std::string& indent);

}  // namespace AutoTests
