#pragma once
// The names of the lines or the points of one shapefile, in file order: the "NAME" attribute,
// or "Unnamed (u)" with u counting the unnamed ones from 1. A file that does not open, or holds
// other shapes, lists nothing.
#include <string>
#include <vector>

namespace HydroTaskEditing {

enum class ShapeKind { kLines, kPoints };

// `base`: the host path without extension.
std::vector<std::wstring> ShapefileEntityNames(const std::string& base, ShapeKind kind);

}  // namespace HydroTaskEditing
