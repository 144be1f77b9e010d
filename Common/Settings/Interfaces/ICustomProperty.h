#pragma once
// A screen model's property that mirrors one custom setting. The property does not own the setting
// object; the setting does not own the property.

#include <string>

#include <boost/function.hpp>

namespace Settings {

class ICustomProperty {
 public:
  // Called with the change event's argument, 0 for every change of the value or the enabled flag.
  using ChangeHandler = boost::function<void(int)>;

  virtual ~ICustomProperty() = default;
  // Parses the text into the property's value (raises the change event when the value differs).
  virtual void SetFromSettingText(const std::wstring& text) = 0;
  // On the property's first call only: takes the text and raises the change event.
  virtual void InitFromSettingText(const std::wstring& text) = 0;
  virtual void GetSettingText(std::wstring& out) const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  // The handler runs after the value or the enabled flag has changed; it is taken by value.
  virtual void Subscribe(ChangeHandler handler, const void* owner) = 0;
  virtual void Unsubscribe(const void* owner) = 0;
};

}  // namespace Settings
