#pragma once
// The device's own antenna as the settings catalogue gives its defaults: name, radius and
// measure-point height, and per band L1, L2, L5 the offset and the variations by elevation.

#include <array>
#include <istream>
#include <string>

namespace AntennaDbBuilder {

struct InternalAntenna {
  std::string name;
  double radius = 0;
  double measurePointHeight = 0;
  struct Band {
    std::array<double, 3> offset{};       // north, east, up (mm)
    std::array<double, 19> variations{};  // elevation 90, 85, ..., 0 (mm); 0 where none is given
  };
  std::array<Band, 3> bands;  // L1, L2, L5
};

// Reads the "Stng/Antenna/internal/..." rows of the catalogue table (tab-separated: id, kind,
// type, default, ...). False when the name, radius or height row is missing or a value is not a
// number.
bool ReadInternalAntenna(std::istream& catalogue, InternalAntenna& out, std::string& error);

}  // namespace AntennaDbBuilder
