/*
 * Writes angles as fixed degree-minute-second texts and reads typed latitudes and longitudes back.
 * The formatters split the angle into parts, carry full seconds and minutes where the layout calls
 * for it, and join padded pieces. Fractional seconds go through streams with the classic locale,
 * so the decimal mark is a point whatever the global C++ locale. Reading stops at the first
 * mismatch, so a half-typed text still yields the parts it has.
 */
#include "Coordinates/AngleTexts.h"

#include "Coordinates/AngleUnits.h"
#include "Coordinates/IntegerPart.h"
#include "Coordinates/NumberTexts.h"

#include <cmath>
#include <cwchar>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

constexpr wchar_t kDegree = L'\u00B0';

struct Dms {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
};

// 10.2525 gives 10, 15 and about 9. The seconds are an unrounded remainder, so binary error can
// leave 59.9999999 where a full minute is meant; SplitWithCarry clears that up.
Dms Split(double x) {
  Dms p;
  p.degrees = CS::IntegerPart(x);
  p.minutes = CS::IntegerPart((x - p.degrees) * 60);
  p.seconds = ((x - p.degrees) - p.minutes / 60.0) * 3600;
  return p;
}

Dms SplitWithCarry(double x) {
  Dms p = Split(x);
  CarryDmsSeconds(p.degrees, p.minutes, p.seconds, 0);
  return p;
}

