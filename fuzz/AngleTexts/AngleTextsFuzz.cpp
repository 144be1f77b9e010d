// The angle and number texts, and a display template, of any value: every formatter gives a text
// of bounded length (no wrapped carry), and reading a typed angle never fails on the text. The
// digit counts are the callers' (each passes a constant of at most 3) and the template's numbers
// those of the program's rows: both are taken in full, so a larger one gives a text of that many
// digits by design. libFuzzer's -timeout and -rss_limit_mb (scripts/fuzz.sh) hold the "finishes
// at once, allocates little" part.

#include "../FuzzCheck.h"
#include "../TemplateText.h"

#include "Coordinates/AngleTexts.h"
#include "Coordinates/GeoAngle.h"
#include "Coordinates/NumberTexts.h"
#include "Utils/Text/TextConversion.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const int count = data[8] % 18;
  const std::wstring typed = Util::Utf8ToWide(std::string(reinterpret_cast<const char*>(data + 9), size - 9));
  const std::wstring text = TemplateText(typed);
  for (int kind : {0, 1, 2}) {
    const std::wstring shown = GeoAngle(value, kind, text).GetText();
    // One placeholder gives at most one conversion's buffer; literal text stands as it is.
    FUZZ_CHECK(shown.size() <= 128 * (text.size() + 1));
  }
  for (bool longForm : {false, true}) {
    FUZZ_CHECK(FormatLatitudeDms(value, longForm).size() < 64);
    FUZZ_CHECK(FormatLongitudeDms(value, longForm).size() < 64);
  }
  FUZZ_CHECK(FormatAngleDms(value, count).size() < 64);
  FUZZ_CHECK(FormatDmsColon(value).size() < 64);
  FUZZ_CHECK(FormatDmsColonWhole(value).size() < 64);
  FUZZ_CHECK(FormatDmsWhole(value).size() < 64);
  FUZZ_CHECK(FormatPackedDms(value).size() < 64);
  FUZZ_CHECK(DoubleToWString(value, count).size() < 400);
  ParseLatitudeText(typed);
  ParseLongitudeText(typed);
  return 0;
}
