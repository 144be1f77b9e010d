#pragma once
// Templates and masks that come from settings, language files or style files end up as printf
// (or boost.format) conversions. A width or precision in them is honoured in full by the
// formatter even when the result is cut to a small buffer afterwards, so "%.999999999d" in one
// settings file would make every screen that shows the value allocate gigabytes and stall.
// Every such text passes through here before it is used: widths and precisions above what any
// legitimate display format needs are clamped, and the clamp is logged once per call.

#include <string>

namespace Util {

// Larger than any column or number text the displays hold; an IEEE double has 17 significant
// digits, so a longer precision only adds noise.
constexpr int kMaxFormatWidth = 64;
constexpr int kMaxFormatPrecision = 17;

// Clamps the width and precision of every conversion of a printf-style format ("%-08.3lf",
// positional "%2$8d", boost's "%|1$10.4f|"); "%%" and everything that is not a digit run of a
// width or precision is kept byte for byte. Returns true when something was clamped; `what`
// names the text's source in the log line ("coordinate template", ...).
bool BoundFormatText(std::wstring& format, const char* what);
bool BoundFormatText(std::string& format, const char* what);

// Copies with the bounds applied.
std::wstring BoundedFormatText(const std::wstring& format, const char* what);
std::string BoundedFormatText(const std::string& format, const char* what);

}  // namespace Util
