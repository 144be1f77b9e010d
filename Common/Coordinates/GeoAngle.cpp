/*
 * Converts an angle between a signed value in degrees and its text, in both directions. A value
 * goes through Format, which checks the range, breaks the magnitude down with Split and has
 * Placeholder fill in the template; a text goes through Parse, which collects degrees, minutes,
 * seconds and a sign by mask or freely and combines them. Parse leaves the text as given unless
 * the record turns invalid. Both work on the members, so the value or text and the kind must be
 * set before they run.
 */
#include "Coordinates/GeoAngle.h"

#include "Coordinates/IntegerPart.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kPlaceholderLetters[] = L"HDMSChdmsc%";
constexpr size_t kConversionLimit = 127;
constexpr wchar_t kIntegerSlots[3] = {L'D', L'M', L'S'};
constexpr wchar_t kFractionSlots[3] = {L'd', L'm', L's'};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// What stands between the "%" and the letter (flags, width, precision) goes to the formatter as
// written; only the letter becomes printf's own.
std::wstring PrintfSpec(const std::wstring& placeholder, wchar_t conversion) {
  // For example "%02D" becomes "%02d" and "%.3m" becomes "%.3f"; the argument must then be an int
  // for "d" and a double for "f".
  return placeholder.substr(0, placeholder.size() - 1) + conversion;
}

template <typename T>
std::wstring PrintOne(const std::wstring& spec, T value) {
  wchar_t buffer[kConversionLimit + 1] = {};
  std::swprintf(buffer, kConversionLimit + 1, spec.c_str(), value);
  buffer[kConversionLimit] = L'\0';
  return buffer;
}

}  // namespace

const std::wstring GeoAngle::DefaultTemplate = L"%H%D %m";

GeoAngle::GeoAngle(double value, int kind, const std::wstring& format) : kind_(kind), value_(value) {
  Format(format);
}

GeoAngle::GeoAngle(wchar_t hemisphere, int degrees, int minutes, int seconds, const std::wstring& format) {
  // Any other letter leaves the kind at kNone and the sign positive.
  double sign = 1;
  SetHemisphere(hemisphere, sign);
  // The sign covers the whole sum: L'S', 10, 30, 0 gives (0 + 0.5 + 10) * -1 = -10.5.
  value_ = (seconds / 3600.0 + minutes / 60.0 + degrees) * sign;
  Format(format);
}

GeoAngle::GeoAngle(const std::wstring& text, int kind) : kind_(kind), text_(text) { Parse(std::wstring()); }

GeoAngle::GeoAngle(const std::wstring& text, const std::wstring& mask, int kind) : kind_(kind), text_(text) {
  Parse(mask);
}

GeoAngle::GeoAngle(const std::wstring& a, const std::wstring& b, const std::wstring& c, const std::wstring& d)
    : text_(a + b) {
  if (!c.empty()) text_ += L" " + c;
  if (!d.empty()) text_ += L" " + d;
  Parse(std::wstring());
}

void GeoAngle::SetValue(double value) {
  value_ = value;
  Format(DefaultTemplate);
}

void GeoAngle::Init(double value, const std::wstring& format, int kind) {
  value_ = value;
  // The kind is replaced before Format runs, because Format returns at once for a record still
  // marked kInvalid; this lets an invalid record be used again.
  kind_ = kind;
  Format(format);
}

void GeoAngle::Init(const std::wstring& text, const std::wstring& mask, int kind) {
  kind_ = kind;
  text_ = text;
  Parse(mask);
}

void GeoAngle::SetText(const std::wstring& text) {
  text_ = text;
  Parse(std::wstring());
}

void GeoAngle::Clear() {
  kind_ = kNone;
  text_.clear();
  value_ = 0.0;
}

void GeoAngle::MakeInvalid() {
  kind_ = kInvalid;
  text_.clear();
  value_ = 0.0;
}

bool GeoAngle::CheckRange(double value, double minimum, double maximum) {
  // The negated test also catches NaN, which fails both comparisons. A record that was invalid
  // before stays so even when the value is in range.
  if (!(value >= minimum && value <= maximum)) MakeInvalid();
  return kind_ == kInvalid;
}

