/*
 * Translates between a value's text and the fragments that show it. The Fill functions append to
 * whatever the buffer already holds and, when they return false, still leave fragments to show.
 * The Apply functions find the parts by position or by joining them, and expect the value
 * fragments alone, without label or unit. The order of appends in a Fill function is therefore a
 * contract with its Apply function.
 */
#include "KeyboardCore/Converters/ValueFragments.h"

#include <algorithm>
#include <cmath>

#include "Core/DataFormats/DegreeFormat.h"
#include "Core/DataFormats/DigitTexts.h"
#include "Core/DataFormats/NumberFormat.h"
#include "KeyboardCore/Converters/KeyboardTextStyle.h"
#include "KeyboardCore/Converters/TextNumbers.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Text/TextConversion.h"

namespace KP4Keyboard {
// The lengths are only recorded: a text outside them is neither cut nor padded, so callers judge
// the fit themselves.
CKP4TextFragment ValueField(const std::wstring& text, int minLength, int maxLength) {
  CKP4TextFragment field;
  field.text = text;
  field.editable = true;
  field.style.colour = ValueTextColour();
  field.style.font = ValueFont();
  field.minLength = minLength;
  field.maxLength = maxLength;
  return field;
}

namespace {

// Sign keys are disabled because the sign has a fragment of its own, in which the digit keys are
// disabled instead.
CKP4TextFragment NumberField(const std::wstring& text, int minLength, int maxLength) {
  CKP4TextFragment field = ValueField(text, minLength, maxLength);
  field.disabledKeys = SignKeyIds();
  field.fill = L'0';
  return field;
}

CKP4TextFragment SignField(bool negative) {
  CKP4TextFragment sign = ValueField(negative ? L"-" : L"+", 1, 1);
  sign.disabledKeys = DigitKeyIds();
  sign.fill = L'+';
  return sign;
}

CKP4TextFragment Separator(const std::wstring& text) {
  CKP4TextFragment separator;
  separator.text = text;
  return separator;
}

DataFormats::NumberFormat NumberFormatOf(const CKP4TextBuffer& buffer) {
  DataFormats::NumberFormat format;
  format.FromString(buffer.format);
  return format;
}

bool IsNumber(double value) { return !std::isnan(value); }

}  // namespace

bool FillString(CKP4TextBuffer& buffer, const std::wstring& text) {
  // A stored text longer than 25 characters widens the field, so 40 characters give a maximum of
  // 40 and nothing is lost on display.
  buffer.Append(ValueField(text, 0, std::max(25, int(text.size()))));
  return true;
}

bool FillMultiline(CKP4TextBuffer& buffer, const std::wstring& text) {
  // Fragment 0 is the label when the caller has put one in; the value itself is appended below.
  if (!buffer.Empty()) buffer.At(0).style.font = MultilineLabelFont();
  buffer.columnWidth = MultilineColumnWidth();
  CKP4TextFragment field = ValueField(text, 0, std::max(300, int(text.size())));
  field.style.font = MultilineValueFont();
  buffer.Append(field);
  return true;
}

bool FillInt(CKP4TextBuffer& buffer, const std::wstring& text) {
  const DataFormats::NumberFormat format = NumberFormatOf(buffer);
  int value = TextToInt(text);
  bool ok = value != kNoNumber;
  // Unreadable text is shown as zero, so the fields exist for editing while the result still
  // reports the failure.
  if (!ok) value = 0;
  // The sign has to come before the digits because ApplyInt joins the fragments in order: "-" and
  // "005" are read as -5.
  if (format.sign) buffer.Append(SignField(value < 0));
  std::wstring digits;
  // A value too wide for the field shows as a bare "0", not padded to the field's minimum.
  if (!DataFormats::FormatZeroPadded(value, digits, format.integerMinLength, format.integerMaxLength)) {
    digits = L"0";
    ok = false;
  }
  buffer.Append(NumberField(digits, format.integerMinLength, format.integerMaxLength));
  // Without a sign field a negative value cannot be shown as it is.
  return ok && (format.sign || value >= 0);
}

bool FillFloat(CKP4TextBuffer& buffer, const std::wstring& text) {
  const DataFormats::NumberFormat format = NumberFormatOf(buffer);
  double value = WStringToDouble(text);
  bool ok = IsNumber(value);
  if (!ok) value = 0.0;
  std::wstring integer, fraction;
  if (!DataFormats::FormatFixed(value, integer, fraction, format.integerMinLength, format.integerMaxLength,
                                format.fractionMinLength, format.fractionMaxLength)) {
    integer = L"0";
    ok = false;
  }
  if (format.sign) buffer.Append(SignField(value < 0));
  buffer.Append(NumberField(integer, format.integerMinLength, format.integerMaxLength));
  // The point looks like part of the value but cannot be edited. ApplyFloat needs it in the joined
  // text: "-", "12", "." and "50" become "-12.50".
  CKP4TextFragment point = ValueField(L".", 1, 1);
  point.editable = false;
  buffer.Append(point);
  buffer.Append(NumberField(fraction, format.fractionMinLength, format.fractionMaxLength));
  return ok && (format.sign || value >= 0);
}

bool FillDegrees(CKP4TextBuffer& buffer, const std::wstring& text) {
  double value = WStringToDouble(text);
  bool ok = IsNumber(value);
  if (!ok) value = 0.0;
  std::wstring degrees, minutes, seconds, fraction;
  // FormatDegrees stands before "&& ok" so that it runs, and sets the texts used below, even when
  // the value was unreadable.
  ok = DataFormats::FormatDegrees(value, degrees, minutes, seconds, fraction) && ok;
  DataFormats::DegreeFormat format;
  format.FromString(buffer.format);
  const int degreeDigits = int(std::to_wstring(format.maxAbsValue).size());
  // From here on nine fragments are appended. Counted from the sign as 0, the degrees are 1, the
  // minutes 3, the seconds 5 and their fraction 7, which are the positions ApplyDegrees relies on.
  buffer.Append(SignField(value < 0));
  buffer.Append(NumberField(degrees, 1, degreeDigits));
  buffer.Append(Separator(L"\u00b0 "));
  buffer.Append(NumberField(minutes, 1, 2));
  buffer.Append(Separator(L"' "));
  buffer.Append(NumberField(seconds, 1, 2));
  buffer.Append(Separator(L"."));
  buffer.Append(NumberField(fraction, 1, 5));
  buffer.Append(Separator(L"\" "));
  return ok && int(degrees.size()) <= degreeDigits;
}

namespace {

void FillOctets(CKP4TextBuffer& buffer, const std::wstring& text) {
  CKP4TextFragment point;
  point.text = L".";
  bool any = false;
  std::size_t start = 0;
  // Empty parts are skipped, so "1..2" gives "1", "." and "2". The last part ends at the text's
  // end, which moves start past it and stops the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(L'.', start);
    if (end == std::wstring::npos) end = text.size();
    if (end > start) {
      buffer.Append(NumberField(text.substr(start, end - start), 1, 3));
      buffer.Append(point);
      any = true;
    }
    start = end + 1;
  }
  // Takes off the point after the last octet. If no octet was added, the last fragment belongs to
  // the caller and must stay.
  if (any) buffer.RemoveLast();
}

}  // namespace

