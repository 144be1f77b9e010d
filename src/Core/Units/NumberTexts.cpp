#include "Core/Units/NumberTexts.h"

#include <cmath>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/LengthUnits.h"
#include "Core/DataFormats/DigitTexts.h"
#include "Core/DataFormats/NumberFormat.h"

const wchar_t* const kNotAvailableText = L"N/A";

void FormatAngleText(double degrees, std::wstring& text) {
  const std::wstring unit = Settings::GetValueTextById(kCoordinateUnitSettingId);
  const bool dms = unit == L"ANGLE_DMS";
  const bool compact = unit == L"ANGLE_COMPACT_DMS";
  const bool decimal = unit == L"ANGLE_DEGREE";
  text.clear();
  if (!dms && !compact && !decimal) return;
  std::wstring sign;
  DataFormats::FormatSigned(degrees, sign, true);
  if (decimal) {
    std::wstring integer;
    std::wstring fraction;
    if (!DataFormats::FormatFixed(std::fabs(degrees), integer, fraction, 3, 3, 9, 9)) {
      text = kNotAvailableText;
      return;
    }
    text = sign + integer + L"." + fraction + L"° ";
    return;
  }
  std::wstring d, m, s, f;
  if (!DataFormats::FormatDegrees(std::fabs(degrees), d, m, s, f)) {
    text = kNotAvailableText;
    return;
  }
  DataFormats::PadLeft(L'0', 3, d);
  DataFormats::PadLeft(L'0', 2, m);
  DataFormats::PadLeft(L'0', 2, s);
  DataFormats::PadRight(L'0', 5, f);
  if (dms)
    text = sign + d + L"° " + m + L"' " + s + L"." + f + L"\" ";
  else
    text = sign + d + m + s + L"." + f;
}

void FormatNumberText(double value, const std::wstring& descriptor, std::wstring& text) {
  DataFormats::NumberFormat format;
  format.FromString(descriptor);  // a descriptor it cannot read leaves the start values
  std::wstring sign;
  DataFormats::FormatSigned(value, sign, false);
  std::wstring integer;
  std::wstring fraction;
  if (!DataFormats::FormatFixed(value, integer, fraction, format.integerMinLength, format.integerMaxLength,
                                format.fractionMinLength, format.fractionMaxLength)) {
    text = kNotAvailableText;
    return;
  }
  text = sign + integer + L"." + fraction;
}

void FormatIntegerText(int value, const std::wstring& descriptor, std::wstring& text) {
  DataFormats::NumberFormat format;
  format.FromString(descriptor);
  std::wstring sign;
  DataFormats::FormatSignedInt(value, sign, false);
  std::wstring digits;
  if (!DataFormats::FormatZeroPadded(value, digits, format.integerMinLength, format.integerMaxLength)) {
    text = kNotAvailableText;
    return;
  }
  text = sign + digits;
}