// Zero counts as north or east, and a kind other than latitude, kNone included, gets the east and
// west letters.
wchar_t GeoAngle::GetHemisphereLetter() const {
  if (kind_ == kLatitude) return value_ >= 0 ? L'N' : L'S';
  return value_ >= 0 ? L'E' : L'W';
}

// What a template reads of the angle's magnitude. Whole seconds are rounded and may read 60:
// they are not carried into the minutes.
struct GeoAngle::Sexagesimal {
  int degrees = 0;
  int minutes = 0;
  double minutesWithFraction = 0;
  double seconds = 0;
  int wholeSeconds = 0;
};

std::wstring GeoAngle::Placeholder(const std::wstring& placeholder, const Sexagesimal& parts) const {
  // Needs a non-empty placeholder; Format passes at least the "%" and its closing letter.
  const wchar_t letter = placeholder.back();
  switch (letter) {
    case L'%':
      return L"%";
    case L'H':
    case L'h':
      return std::wstring(1, GetHemisphereLetter());
    case L'D':
      return PrintOne(PrintfSpec(placeholder, L'd'), parts.degrees);
    case L'M':
      return PrintOne(PrintfSpec(placeholder, L'd'), parts.minutes);
    case L'S':
      return PrintOne(PrintfSpec(placeholder, L'd'), parts.wholeSeconds);
    case L'C':
      // Truncates toward zero and keeps the sign, so -12.7 gives -12.
      return PrintOne(PrintfSpec(placeholder, L'd'), CS::IntegerPart(value_));
    case L'd':
      return PrintOne(PrintfSpec(placeholder, L'f'), std::fabs(value_));
    case L'm':
      return PrintOne(PrintfSpec(placeholder, L'f'), parts.minutesWithFraction);
    case L's':
      return PrintOne(PrintfSpec(placeholder, L'f'), parts.seconds);
    case L'c':
      return PrintOne(PrintfSpec(placeholder, L'f'), value_);
    default:
      return std::wstring();
  }
}

GeoAngle::Sexagesimal GeoAngle::Split() const {
  // The small offset keeps values such as 30.0 from falling a hair below their whole minute.
  const double a = std::fabs(value_) + 0.000000001;
  // f is the fraction of a degree and g the fraction of a minute. For 10.9999, f * 60 is about
  // 59.994 and g * 60 about 59.64, which gives 10 degrees, 59 minutes and 60 rounded whole
  // seconds.
  const double f = a - std::floor(a);
  const double g = a * 60 - std::floor(a * 60);
  Sexagesimal parts;
  parts.degrees = CS::IntegerPart(a);
  parts.minutes = CS::IntegerPart(f * 60);
  parts.minutesWithFraction = f * 60;
  parts.seconds = g * 60;
  parts.wholeSeconds = CS::IntegerPart(g * 60 + 0.5);

  return parts;
}

std::wstring GeoAngle::Format(const std::wstring& format) {
  if (CheckRange(value_, -180, 180)) return text_;
  const std::wstring& tmpl = format.empty() ? DefaultTemplate : format;
  // The template's pieces: a literal text, or a placeholder from its "%" to its letter.
  std::vector<std::pair<std::wstring, bool>> pieces;
  size_t pos = 0;
  while (pos < tmpl.size()) {
    const size_t percent = tmpl.find(L'%', pos);
    if (percent == std::wstring::npos) {
      pieces.emplace_back(tmpl.substr(pos), false);
      break;
    }
    pieces.emplace_back(tmpl.substr(pos, percent - pos), false);
    // Searching from percent + 1 lets "%%" end at its second "%". The default template falls into
    // "%H", "%D", " " and "%m", and latitude 50.5 then reads "N50 30.000000".
    const size_t letter = tmpl.find_first_of(kPlaceholderLetters, percent + 1);
    if (letter == std::wstring::npos) {
      // No closing letter follows, so the rest, "%" included, is copied as literal text.
      pieces.emplace_back(tmpl.substr(percent), false);
      break;
    }
    pieces.emplace_back(tmpl.substr(percent, letter - percent + 1), true);
    pos = letter + 1;
  }
  const Sexagesimal parts = Split();
  std::wstring out;
  for (const auto& piece : pieces) out += piece.second ? Placeholder(piece.first, parts) : piece.first;
  text_ = out;
  return text_;
}

