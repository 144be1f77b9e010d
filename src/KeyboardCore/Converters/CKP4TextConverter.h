#pragma once
// The value converters over a data source, and the wrapper that puts the label in front of the
// value fragments and the unit after them. Value converters are only used through the wrapper:
// `CKP4TextConverter<CKP4IntConverter, CKP4SettingsSource>`.

#include <numeric>
#include <string>

#include "KeyboardCore/Converters/CKP4IDataSource.h"
#include "KeyboardCore/Converters/CKP4ITextConverter.h"
#include "KeyboardCore/Converters/ValueFragments.h"

namespace KP4Keyboard {

template <class Source>
class CKP4BaseTextConverter : public CKP4ITextConverter {
 public:
  std::wstring GetValueText() override { return source.Read(); }
  void SetValueText(const std::wstring& text) override { source.Write(text); }
  Source& GetSource() { return source; }

 protected:
  Source source;
};

#define KP4_VALUE_CONVERTER(Name, FillFunction, ApplyFunction)                                          \
  template <class Source>                                                                               \
  class Name : public CKP4BaseTextConverter<Source> {                                                   \
   protected:                                                                                           \
    static bool FillValue(CKP4TextBuffer& buffer, const std::wstring& text) { return FillFunction(buffer, text); } \
    static std::wstring ApplyValue(const CKP4TextBuffer& values) { return ApplyFunction(values); }       \
  };

KP4_VALUE_CONVERTER(CKP4StringConverter, FillString, ApplyString)
KP4_VALUE_CONVERTER(CKP4MultilineConverter, FillMultiline, ApplyString)
KP4_VALUE_CONVERTER(CKP4IntConverter, FillInt, ApplyInt)
KP4_VALUE_CONVERTER(CKP4FloatConverter, FillFloat, ApplyFloat)
KP4_VALUE_CONVERTER(CKP4DegreeConverter, FillDegrees, ApplyDegrees)
KP4_VALUE_CONVERTER(CKP4IPConverter, FillIP, ApplyIP)
#undef KP4_VALUE_CONVERTER

// Label prefix (fragment 0), the value fragments, the suffix (last fragment) one blank column
// right of the widest value the fields can hold.
template <template <class> class Converter, class Source>
class CKP4TextConverter : public Converter<Source> {
 public:
  void SetLabelAndSuffix(const std::wstring& label, const std::wstring& suffix) {
    label_ = label;
    suffix_ = suffix;
  }

  void Fill(CKP4TextBuffer& buffer) override { FillFromText(buffer, this->source.Read()); }

  bool FillFromText(CKP4TextBuffer& buffer, const std::wstring& text) override {
    buffer.Clear();
    CKP4TextFragment prefix;
    prefix.text = label_.empty() ? std::wstring() : label_ + L": ";
    prefix.maxLength = int(prefix.text.size());
    buffer.Append(prefix);
    buffer.current = 1;
    buffer.cursor = 0;
    const bool ok = Converter<Source>::FillValue(buffer, text);
    CKP4TextFragment suffix;
    suffix.text = suffix_;
    suffix.flowing = false;
    const auto& fragments = buffer.GetFragments();
    suffix.column = std::accumulate(fragments.begin(), fragments.end(), 1,
                                    [](int sum, const CKP4TextFragment& f) { return sum + f.maxLength; });
    buffer.Append(suffix);
    return ok;
  }

  void Apply(const CKP4TextBuffer& buffer) override {
    this->source.Write(Converter<Source>::ApplyValue(Values(buffer)));
  }

  // The buffer without its prefix and suffix.
  static CKP4TextBuffer Values(const CKP4TextBuffer& buffer) {
    CKP4TextBuffer values = buffer;
    values.RemoveLast();
    values.RemoveFirst();
    return values;
  }

 private:
  std::wstring label_;
  std::wstring suffix_;
};

}  // namespace KP4Keyboard
