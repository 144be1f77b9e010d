#pragma once
// Coordinate texts by the user's units: a position shown in WGS-84 when the current survey
// action's converter can express it there, else in its own system; typed texts read back into a
// position; and the split of a coordinate-system key.

#include <functional>
#include <string>
#include <vector>

#include "Coordinates/SystemKeyForms.h"

class CoordPoint;
namespace CS {
class ICWSConverter;
}

namespace Core {
// The converter of the current survey action; installed by the survey manager. Without one no
// position can be expressed in WGS-84.
void SetCoordinateConverterSource(std::function<CS::ICWSConverter*()> source);
}  // namespace Core

// Coordinate kinds of typed texts.
enum CoordinateTextKind { kLocalCoordinates = 0, kGeographicCoordinates = 1, kGridCoordinates = 2, kCartesianCoordinates = 3 };

// True when the texts show the position in WGS-84; longForm picks the long angle form.
bool FormatCoordinateTexts(const CoordPoint& coordinate, std::wstring& text1, std::wstring& text2, std::wstring& text3,
                           bool longForm);
// Kind 1: latitude, longitude and height (only the height in the length unit); kinds 0, 2, 3:
// three lengths in the unit. False, coordinate unchanged, for any other kind.
bool ParseCoordinateTexts(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3, int kind,
                          int lengthUnit, CoordPoint& coordinate);
// Geographic texts in the current length unit, then the system's keys.
bool ParseCoordinate(const std::wstring& text1, const std::wstring& text2, const std::wstring& text3,
                     const CS::KeyPair& systemKeys, CoordPoint& coordinate);

struct SystemKeyRecord {
  int kind = 0;
  std::vector<std::wstring> texts;
};
// Kind 1 and the texts before and after the first "$" (the whole key twice without one).
void SplitSystemKey(const std::wstring& key, SystemKeyRecord& record);
