/*
 * Turns positions and lengths into display text: a number form or angle template is picked from
 * the arguments and settings, then the value is written through it. Plain numbers go through
 * AppendNumber, which pads by hand and chooses among three ways to make the digits; angles are
 * converted to degrees and handed to GeoAngle. The line formatter adds a stage of its own, filling
 * the unit label into a template before the values. The overloads without a settings argument
 * fetch the installed reader for one call and forward.
 */
#include "Coordinates/CoordinateFormats.h"

#include "Coordinates/FormatWString.h"
#include "Coordinates/GeoAngle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kUsFeetPerMetre = 3.2808333333333355;
constexpr double kFeetPerMetre = 3.280839895013123;

// One row per coordinate-format setting. The degree field is one digit wider for longitude, and
// the long columns carry more decimals.
struct AngleTemplates {
  const wchar_t* format;
  const wchar_t* latitudeShort;
  const wchar_t* latitudeLong;
  const wchar_t* longitudeShort;
  const wchar_t* longitudeLong;
};

// The first row is also the answer for a format text that matches none.
constexpr AngleTemplates kAngleTemplates[] = {
    {L"ANGLE_DMS", L"%02D\u00B0%02M\u2032%05.2s\u2033%H", L"%02D\u00B0%02M\u2032%08.5s\u2033%H",
     L"%03D\u00B0%02M\u2032%05.2s\u2033%H", L"%03D\u00B0%02M\u2032%08.5s\u2033%H"},
    {L"ANGLE_COMPACT_DMS", L"%02D%02M%05.2s\u2033%H", L"%02D%02M%08.5s\u2033%H", L"%03D%02M%05.2s\u2033%H",
     L"%03D%02M%08.5s\u2033%H"},
    {L"ANGLE_DEGREE", L"%09.6d\u00B0%H", L"%012.9d\u00B0%H", L"%010.6d\u00B0%H", L"%013.9d\u00B0%H"},
};

const AngleTemplates& TemplatesFor(const CS::IFormatSettingsReader& settings) {
  const std::wstring format = settings.CoordinateFormat();
  for (const auto& row : kAngleTemplates)
    if (format == row.format) return row;
  return kAngleTemplates[0];
}

enum SystemType { kEcef = 1, kGeodetic = 2, kGrid = 3, kLocal = 4 };

bool IsDisplayableType(int type) { return type >= kEcef && type <= kLocal; }

// Templates of one line; "%%ls" places take the values, the single "%ls" places the unit label.
const wchar_t* LineTemplate(int type, bool withHeight, bool withName) {
  // An earth-centred position gets three places whatever withHeight says, since Z is not a height
  // that could be dropped. The caller must choose its argument count by the same condition.
  if (type == kEcef || withHeight) {
    if (type == kGeodetic) return withName ? L"%%ls %%ls %%ls%ls  %%ls" : L"%%ls %%ls %%ls%ls";
    return withName ? L"%%ls%ls %%ls%ls %%ls%ls  %%ls" : L"%%ls%ls %%ls%ls %%ls%ls";
  }
  // Two angles need no label, so these texts use single places and skip the label pass, which
  // would print the label where the angles belong.
  if (type == kGeodetic) return withName ? L"%ls %ls  %ls" : L"%ls %ls";
  return withName ? L"%%ls%ls %%ls%ls  %%ls" : L"%%ls%ls %%ls%ls";
}

// Tells whether the label pass is still needed: with the label m it turns "%%ls%ls" into "%lsm",
// ready for the values.
bool HasDoubledPlaceholder(const std::wstring& format) { return format.find(L"%%ls") != std::wstring::npos; }

// A fixed-point number form: "%<width>.<precision>lf".
struct FixedForm {
  int width;
  int precision;
};

// LengthForm and CoordinateForm hold the same numbers as the texts of GetLengthFormat and
// GetCoordinateNumberFormat; change both together, or callers that format with those texts will
// differ from FormatLength.
constexpr FixedForm LengthForm(bool longForm) { return longForm ? FixedForm{8, 3} : FixedForm{7, 2}; }
constexpr FixedForm CoordinateForm(bool longForm) { return longForm ? FixedForm{13, 3} : FixedForm{12, 2}; }