// Recognises capitals only; another character resets the sign to positive but leaves the kind
// alone.
void GeoAngle::SetHemisphere(wchar_t letter, double& sign) {
  switch (letter) {
    case L'N':
      kind_ = kLatitude;
      sign = 1;
      break;
    case L'S':
      kind_ = kLatitude;
      sign = -1;
      break;
    case L'E':
      kind_ = kLongitude;
      sign = 1;
      break;
    case L'W':
      kind_ = kLongitude;
      sign = -1;
      break;
    default:
      sign = 1;
      break;
  }
}

void GeoAngle::ParseWithMask(const std::wstring& mask, double& degrees, double& minutes, double& seconds,
                             double& sign) {
  double divisor[3] = {10, 10, 10};
  double* parts[3] = {&degrees, &minutes, &seconds};
  // Mask and text are matched position by position and the shorter one ends the reading. A
  // character that is no digit still uses up its mask position.
  const size_t n = std::min(mask.size(), text_.size());
  for (size_t i = 0; i < n; ++i) {
    const wchar_t m = mask[i];
    const wchar_t c = text_[i];
    if (m == L'H' || m == L'h') {
      SetHemisphere(c, sign);
      continue;
    }
    if (!IsDigit(c)) continue;
    const int digit = c - L'0';
    for (int k = 0; k < 3; ++k) {
      // Mask "DD.dd" on "12.34" builds 1, then 12, then adds 3/10 and 4/100. Integer slots must
      // come before the fraction slots of the same part, since a later integer digit would
      // multiply the fraction by 10 as well.
      if (m == kIntegerSlots[k]) *parts[k] = *parts[k] * 10 + digit;
      if (m == kFractionSlots[k]) {
        *parts[k] += digit / divisor[k];
        divisor[k] *= 10;
      }
    }
  }
}

void GeoAngle::ParseFree(double& degrees, double& minutes, double& seconds, double& sign) {
  const size_t letter = text_.find_first_of(L"NSEW");
  // A hemisphere letter anywhere in the text decides the sign and a minus is then ignored; without
  // one, a minus counts only as the first character after blanks.
  if (letter != std::wstring::npos) {
    SetHemisphere(text_[letter], sign);
  } else {
    const size_t first = text_.find_first_not_of(L" \t");
    sign = (first != std::wstring::npos && text_[first] == L'-') ? -1 : 1;
  }
  double* parts[3] = {&degrees, &minutes, &seconds};
  size_t pos = 0;
  for (double* part : parts) {
    const size_t start = text_.find_first_of(L"0123456789.", pos);
    if (start == std::wstring::npos) break;
    size_t end = text_.find_first_not_of(L"0123456789.", start);
    if (end == std::wstring::npos) end = text_.size();
    const std::wstring run = text_.substr(start, end - start);
    wchar_t* stop = nullptr;
    // wcstod stops at a second dot, so "1.2.3" reads as 1.2. A lone dot converts nothing and
    // becomes NaN, which Parse rejects.
    const double value = std::wcstod(run.c_str(), &stop);
    *part = stop == run.c_str() ? std::numeric_limits<double>::quiet_NaN() : value;
    pos = end;
  }
}

void GeoAngle::Parse(const std::wstring& mask) {
  if (text_.empty()) {
    kind_ = kInvalid;
    value_ = 0.0;
    return;
  }
  double degrees = 0, minutes = 0, seconds = 0, sign = 1;
  if (!mask.empty())
    ParseWithMask(mask, degrees, minutes, seconds, sign);
  else
    ParseFree(degrees, minutes, seconds, sign);
  // The sign is applied last, so "-0 30" gives -0.5 although its degrees are zero. "S12 30 36"
  // gives -(0.01 + 0.5 + 12) = -12.51.
  value_ = (seconds / 3600 + minutes / 60 + degrees) * sign;
  // NaN fails these comparisons and so makes the record invalid. A part of exactly 60 passes, so a
  // text whose seconds Format rounded up to 60 can be read back.
  const bool inRange =
      degrees >= 0 && degrees <= 180 && minutes >= 0 && minutes <= 60 && seconds >= 0 && seconds <= 60;
  if (!inRange) MakeInvalid();
}
