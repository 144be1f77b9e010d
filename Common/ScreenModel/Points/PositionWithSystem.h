#pragma once
// A position as the point, position and base-station models exchange it: three coordinates in the
// axis order of their coordinate system and that system's id in the map database's uuid order.
// Its stored text form is the braced id and the three numbers, separated by ";".

#include <limits>
#include <string>

#include <boost/uuid/uuid.hpp>

namespace SCREEN_MODEL {

struct PositionWithSystem {
  double first = std::numeric_limits<double>::quiet_NaN();
  double second = std::numeric_limits<double>::quiet_NaN();
  double third = std::numeric_limits<double>::quiet_NaN();
  boost::uuids::uuid system{};

  bool HasNaN() const;
};

// A position typed in on the enter-position screen, as its apply handlers take it.
using EnteredPosition = PositionWithSystem;

// Numbers with 17 significant digits, so a stored position reads back to the same doubles.
std::wstring PositionWithSystemToText(const PositionWithSystem& position);
// Presets the coordinates to NaN. Fields are split at ";" and empty fields are dropped; the read
// succeeds only with an id field and three fields that are each wholly a number (also "nan").
bool PositionWithSystemFromText(const std::wstring& text, PositionWithSystem& position);

}  // namespace SCREEN_MODEL
