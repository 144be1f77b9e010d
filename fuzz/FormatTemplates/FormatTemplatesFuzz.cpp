// Display templates and number formats: whatever the template text, formatting an angle finishes
// at once and stays small, and a well-formed number conversion formats. libFuzzer's -timeout and
// -rss_limit_mb (see scripts/fuzz.sh) turn a slow or greedy input into a finding.

#include "../TemplateText.h"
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
      const GeoAngle angle(47.123456, GeoAngle::kLatitude, TemplateText(text));
      if (angle.GetText().size() > 4096) __builtin_trap();
      break;
    }
    case 1: {
      // One well-formed conversion: the input's flags, then a width and a precision of up to two
      // digits each (the most any of the program's formats holds), then "f". A width or precision
      // is taken as written, so a text of that size is what it asks for, and a malformed
      // conversion is no format any caller passes.
      std::wstring number = L"%";
      std::size_t i = 0;
      const auto digits = [&] {
        for (int n = 0; n < 2 && i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++n) number += text[i++];
      };
      while (i < text.size() && std::wstring(L"-+ #0").find(text[i]) != std::wstring::npos) number += text[i++];
      digits();
      if (i < text.size() && text[i] == L'.') {
        number += text[i++];
        digits();
      }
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
