/*
 * Reads numbers out of wide texts, lays numbers out as texts and checks what may be entered as a
 * name. The text readers first strip all white space, then go through either the scanners, which
 * share ScanOne, or a stream in the classic locale. Angle texts are cut into pieces at their marks
 * and each piece is read by itself. A failed read ends as 0, so callers that must tell 0 from no
 * number need the scanners' return value.
 */
#include "Coordinates/NumberTexts.h"

#include <cmath>
#include <cwchar>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

namespace {

// A fixed set that does not depend on the locale; a no-break space is not in it and stays in the
// text.
bool IsCWhiteSpace(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// The classic locale gives a decimal point and no digit grouping, whatever the global locale is.
std::wostringstream ClassicStream() {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

bool IsEmptyText(const wchar_t* text) { return text == nullptr || *text == L'\0'; }

// One item of a C text by its scan format; out is 0 unless exactly one item was converted.
template <class T>
bool ScanOne(const wchar_t* text, const wchar_t* format, T& out) {
  out = 0;
  if (IsEmptyText(text)) return false;
  T value{};
  // A text of blanks gives EOF rather than 0, so the test is for exactly one item.
  if (std::swscanf(text, format, &value) != 1) return false;
  out = value;
  return true;
}

// The pieces of a text cut at the degree sign, the apostrophe and the double quote.
std::vector<std::wstring> DmsPieces(const std::wstring& text) {
  std::vector<std::wstring> pieces;
  std::wstring current;
  for (wchar_t c : text) {
    if (c == L'\u00B0' || c == L'\'' || c == L'"') {
      // Empty pieces are dropped, so a seconds mark typed as two apostrophes adds none. Positions
      // in the list therefore count the pieces present, not the marks.
      if (!current.empty()) pieces.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) pieces.push_back(current);
  return pieces;
}

// An index past the end and a piece that does not start with a number both give 0. Read as int,
// "30.5" gives 30.
template <typename T>
T ReadPiece(const std::vector<std::wstring>& pieces, size_t index) {
  if (index >= pieces.size()) return T{};
  std::wistringstream in(pieces[index]);
  in.imbue(std::locale::classic());
  T value{};
  if (!(in >> value)) return T{};
  return value;
}

}  // namespace

std::wstring RemoveWhiteSpace(std::wstring text) {
  std::wstring out;
  out.reserve(text.size());
  for (wchar_t c : text)
    if (!IsCWhiteSpace(c)) out += c;
  return out;
}

double TextToDouble(std::wstring text) {
  // Inner white space goes too, so "1 234.5" reads as 1234.5.
  text = RemoveWhiteSpace(std::move(text));
  double value = 0;
  ScanDouble(text.c_str(), value);
  return value;
}

float TextToFloat(std::wstring text) {
  text = RemoveWhiteSpace(std::move(text));
  float value = 0;
  ScanFloat(text.c_str(), value);
  return value;
}

int WStringToInt(std::wstring text) {
  text = RemoveWhiteSpace(std::move(text));
  std::wistringstream in(text);
  in.imbue(std::locale::classic());
  int value = 0;
  // "12abc" gives 12. On overflow the stream stores the nearest limit and fails, and the result is
  // 0.
  if (!(in >> value)) return 0;
  return value;
}

double ParseFirstNumber(std::wstring text) {
  return ReadPiece<double>(DmsPieces(RemoveWhiteSpace(std::move(text))), 0);
}

// Twelve degrees, 30 minutes and 36 seconds give 12 + 0.5 + 0.01 = 12.51 degrees.
double ParseDmsText(std::wstring text) {
  const auto pieces = DmsPieces(RemoveWhiteSpace(std::move(text)));
  const int degrees = ReadPiece<int>(pieces, 0);
  const int minutes = ReadPiece<int>(pieces, 1);
  const double seconds = ReadPiece<double>(pieces, 2);
  return degrees + minutes / 60.0 + seconds / 3600.0;
}

double DmsTextsToRadians(std::wstring degrees, std::wstring minutes, std::wstring seconds) {
  const double d = TextToDouble(std::move(degrees));
  const double m = TextToDouble(std::move(minutes));
  const double s = TextToDouble(std::move(seconds));
  // The factor is pi / 180.
  return (d + m / 60.0 + s / 3600.0) * 0.017453292519943295;
}

bool ScanDouble(const wchar_t* text, double& out) { return ScanOne(text, L"%lf", out); }

bool ScanFloat(const wchar_t* text, float& out) { return ScanOne(text, L"%f", out); }

bool ScanInt(const wchar_t* text, int& out) { return ScanOne(text, L"%d", out); }

bool ScanLong(const wchar_t* text, long& out) { return ScanOne(text, L"%ld", out); }

bool ScanUnsigned(const wchar_t* text, unsigned& out) { return ScanOne(text, L"%u", out); }

bool ScanShort(const wchar_t* text, short& out) { return ScanOne(text, L"%hd", out); }

std::wstring IntToWString(int value) { return std::to_wstring(value); }

std::wstring DoubleToWString(double value, int decimals) {
  auto out = ClassicStream();
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

std::string BoolToText(int value) { return value != 0 ? "True" : "False"; }

std::wstring FormatFixed3(double value) { return DoubleToWString(value, 3); }

std::wstring FormatCompactNumber(double value) {
  auto out = ClassicStream();
  out << std::setfill(L'0') << std::setprecision(std::fabs(value) >= 0.001 ? 4 : 3) << value;
  return out.str();
}

// 1234.56 with step 100 gives 12 whole steps and 34.56 left, written "12+35". Truncation goes
// towards 0, so the remainder carries the sign of value. step must not be 0.
std::wstring FormatStation(double value, double step) {
  const double whole = std::trunc(value / step);
  auto out = ClassicStream();
  out << std::fixed << std::setprecision(0) << whole << L"+";
  // Back to the general notation; in fixed notation the precision of 2 would mean two decimals
  // instead of two significant digits.
  out.unsetf(std::ios_base::floatfield);
  out << std::setprecision(2) << (value - whole * step);
  return out.str();
}

// Plain ASCII ranges, so accented letters are refused in any locale.
bool IsNameChar(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_';
}

bool IsValidName(std::wstring text) {
  if (text.empty() || text.size() > 40) return false;
  for (wchar_t c : text)
    if (!IsNameChar(c)) return false;
  return true;
}

bool IsValidText32(std::wstring text) {
  if (text.empty() || text.size() > 32) return false;
  // The cast keeps a negative wchar_t, possible where the type is signed, from counting as a
  // control character.
  for (wchar_t c : text)
    if (static_cast<unsigned long>(c) < 32 || c == L'"') return false;
  return true;
}