// The map's fill makes a height text for every point it is given, a million on a large map, and
// the wide formatter with its checked buffer was a fifth of that fill: a finite value is written
// by the shortest exact fixed conversion instead, which rounds as printf does (to the nearest,
// ties of the exact binary value to even) and never reads the locale (the program keeps the C
// one, so printf's point is '.' too). Not-a-number and infinities keep printf's words.
// The digits of a value below 10^15 at a precision of at most 3, written backwards before `end`,
// without the sign; null where another way must write it. The value times 10^precision is exact
// in the x87 extended format (53 bits times at most 7 for 1000's odd part, 64 held), so its
// integer part and the rest tell the rounding exactly: to the nearest, a tie to the even
// neighbour, as printf rounds the exact binary value. The general conversion was most of the time
// a million-point map's height texts took.
char* ScaledDigits(double value, int precision, char* end, bool& negative) {
  // Without 64 mantissa bits the product could be rounded before the tie is judged, so such
  // platforms leave finite values to std::to_chars.
  if constexpr (std::numeric_limits<long double>::digits < 64) {
    return nullptr;
  } else {
    static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L, 1000.0L};
    // The negated comparison also turns away NaN. The bound keeps the scaled value at or below
    // about 10^18, which fits in 64 bits.
    if (precision < 0 || precision > 3 || !(std::fabs(value) < 1e15)) return nullptr;
    const long double scaled = std::fabs(static_cast<long double>(value)) * kScale[precision];
    auto whole = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(whole);
    // 0.125 at precision 2 scales to 12.5 and stays at the even 12, giving 0.12; 0.375 scales to
    // 37.5 and goes up to 38, giving 0.38.
    if (rest > 0.5L || (rest == 0.5L && (whole & 1u) != 0)) ++whole;
    // The sign bit is read rather than a comparison with zero, so negative zero keeps its minus as
    // it does with printf.
    negative = std::signbit(value);
    char* at = end;
    // Runs precision times whatever is left, so a whole of 5 at precision 2 yields 05 and not a
    // lone 5.
    for (int i = 0; i < precision; ++i, whole /= 10) *--at = static_cast<char>('0' + whole % 10);
    if (precision > 0) *--at = '.';
    // Runs at least once, so a value below 1 still has a 0 before the point.
    do {
      *--at = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    return at;
  }
}

// Appends to the caller's text, so a caller that writes many reuses one buffer (no block a text).
void AppendNumber(std::wstring& text, FixedForm form, double value) {
  if (!std::isfinite(value)) {
    text += FormatWString(L"%*.*lf", form.width, form.precision, value);
    return;
  }
  // The largest double has 309 digits before the point.
  char digits[352];
  const char* begin = digits;
  const char* end = digits + sizeof digits;
  bool negative = false;
  // The digits are built backwards from the end of the buffer; at most 19 of them and a point
  // leave room in front for the sign.
  if (char* scaled = ScaledDigits(value, form.precision, digits + sizeof digits - 1, negative)) {
    if (negative) *--scaled = '-';
    begin = scaled;
    end = digits + sizeof digits - 1;
  } else {
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, form.precision);
    if (written.ec != std::errc()) return;
    end = written.ptr;
  }
  const std::size_t length = static_cast<std::size_t>(end - begin);
  const std::size_t width = static_cast<std::size_t>(form.width);
  // The guard keeps the unsigned difference from wrapping, and a text longer than the width is
  // kept whole. With width 7, 3.14 gets three spaces and 12345678.90 gets none.
  const std::size_t pad = width > length ? width - length : 0;
  const std::size_t at = text.size();
  text.append(pad + length, L' ');
  std::copy(begin, end, text.begin() + static_cast<std::ptrdiff_t>(at + pad));
}

std::wstring FormatNumber(FixedForm form, double value) {
  std::wstring text;
  AppendNumber(text, form, value);
  return text;
}

}  // namespace

std::wstring GetLatitudeTemplate(const CS::IFormatSettingsReader& settings, bool longForm) {
  const auto& row = TemplatesFor(settings);
  return longForm ? row.latitudeLong : row.latitudeShort;
}

// The shared pointer from the getter lives until the end of the full expression, so the reader
// stays alive during the call even if another thread installs a new one. The other forwarding
// overloads rely on this too.
std::wstring GetLatitudeTemplate(bool longForm) {
  return GetLatitudeTemplate(*CS::GetFormatSettingsReader(), longForm);
}

