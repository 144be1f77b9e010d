#pragma once
// Bounds for every template, mask or number format that comes from a file (settings, language or
// style files) and becomes a printf conversion. printf produces all of a width or precision it is
// given, even into a small buffer, so one "%.999999999d" in a settings file would make every
// screen that shows the value allocate gigabytes and stall. Every such conversion is built here.

#include <string>

namespace Util {

// The widest field and the most digits after the point a template may ask for: more than the
// longest legitimate display format needs (13 characters, 9 decimals), less than a screen line.
constexpr int kMaxPrintfWidth = 64;
constexpr int kMaxPrintfPrecision = 17;

// The conversion "%" flags width ["." precision] conversion made from the text between a
// placeholder's "%" and its letter: leading flags "-+ #0", then the width digits, then "." and the
// precision digits. Anything else (a "*", a length modifier, a second "."), which would let a
// template read arguments that are not there, is dropped. A width or precision beyond its bound
// is clamped to it, with one log line for each template text the first time it is clamped.
std::wstring BoundedPrintfConversion(const std::wstring& placeholderBody, wchar_t conversion);

// A count of decimals or digits asked for by a caller's setting, within 0..kMaxPrintfPrecision.
int BoundedPrecision(int digits);

}  // namespace Util
