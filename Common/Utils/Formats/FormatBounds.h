#pragma once
// Templates and masks that come from settings, language files or style files end up as printf
// (or boost.format) conversions. A width or precision in them is honoured in full by the
// formatter even when the result is cut to a small buffer afterwards, so "%.999999999d" in one
// settings file would make every screen that shows the value allocate gigabytes and stall.
// Every such text passes through here before it is used: widths and precisions above what any
// legitimate display format needs are clamped, silently.

#include <string>

namespace Util {

// The widest field and the most digits after the point a text may ask for: more than the longest
// legitimate display format needs (13 characters, 9 decimals), less than a screen line; an IEEE
// double has 17 significant digits, so a longer precision only adds noise.
constexpr int kMaxFormatWidth = 64;
constexpr int kMaxFormatPrecision = 17;

// One conversion "%" flags width ["." precision] conversion, made from the text between a
// template placeholder's "%" and its letter: leading flags "-+ #0", then the width digits, then
// "." and the precision digits. Anything else (a "*", a length modifier, a second "."), which
// would let a template read arguments that are not there, is dropped. A width or precision beyond
// its bound is clamped to it.
std::wstring BoundedPrintfConversion(const std::wstring& placeholderBody, wchar_t conversion);

// A count of decimals or digits asked for by a caller's setting, within 0..kMaxFormatPrecision.
int BoundedPrecision(int digits);

// Clamps the width and precision of every conversion of a printf-style format ("%-08.3lf",
// positional "%2$8d", boost's "%|1$10.4f|"); "%%" and everything that is not a digit run of a
// width or precision is kept byte for byte. Returns true when something was clamped; `what`
// names the text's source ("number format", ...).
bool BoundFormatText(std::wstring& format, const char* what);
bool BoundFormatText(std::string& format, const char* what);

// Copies with the bounds applied.
std::wstring BoundedFormatText(const std::wstring& format, const char* what);
std::string BoundedFormatText(const std::string& format, const char* what);

}  // namespace Util
