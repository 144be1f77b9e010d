#pragma once
// Where an edited value lives: a setting, or a text shared with the screen that asked for it.

#include <memory>
#include <string>

#include "Settings/Interfaces/ISettingObject.h"

namespace KP4Keyboard {

class CKP4IDataSource {
 public:
  virtual ~CKP4IDataSource() = default;
  virtual std::wstring Read() const = 0;
  virtual void Write(const std::wstring& text) = 0;
};

// A text shared with its caller: what Write stores the caller sees at once. Without a target it
// reads empty and writes nothing.
class CKP4PointerSource : public CKP4IDataSource {
 public:
  void SetTarget(const std::shared_ptr<std::wstring>& target) { target_ = target; }
  std::wstring Read() const override { return target_ ? *target_ : std::wstring(); }
  void Write(const std::wstring& text) override {
    if (target_) *target_ = text;
  }

 private:
  std::shared_ptr<std::wstring> target_;
};

// A setting, read and written in the user's units (lengths in the chosen foot unit). It takes no
// reference on the setting: the settings model keeps every setting object alive while it runs.
// Without a setting it reads empty and writes nothing.
class CKP4SettingsSource : public CKP4IDataSource {
 public:
  void SetSetting(const Settings::SettingObjectPtr& setting) { setting_ = setting.get(); }
  std::wstring Read() const override;
  void Write(const std::wstring& text) override;

 private:
  Settings::ISettingObject* setting_ = nullptr;
};

}  // namespace KP4Keyboard