bool FillIP(CKP4TextBuffer& buffer, const std::wstring& text) {
  const std::size_t before = buffer.Count();
  FillOctets(buffer, text);
  // Four octets and three points make seven fragments. They are kept even if an octet is too long
  // or has other characters; only the result is then false.
  if (buffer.Count() == before + 7) {
    bool ok = true;
    for (std::size_t i = before; i < buffer.Count(); i += 2) {
      const std::wstring& octet = buffer.At(i).text;
      ok = ok && octet.size() <= 3 && std::all_of(octet.begin(), octet.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    }
    return ok;
  }
  // With another number of parts, the partial fragments are dropped, those that were there before
  // are kept, and a zero address is shown.
  buffer.Resize(before);
  FillOctets(buffer, L"000.000.000.000");
  return false;
}

std::wstring ApplyString(const CKP4TextBuffer& values) { return values.Empty() ? std::wstring() : values.At(0).text; }

// Going through a number drops the plus sign and the padding: "+" and "007" are stored as "7".
std::wstring ApplyInt(const CKP4TextBuffer& values) { return std::to_wstring(TextToInt(values.JoinAll())); }

std::wstring ApplyFloat(const CKP4TextBuffer& values) { return Util::ToWString(TextToDouble(values.JoinAll())); }

std::wstring ApplyDegrees(const CKP4TextBuffer& values) {
  // Minutes count as 1/60 and seconds as 1/3600 of a degree: 12, 30 and 36.0 give 12 + 0.5 + 0.01
  // = 12.51.
  double value = TextToDouble(values.At(1).text) + TextToDouble(values.At(3).text) * 0.016666666666666666 +
                 TextToDouble(values.Join(5, 8)) * 0.0002777777777777778;
  // The sign is applied to the finished sum, so that minutes and seconds follow it and minus 0
  // degrees 30 minutes gives -0.5.
  if (values.At(0).text == L"-") value = -value;
  return Util::ToWString(value);
}

// The octets are stored as they stand in the fields, with any leading zeros and the points between
// them.
std::wstring ApplyIP(const CKP4TextBuffer& values) { return values.JoinAll(); }

}  // namespace KP4Keyboard
