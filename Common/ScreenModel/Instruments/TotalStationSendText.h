#pragma once
// The text sent to a total station: one line per point of a layer, "name X Y Z code" ended by
// LF, the numbers in the layer's coordinate system (geodetic values in radians) with at most 17
// significant digits, blanks, CR and LF of the name and the code replaced by "_".

#include <cstddef>
#include <string>

namespace SCREEN_MODEL {

struct SendTextResult {
  bool ok = false;
  std::string text;
  std::size_t lines = 0;
  // Shapes without a coordinate or whose conversion failed; not sent.
  std::size_t skipped = 0;
};

// A field of the line: UTF-8, every blank, CR and LF replaced by an underscore.
std::string SendField(const std::wstring& text);
// 17 significant digits, general notation, "." as the decimal point.
std::string SendNumber(double value);
// The lines of the layer with that index of the current map; not ok, and empty, when the index
// names no layer or the shapes cannot be read.
SendTextResult BuildSendText(int layerIndex);

}  // namespace SCREEN_MODEL
