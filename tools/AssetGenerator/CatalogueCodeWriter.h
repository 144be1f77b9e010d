#pragma once
// The code generated from the image catalogue: the program's tables (id -> relative path,
// id -> style name) and the value list the styles library builds its image enumeration from.

#include <string>
#include <vector>

#include "ImageCatalogueTable.h"

namespace AssetGen {

// "ImageCatalogueData.h" and "ImageCatalogueData.cpp": kImageCount and two arrays indexed by id
// (index 0 and unnamed pictures hold nullptr in the name array).
std::string CatalogueDataHeader(const std::vector<CatalogueEntry>& entries);
std::string CatalogueDataSource(const std::vector<CatalogueEntry>& entries);

// "ImageResourceValues.inc": one YQ_IMAGE_RESOURCE(name, id) line per named picture, in id order.
std::string ImageResourceValues(const std::vector<CatalogueEntry>& entries);

// A C++ string literal of `text`.
std::string CppLiteral(const std::string& text);

}  // namespace AssetGen
