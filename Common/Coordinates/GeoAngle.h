#pragma once
// One latitude or longitude with its text. The text is written through a template of
// placeholders, each "%" [printf flags, width, precision] letter:
//   %D whole degrees  %M whole minutes  %S whole seconds (rounded)
//   %C the value truncated, signed      %d degrees  %m minutes  %s seconds, with fractions
//   %c the value with its sign          %H / %h the hemisphere letter   %% a "%"
// and read back with a mask ("D", "M", "S" integer digits, "d", "m", "s" fraction digits, "H" the
// hemisphere letter, anything else skipped) or freely (a hemisphere letter or a leading minus,
// then up to three numbers). Rounded whole seconds may read 60; nothing is carried. Values lie
// within -180..180 degrees; anything else makes the record invalid with an empty text and value 0.

#include <string>
#include <vector>

class GeoAngle {
 public:
  enum Kind { kNone = 0, kLongitude = 1, kLatitude = 2, kInvalid = 3 };

  // The template of an angle formatted without one.
  static const std::wstring DefaultTemplate;

  GeoAngle() = default;
  explicit GeoAngle(int kind) : kind_(kind) {}
  GeoAngle(double value, int kind, const std::wstring& format);
  // "N", "S", "E" or "W" give kind and sign; any other letter gives kind 0 and a positive value.
  GeoAngle(wchar_t hemisphere, int degrees, int minutes, int seconds, const std::wstring& format);
  GeoAngle(const std::wstring& text, int kind);
  GeoAngle(const std::wstring& text, const std::wstring& mask, int kind);
  // Parses a + b, then " " + c and " " + d where those are not empty; kind 0.
  GeoAngle(const std::wstring& a, const std::wstring& b, const std::wstring& c, const std::wstring& d);

  void SetValue(double value);
  void Init(double value, const std::wstring& format, int kind);
  void Init(const std::wstring& text, const std::wstring& mask, int kind);
  void SetText(const std::wstring& text);
  // Writes the text from the value and returns it; an invalid record keeps its text.
  std::wstring Format(const std::wstring& format);
  void Clear();
  // Out of [minimum, maximum] or NaN: the record becomes invalid. Returns whether it is invalid.
  bool CheckRange(double value, double minimum, double maximum);

  double GetValue() const { return value_; }
  const std::wstring& GetText() const { return text_; }
  int GetKind() const { return kind_; }
  bool IsLongitude() const { return kind_ == kLongitude; }
  bool IsLatitude() const { return kind_ == kLatitude; }
  bool IsInvalid() const { return kind_ == kInvalid; }
  wchar_t GetHemisphereLetter() const;

 private:
  void Parse(const std::wstring& mask);
  void ParseWithMask(const std::wstring& mask, double& degrees, double& minutes, double& seconds,
                     double& sign);
  void ParseFree(double& degrees, double& minutes, double& seconds, double& sign);
  void SetHemisphere(wchar_t letter, double& sign);
  void MakeInvalid();
  struct Sexagesimal;
  Sexagesimal Split() const;
  std::wstring Placeholder(const std::wstring& placeholder, const Sexagesimal& parts) const;

  int kind_ = kNone;
  std::wstring text_;
  double value_ = 0.0;
};
