#pragma once
// A screen model's typed property that can mirror a custom setting (CustomStngObject): the
// setting reads and writes the value as setting text, the model reads and writes it typed, and
// both hear of every change through the property's change event. The property does not own the
// setting it is attached to. One thread (the GUI thread) uses a property.
//
// Instances for bool ("on"/"off"), int, double, std::wstring and boost::uuids::uuid (braced
// text) are used as they are. A text that does not parse gives the type's "no value": NaN, the
// largest int, the nil identifier, false; a cleared field must not keep the old value in silence.

#include <cmath>
#include <limits>
#include <string>

#include <boost/lexical_cast.hpp>
#include <boost/uuid/uuid.hpp>

#include "Settings/Interfaces/ICustomProperty.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Events/TEvent.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {

namespace PropertyText {

// Each gives the type's value of the text, or its "no value"; true when the text was a value.
inline bool Parse(const std::wstring& text, int& out) {
  if (boost::conversion::try_lexical_convert(Util::WideToUtf8(text), out)) return true;
  out = std::numeric_limits<int>::max();
  return false;
}
inline bool Parse(const std::wstring& text, double& out) {
  out = WStringToDouble(text);
  return !std::isnan(out) || text == L"nan";
}
inline bool Parse(const std::wstring& text, bool& out) {
  out = ValueTextToBool(text);
  return true;
}
inline bool Parse(const std::wstring& text, std::wstring& out) {
  out = text;
  return true;
}
inline bool Parse(const std::wstring& text, boost::uuids::uuid& out) {
  out = Util::WStringToUuid(text);
  return true;
}

inline std::wstring Format(const int& value) { return ValueToSettingText(value); }
// Seventeen significant digits: the text reads back as the same double.
inline std::wstring Format(const double& value) { return Util::ToWString(value); }
inline std::wstring Format(const bool& value) { return BoolToValueText(value); }
inline std::wstring Format(const std::wstring& value) { return value; }
// Braced and in capitals, as the map's ids are written everywhere else.
inline std::wstring Format(const boost::uuids::uuid& value) {
  std::wstring text = L"{" + Util::Utf8ToWide(Util::UuidToString(value)) + L"}";
  for (wchar_t& c : text)
    if (c >= L'a' && c <= L'f') c = static_cast<wchar_t>(c - L'a' + L'A');
  return text;
}

}  // namespace PropertyText

template <class T>
class TModelProperty : public ICustomProperty {
 public:
  // Not initialised: the first InitFromSettingText takes the setting's text.
  TModelProperty() : value_() {}
  // Initialised with the value: a later InitFromSettingText leaves it.
  explicit TModelProperty(const T& value) : value_(value), initialised_(true) {}

  void SetFromSettingText(const std::wstring& text) override {
    T parsed{};
    PropertyText::Parse(text, parsed);
    SetValue(parsed);
  }
  void InitFromSettingText(const std::wstring& text) override {
    if (initialised_) return;
    initialised_ = true;
    PropertyText::Parse(text, value_);
    Raise();
  }
  void GetSettingText(std::wstring& out) const override { out = PropertyText::Format(value_); }
  void SetEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Raise();
  }
  bool IsEnabled() const override { return enabled_; }
  void Subscribe(ChangeHandler handler, const void* owner) override {
    changed_.Subscribe(handler, EventHandling::KeyOf(owner));
  }
  void Unsubscribe(const void* owner) override { changed_.Unsubscribe(EventHandling::KeyOf(owner)); }

  // Marks the property initialised, also when the value stays; the change event follows only a
  // different value.
  virtual void SetValue(const T& value) {
    initialised_ = true;
    // A NaN never equals: each NaN written counts as a change.
    if (value == value_) return;
    value_ = value;
    Raise();
  }
  virtual T GetValue() const { return value_; }

  // Set by the first SetValue, SetFromSettingText or InitFromSettingText.
  bool IsInitialised() const { return initialised_; }

 protected:
  // The change event, always with 0; a derived first initialisation tells an equal value too.
  void Raise() { changed_.Raise(0); }

 private:
  T value_;
  EventHandling::TEventWithParameter<int> changed_;
  bool initialised_ = false;
  bool enabled_ = true;
};

}  // namespace Settings