std::wostringstream ClassicStream() {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

std::wstring Fixed(double value, int decimals) {
  auto out = ClassicStream();
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

std::wstring General(double value, int digits) {
  auto out = ClassicStream();
  out << std::setprecision(digits) << value;
  return out.str();
}

// The width is a minimum, so 123 in width 2 stays whole. The fill goes before a minus sign.
std::wstring Padded(long long value, int width, wchar_t fill) {
  auto out = ClassicStream();
  out << std::setw(width) << std::setfill(fill) << value;
  return out.str();
}

std::wstring Padded(const std::wstring& text, int width, wchar_t fill) {
  // The early return also keeps the unsigned subtraction below from wrapping round. FormatAngleDms
  // can pass a width of zero or less.
  if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
  return std::wstring(width - text.size(), fill) + text;
}

// A sequential reader over the text in the manner of a scanf format: each step either matches
// or stops the reading, and the fields not reached keep their defaults.
class DmsReader {
 public:
  explicit DmsReader(const std::wstring& text) : text_(text) {}

  bool Literal(wchar_t c) {
    // ok_ stays false after the first failure, so later steps can't pick up again in the middle of
    // the text.
    if (!ok_ || pos_ >= text_.size() || text_[pos_] != c) return ok_ = false;
    ++pos_;
    return true;
  }
  bool Int(int& out) {
    if (!ok_) return false;
    int value = 0;
    int used = 0;
    // %n reports the characters consumed but isn't counted in the result, so success is 1. The
    // output is written only after that test, which preserves the caller's default.
    if (std::swscanf(text_.c_str() + pos_, L"%d%n", &value, &used) != 1) return ok_ = false;
    out = value;
    pos_ += static_cast<size_t>(used);
    return true;
  }
  bool Real(double& out) {
    if (!ok_) return false;
    const wchar_t* start = text_.c_str() + pos_;
    wchar_t* end = nullptr;
    const double value = std::wcstod(start, &end);
    if (end == start) return ok_ = false;
    out = value;
    pos_ += end - start;
    return true;
  }
  bool Char(wchar_t& out) {
    if (!ok_ || pos_ >= text_.size()) return ok_ = false;
    out = text_[pos_++];
    return true;
  }

 private:
  // Only a reference: the text must outlive the reader.
  const std::wstring& text_;
  size_t pos_ = 0;
  bool ok_ = true;
};

double ParseHemisphereText(std::wstring text, wchar_t positive, wchar_t negative) {
  text = RemoveWhiteSpace(std::move(text));
  if (text.empty()) return 0;
  // Without a degree sign the text is taken as one plain number, and the hemisphere handling below
  // isn't reached.
  if (text.find(kDegree) == std::wstring::npos) return TextToDouble(text);

  // The fixed offset to lower case holds for ASCII capitals, such as the N, S, E and W passed in.
  const wchar_t positiveLower = static_cast<wchar_t>(positive + (L'a' - L'A'));
  const wchar_t negativeLower = static_cast<wchar_t>(negative + (L'a' - L'A'));
  auto isLetter = [&](wchar_t c) {
    return c == positive || c == positiveLower || c == negative || c == negativeLower;
  };

  wchar_t hemisphere = positive;
  bool leadingMinus = false;
  size_t start = 0;
  const wchar_t first = text[0];
  const bool leadingLetter = isLetter(first);
  if (leadingLetter) {
    hemisphere = first;
    start = 1;
  } else if (first == L'+' || first == L'-') {
    leadingMinus = first == L'-';
    start = 1;
  }

  const std::wstring body = text.substr(start);
  DmsReader reader(body);
  int degrees = 0, minutes = 0;
  double seconds = 0;
  // The chain ends at the first failing step: 55°30 sets degrees and minutes, stops at the missing
  // minute mark and gives 55.5. A trailing letter or sign is read only when no letter led the
  // text.
  reader.Int(degrees) && reader.Literal(kDegree) && reader.Int(minutes) && reader.Literal(L'\'') &&
      reader.Real(seconds) && reader.Literal(L'"') && (leadingLetter || reader.Char(hemisphere));

  const double sum = degrees + minutes / 60.0 + seconds / 3600.0;
  const bool southOrWest = !(hemisphere == positive || hemisphere == positiveLower || hemisphere == L'+');
  // A leading minus and a southern or western mark don't cancel out: with both, the angle is still
  // negated once.
  return leadingMinus || southOrWest ? -sum : sum;
}

}  // namespace

double ParseLatitudeText(std::wstring text) { return ParseHemisphereText(std::move(text), L'N', L'S'); }

double ParseLongitudeText(std::wstring text) { return ParseHemisphereText(std::move(text), L'E', L'W'); }

std::wstring FormatLatitudeDms(double x, bool longForm) {
  const wchar_t sign = x >= 0 ? L'+' : L'-';
  // The sign is kept apart because whole degrees can't hold it: -0.5 has 0 degrees and 30 minutes.
  Dms p = SplitWithCarry(std::fabs(x));
  const int decimals = longForm ? 5 : 3;
  const double scale = longForm ? 100000.0 : 1000.0;
  p.seconds = std::trunc(p.seconds * scale + 0.5) / scale;
  std::wstring text = Padded(p.degrees, 2, L'0') + kDegree + L" " + Padded(p.minutes, 2, L'0') + L"' " +
                      Fixed(p.seconds, decimals) + L"\" ";
  return longForm ? sign + text : text + sign;
}

std::wstring FormatLongitudeDms(double x, bool longForm) {
  // At most one turn is added or taken, which covers -540 to 540: 190 becomes -170, while 180 and
  // -180 stay.
  if (x < -180) x += 360;
  if (x > 180) x -= 360;
  const wchar_t sign = x >= 0 ? L'+' : L'-';
  Dms p = SplitWithCarry(std::fabs(x));
  if (longForm) {
    return sign + Padded(p.degrees, 3, L'0') + kDegree + L" " + Padded(p.minutes, 2, L'0') + L"' " +
           Fixed(p.seconds, 5) + L"\" ";
  }
  // Cutting keeps the seconds below 60: 59.97 shows as 59.9, where rounding would print 60.0.
  p.seconds = std::trunc(p.seconds * 10) / 10;
  return std::to_wstring(p.degrees) + kDegree + L" " + Padded(p.minutes, 2, L'0') + L"' " +
         Padded(Fixed(p.seconds, 1), 2, L'0') + L"\" " + sign;
}

std::wstring FormatAngleDms(double x, int digits) {
  // A negative count is general notation's own: six digits, and no field.
  Dms p = SplitWithCarry(std::fabs(x));
  const int degrees = x < 0 ? -p.degrees : p.degrees;
  // The digit count is both the precision and the minimum width: with 4, 7.5 seconds become 07.5.
  return Padded(degrees, 3, L' ') + kDegree + Padded(p.minutes, 2, L'0') + L"'" +
         Padded(General(p.seconds, digits), digits, L'0');
}

std::wstring FormatDmsColon(double x) {
  const Dms p = Split(x);
  return Padded(p.degrees, 2, L'0') + L":" + Padded(p.minutes, 2, L'0') + L":" +
         Padded(CS::IntegerPart(p.seconds), 5, L'0');
}

std::wstring FormatDmsColonWhole(double x) {
  const Dms p = SplitWithCarry(x);
  return Padded(p.degrees, 3, L'0') + L":" + Padded(p.minutes, 2, L'0') + L":" +
         std::to_wstring(CS::IntegerPart(p.seconds));
}

namespace {
std::wstring WholeDmsLayout(int d, int m, int s) {
  return Padded(d, 3, L' ') + kDegree + Padded(m, 2, L' ') + L"'" + Padded(s, 2, L' ');
}
}  // namespace

std::wstring FormatPackedDms(double packed) {
  // 123456 splits into 12, 34 and 56. The factor 10000.0 keeps the product in double; as an int it
  // would overflow once d passed 214748.
  const int d = CS::IntegerPart(packed / 10000);
  const int m = CS::IntegerPart((packed - d * 10000.0) / 100);
  const int s = CS::IntegerPart(packed - d * 10000.0 - m * 100.0);
  return WholeDmsLayout(d, m, s);
}

std::wstring FormatDmsWhole(double x) {
  const Dms p = SplitWithCarry(x);
  return WholeDmsLayout(p.degrees, p.minutes, CS::IntegerPart(p.seconds));
}
