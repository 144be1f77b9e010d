// Display templates and number formats from settings, language and style files: whatever the text,
// formatting an angle or a number finishes at once and stays small. libFuzzer's -timeout and
// -rss_limit_mb (see scripts/fuzz.sh) turn a slow or greedy input into a finding.

#include "Coordinates/FormatWString.h"
#include "Coordinates/GeoAngle.h"
#include "Utils/Formats/FormatBounds.h"
#include "Utils/Formats/FormattedStringBuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 256) return 0;
  // Only the placeholder grammar matters; a conversion letter set that reads varargs ("%s", "%n")
  // is not a template any caller passes to the printf family, so the number formatter sees only
  // the numeric conversions the display formats use.
  std::wstring text;
  for (std::size_t i = 1; i < size; ++i) text += static_cast<wchar_t>(data[i]);
  switch (data[0] % 3) {
    case 0: {
      const GeoAngle angle(47.123456, GeoAngle::kLatitude, text);
      if (angle.GetText().size() > 4096) __builtin_trap();
      break;
    }
    case 1: {
      // One conversion only: the flags, width and precision of the input, then "f".
      std::wstring number = L"%";
      for (wchar_t c : text)
        if (c == L'.' || c == L'-' || c == L'+' || c == L' ' || c == L'#' || (c >= L'0' && c <= L'9')) number += c;
      number += L"f";
      (void)FormatWString(number.c_str(), 1.5);
      break;
    }
    default: {
      std::wstring bounded = Util::BoundedFormatText(text, "fuzz");
      if (bounded.size() > text.size() + 64) __builtin_trap();
      break;
    }
  }
  return 0;
}
