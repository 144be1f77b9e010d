#pragma once
// A model property that owns a custom setting of its own ("Stng/__Custom__/<key>"), made after a
// prototype setting of the catalogue, so that screens bind controls to it by setting id while
// the model reads and writes it typed and hears every change through its change event. A
// std::wstring property may carry value choices: enumeration items of its own setting copied
// from the items of an enumerated prototype, one radio button each.
//
// GUI thread only. A property is copyable (models keep them in vectors); a copy shares the
// setting but does not hold it, so only the property that bound the setting releases it. Bind
// after the vector has its final size: the setting keeps the address of the bound property.

#include <limits>
#include <map>
#include <string>

#include "ScreenModel/Core/CustomSettingBinding.h"
#include "Settings/Objects/TModelProperty.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {

namespace SmartText {
// Text that does not read as a whole decimal integer gives the largest int.
inline int ParseInt(const std::wstring& text) {
  int value = 0;
  return boost::conversion::try_lexical_convert(Util::WideToUtf8(text), value) ? value
                                                                                : std::numeric_limits<int>::max();
}
}  // namespace SmartText

template <class T>
class TSmartProperty : public TModelProperty<T> {
 public:
  TSmartProperty() = default;
  TSmartProperty(const TSmartProperty& other)
      : TModelProperty<T>(other), bound_(other.bound_), setting_(other.setting_), choices_(other.choices_) {}
  TSmartProperty& operator=(const TSmartProperty& other) {
    if (this == &other) return *this;
    Release();
    TModelProperty<T>::operator=(other);
    bound_ = other.bound_;
    setting_ = other.setting_;
    choices_ = other.choices_;
    return *this;
  }
  ~TSmartProperty() override { Release(); }

  void SetFromSettingText(const std::wstring& text) override {
    if constexpr (std::is_same<T, int>::value) {
      this->SetValue(SmartText::ParseInt(text));
    } else {
      TModelProperty<T>::SetFromSettingText(text);
    }
  }
  // The first value is told once, also when it equals the one held.
  void InitFromSettingText(const std::wstring& text) override {
    if constexpr (std::is_same<T, int>::value) {
      if (this->IsInitialised()) return;
      // A write raises the event only for a different value; the first value is told anyway.
      const int parsed = SmartText::ParseInt(text);
      const bool same = parsed == this->GetValue();
      this->SetValue(parsed);
      if (same) this->Raise();
    } else {
      TModelProperty<T>::InitFromSettingText(text);
    }
  }

  // Once, right after construction: the custom setting of the key, made on first use after the
  // prototype, with this property as its source; state says whether its value survives a restart.
  // A setting already made under the key is shared as it is and keeps its own source. The default
  // text becomes the new setting's default, and caption, short name and format are written into
  // each of its views, each only when it is not empty.
  void CreateSetting(bool state, const std::string& prototypeId, const std::string& key, const std::wstring& caption,
                     const std::wstring& shortName, const std::wstring& defaultText, const std::wstring& format) {
    bound_ = true;
    bool made = false;
    // The new setting is fetched while the old one is still held: binding the same key again finds
    // the setting this property is the source of, and it stays so.
    SettingObjectPtr setting = ModelSettings::GetOrCreateMarkedCustomObject(
        state, prototypeId, key, this, Given(caption), Given(shortName), Given(defaultText), Given(format), &made);
    if (setting && setting == setting_) {
      holder_ = holder_ || made;
      return;
    }
    Release();
    setting_ = setting;
    // A setting found under the key keeps calling the property it has, so only its maker releases it.
    holder_ = made;
  }
  // The setting with the prototype's views and default as they are.
  void BindToSetting(bool stored, const std::string& prototypeId, const std::string& key) {
    CreateSetting(stored, prototypeId, key, std::wstring(), std::wstring(), std::wstring(), std::wstring());
  }

  // Needs a bound property: the setting's own copy of the prototype's enumeration item, under the
  // item's id, replacing an earlier one. An id that names no enumeration item gives an empty choice.
  void AddItem(const std::string& itemId) {
    choices_[itemId] = setting_ ? ModelSettings::GetEnumeratorById(setting_->GetId().Text(), itemId)
                                : SettingObjectPtr();
  }
  void AddChoice(const std::string& choiceId) { AddItem(choiceId); }
  // The id of the choice's own setting, for a radio button; empty without one.
  std::string GetChoiceSettingId(const std::string& choiceId) const {
    const auto found = choices_.find(choiceId);
    if (found == choices_.end() || !found->second) return std::string();
    return found->second->GetId().Text();
  }

  bool IsBound() const { return bound_; }
  const SettingObjectPtr& GetSetting() const { return setting_; }
  std::string GetSettingId() const { return setting_ ? std::string(setting_->GetId().Text()) : std::string(); }

 private:
  static const std::wstring& Given(const std::wstring& text) {
    return text.empty() ? ModelSettings::kTextNotGiven : text;
  }
  void Release() {
    if (holder_) ModelSettings::DetachCustomProperty(setting_);
    holder_ = false;
    setting_ = SettingObjectPtr();
  }

  bool bound_ = false;
  // True for the property the setting calls; copies share the setting without holding it.
  bool holder_ = false;
  SettingObjectPtr setting_;
  std::map<std::string, SettingObjectPtr> choices_;
};

}  // namespace Settings