std::wstring GetLongitudeTemplate(const CS::IFormatSettingsReader& settings, bool longForm) {
  const auto& row = TemplatesFor(settings);
  return longForm ? row.longitudeLong : row.longitudeShort;
}

std::wstring GetLongitudeTemplate(bool longForm) {
  return GetLongitudeTemplate(*CS::GetFormatSettingsReader(), longForm);
}

// An unknown unit falls back to metres with factor 1, and the language matters only for the metre
// label. Multiplied by the factor, 100 m becomes 328.083 for LENGTH_US_FEET and 328.084 for
// LENGTH_INT_FEET.
std::wstring GetLengthUnit(const CS::IFormatSettingsReader& settings, double* factor) {
  const std::wstring distance = settings.DistanceUnit();
  if (factor != nullptr) {
    *factor = 1.0;
    if (distance == L"LENGTH_US_FEET")
      *factor = kUsFeetPerMetre;
    else if (distance == L"LENGTH_INT_FEET")
      *factor = kFeetPerMetre;
  }
  if (distance == L"LENGTH_US_FEET") return L"ft";
  if (distance == L"LENGTH_INT_FEET") return L"ift";
  return settings.Language() == L"ru-RU" ? L"\u043C" : L"m";
}

std::wstring GetLengthUnit(double* factor) { return GetLengthUnit(*CS::GetFormatSettingsReader(), factor); }

std::wstring GetLengthFormat(bool longForm) { return longForm ? L"%8.3lf" : L"%7.2lf"; }

std::wstring GetCoordinateNumberFormat(bool longForm) { return longForm ? L"%13.3lf" : L"%12.2lf"; }

namespace {

// Passes a null factor because the value is written as given; only the label comes from the
// settings. An exception from the reader or from an allocation ends as the empty text.
std::wstring FormatWithLengthUnit(const CS::IFormatSettingsReader& settings, FixedForm form, double value,
                                  bool withUnit) {
  try {
    std::wstring text = FormatNumber(form, value);
    if (withUnit) text += GetLengthUnit(settings, nullptr);
    return text;
  } catch (...) {
    return std::wstring();
  }
}

}  // namespace

std::wstring FormatLength(const CS::IFormatSettingsReader& settings, double value, bool withUnit,
                          bool longForm) {
  return FormatWithLengthUnit(settings, LengthForm(longForm), value, withUnit);
}

void AppendLengthNumber(std::wstring& text, double value, bool longForm) {
  // Taken before the attempt, since the append may throw; shrinking back to this size needs no
  // allocation.
  const std::size_t before = text.size();
  try {
    AppendNumber(text, LengthForm(longForm), value);
  } catch (...) {
    text.resize(before);
  }
}

std::wstring FormatLength(double value, bool withUnit, bool longForm) {
  return FormatLength(*CS::GetFormatSettingsReader(), value, withUnit, longForm);
}

std::wstring FormatCoordinateLength(const CS::IFormatSettingsReader& settings, double value, bool withUnit,
                                    bool longForm) {
  return FormatWithLengthUnit(settings, CoordinateForm(longForm), value, withUnit);
}

std::wstring FormatCoordinateLength(double value, bool withUnit, bool longForm) {
  return FormatCoordinateLength(*CS::GetFormatSettingsReader(), value, withUnit, longForm);
}

std::wstring FormatLatitude(const CS::IFormatSettingsReader& settings, double latitudeRadians,
                            bool longForm) {
  try {
    GeoAngle angle(latitudeRadians * kDegreesPerRadian, GeoAngle::kLatitude,
                   GetLatitudeTemplate(settings, longForm));
    return angle.GetText();
  } catch (...) {
    return std::wstring();
  }
}

std::wstring FormatLatitude(double latitudeRadians, bool longForm) {
  return FormatLatitude(*CS::GetFormatSettingsReader(), latitudeRadians, longForm);
}

std::wstring FormatLongitude(const CS::IFormatSettingsReader& settings, double longitudeRadians,
                             bool longForm) {
  try {
    GeoAngle angle(longitudeRadians * kDegreesPerRadian, GeoAngle::kLongitude,
                   GetLongitudeTemplate(settings, longForm));
    return angle.GetText();
  } catch (...) {
    return std::wstring();
  }
}

std::wstring FormatLongitude(double longitudeRadians, bool longForm) {
  return FormatLongitude(*CS::GetFormatSettingsReader(), longitudeRadians, longForm);
}

