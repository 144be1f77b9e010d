#pragma once
// A setting made at run time by a screen model ("Stng/__Custom__/<name>"), optionally tied to a
// property of that model: writing the setting sets the property, a change of the property reaches
// the setting's observers (never the database or a mapper), and enabling either side enables the
// other. Not stored unless the save-custom switch is on or the id is marked persistent; a custom
// object that is not persistent never goes through the unit of work.
//
// The object does not own the property: a screen model detaches it (AttachProperty(nullptr))
// before it destroys the property.

#include <memory>
#include <string>

#include "Settings/Objects/SimpleSettingObject.h"

namespace Settings {

class ICustomProperty;

class CustomStngObject : public SimpleSettingObject {
 public:
  CustomStngObject();
  ~CustomStngObject() override;

  // Builder face: also marks the default as given.
  void SetDefault(const wchar_t* text) override;

  std::wstring GetValue() override;
  // The first text written to an object made without a default becomes its default too. The unit
  // of work or the observers run after the object's lock has been released.
  void SetValue(const wchar_t* text, int mode) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() override;
  void ReloadValue() override;

  void AttachProperty(ICustomProperty* property);
  void AttachPropertyAndInit(ICustomProperty* property);

 private:
  void InitializeOnce();
  void OnPropertyChanged();

  ICustomProperty* property_ = nullptr;
  // Either side may go first (a program-long model over a settings model opened again, or a
  // model storage closed before the settings): the property's handler holds only this token,
  // so a change raised after this setting is gone reaches nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool initialized_ = false;
  bool defaultSet_ = false;
};

}  // namespace Settings