bool FormatCoordinateText(const CS::IFormatSettingsReader& settings, double x, double y, double z,
                          std::wstring& text1, std::wstring& text2, std::wstring& text3, int type,
                          bool longForm) {
  try {
    double factor = 1.0;
    const std::wstring label = GetLengthUnit(settings, &factor);
    text1 = text2 = text3 = L"0";
    if (!IsDisplayableType(type)) return false;
    const FixedForm c = CoordinateForm(longForm);
    const FixedForm h = LengthForm(longForm);
    if (type == kGeodetic) {
      text1 = GeoAngle(x * kDegreesPerRadian, GeoAngle::kLatitude, GetLatitudeTemplate(settings, longForm))
                  .GetText();
      text2 = GeoAngle(y * kDegreesPerRadian, GeoAngle::kLongitude, GetLongitudeTemplate(settings, longForm))
                  .GetText();
    } else {
      text1 = FormatNumber(c, factor * x) + label;
      text2 = FormatNumber(c, factor * y) + label;
    }
    // An earth-centred Z can be as large as X and Y and takes the wide form, a height the narrower
    // one. In US feet a height of 100 m in the short form gives 328.08, padded to 7 characters,
    // then ft.
    text3 = FormatNumber(type == kEcef ? c : h, factor * z) + label;
    return true;
  } catch (...) {
    return false;
  }
}

bool FormatCoordinateText(double x, double y, double z, std::wstring& text1, std::wstring& text2,
                          std::wstring& text3, int type, bool longForm) {
  return FormatCoordinateText(*CS::GetFormatSettingsReader(), x, y, z, text1, text2, text3, type, longForm);
}

std::wstring FormatCoordinateLine(const CS::IFormatSettingsReader& settings, double x, double y, double z,
                                  const std::wstring& systemName, int type, bool withHeight, bool withName,
                                  bool longForm, unsigned maximum) {
  try {
    double factor = 1.0;
    const std::wstring label = GetLengthUnit(settings, &factor);
    // The type must be checked before the template is chosen, because LineTemplate gives a
    // template for an unknown type as well.
    if (!IsDisplayableType(type)) return L"Unknown Coordinate System Type";

    std::wstring lineFormat = LineTemplate(type, withHeight, withName);
    // Three labels are passed for every template, and the formatter ignores those without a place.
    // No label holds a percent sign, so only the value places remain for the second pass.
    if (HasDoubledPlaceholder(lineFormat))
      lineFormat = FormatWString(lineFormat.c_str(), label.c_str(), label.c_str(), label.c_str());

    const FixedForm c = CoordinateForm(longForm);
    const FixedForm h = LengthForm(longForm);
    std::wstring first = L"0", second = L"0", third = L"0";
    if (type == kGeodetic) {
      first = GeoAngle(x * kDegreesPerRadian, GeoAngle::kLatitude, GetLatitudeTemplate(settings, longForm))
                  .GetText();
      second = GeoAngle(y * kDegreesPerRadian, GeoAngle::kLongitude, GetLongitudeTemplate(settings, longForm))
                   .GetText();
    } else {
      first = FormatNumber(c, factor * x);
      second = FormatNumber(c, factor * y);
    }
    if (type == kEcef)
      third = FormatNumber(c, factor * z);
    else if (withHeight)
      third = FormatNumber(h, factor * z);

    std::wstring line;
    // Must mirror the condition in LineTemplate, so that the system name lands on the last place.
    // When withName is false the template lacks that place and the extra argument is ignored.
    if (type == kEcef || withHeight)
      line =
          FormatWString(lineFormat.c_str(), first.c_str(), second.c_str(), third.c_str(), systemName.c_str());
    else
      line = FormatWString(lineFormat.c_str(), first.c_str(), second.c_str(), systemName.c_str());
    if (line.size() > maximum) line.resize(maximum);
    return line;
  } catch (...) {
    return std::wstring();
  }
}

std::wstring FormatCoordinateLine(double x, double y, double z, const std::wstring& systemName, int type,
                                  bool withHeight, bool withName, bool longForm, unsigned maximum) {
  return FormatCoordinateLine(*CS::GetFormatSettingsReader(), x, y, z, systemName, type, withHeight, withName,
                              longForm, maximum);
}
