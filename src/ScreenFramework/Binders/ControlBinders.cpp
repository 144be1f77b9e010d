#include "ScreenFramework/Binders/ControlBinders.h"

#include <string>

#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconValueButtonControl.h"
#include "Controls/Buttons/CKP4ScaleButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Text/CKP4TextControl.h"
#include "Core/Settings/DisplayText.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Text/TextConversion.h"

bool IsNullSettingId(const std::string& settingId) { return Settings::IsNullId(settingId); }

Settings::SettingObjectPtr FindSettingObject(const std::string& settingId) { return Settings::GetObjectById(settingId); }

namespace Binding {

namespace {

eC_String DisplayText(const Settings::SettingObjectPtr& setting, bool withUnit) {
  return eC_String(Settings::GetDisplayText(setting, withUnit));
}

void WriteBool(const Settings::SettingObjectPtr& setting, bool value) {
  Settings::SetObjectValue(setting, Settings::BoolToValueText(value), 0);
}

CGUICommandPtr MakeEditorOpener(const Settings::SettingObjectPtr& setting) {
  auto* command = new BindingCommand;
  command->SetSettingId(setting->GetId().Text());
  return CGUICommandPtr(command);
}

// A button that shows a setting opens the setting's editor unless it has a command of its own.
void PrepareButton(CKP4Button& inner, const Settings::SettingObjectPtr& setting) {
  if (!inner.GetCommand()) inner.SetCommand(MakeEditorOpener(setting));
  inner.SetBehaviour(new ClickBehaviour);
}

// Keeps the command an advanced check box gives up while it is checked; a child of the control,
// so it goes with it.
class CommandStash : public CGUIObject {
 public:
  explicit CommandStash(CGUICompositeObject* parent) : CGUIObject(parent, 0, 0, 0, 0) {
    SetFocussable(false);
    SetClickThrough(true);
  }
  CGUICommandPtr command;
};

CommandStash& StashOf(CKP4AdvancedCheckboxButtonControl& control) {
  for (std::size_t i = 0; i < control.GetNumberOfChildren(); ++i)
    if (auto* stash = dynamic_cast<CommandStash*>(control.GetChild(i))) return *stash;
  return *new CommandStash(&control);
}

}  // namespace

Settings::IObserverHandler* GetObserverHandler() {
  Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
  return model ? model->GetObserverHandler() : nullptr;
}

void ApplyEnabledState(CGUIObject& control, const Settings::SettingObjectPtr& setting) {
  const bool off = !setting->IsEnabled();
  control.SetDisabled(off);
  control.SetGrayedOut(off);
}

}  // namespace Binding

using Binding::DisplayText;
using Binding::PlainPolicy;
using Binding::PrepareButton;
using Binding::WriteBool;
using Settings::SettingObjectPtr;

// Buttons: the caption or the value label shows the display text with its unit.
template <>
void TBaseControlBinder<CKP4ButtonControl>::PrepareControl(CKP4ButtonControl* control,
                                                         const SettingObjectPtr& setting) const {
  // The control's own SetCommand, which refreshes the control from its new command.
  if (!control->GetCommand()) control->SetCommand(Binding::MakeEditorOpener(setting));
  control->GetInnerButton()->SetBehaviour(new ClickBehaviour);
}
template <>
void TBaseControlBinder<CKP4ButtonControl>::UpdateControl(CKP4ButtonControl* control,
                                                        const SettingObjectPtr& setting) const {
  control->SetCaption(DisplayText(setting, true));
}

template <>
void TBaseControlBinder<CKP4ValueButtonControl>::PrepareControl(CKP4ValueButtonControl* control,
                                                              const SettingObjectPtr& setting) const {
  PrepareButton(*control->GetCaptionButton(), setting);
}
template <>
void TBaseControlBinder<CKP4ValueButtonControl>::UpdateControl(CKP4ValueButtonControl* control,
                                                             const SettingObjectPtr& setting) const {
  control->SetValueText(DisplayText(setting, true));
}

// The scale and icon value buttons show and open their setting as the plain value button does.
template <>
void TBaseControlBinder<CKP4ScaleButtonControl>::PrepareControl(CKP4ScaleButtonControl* control,
                                                              const SettingObjectPtr& setting) const {
  PrepareButton(*control->GetCaptionButton(), setting);
}
template <>
void TBaseControlBinder<CKP4ScaleButtonControl>::UpdateControl(CKP4ScaleButtonControl* control,
                                                             const SettingObjectPtr& setting) const {
  control->SetValueText(DisplayText(setting, true));
}

template <>
void PlainPolicy<CKP4IconValueButtonControl>::PrepareControl(CKP4IconValueButtonControl* control,
                                                             const SettingObjectPtr& setting) const {
  PrepareButton(*control->GetCaptionButton(), setting);
}
template <>
void PlainPolicy<CKP4IconValueButtonControl>::UpdateControl(CKP4IconValueButtonControl* control,
                                                            const SettingObjectPtr& setting) const {
  control->SetValueText(DisplayText(setting, true));
}

template <>
void TBaseControlBinder<CKP4MultiValueButton>::PrepareControl(CKP4MultiValueButton* control,
                                                            const SettingObjectPtr& setting) const {
  PrepareButton(*control->GetCaptionButton(), setting);
}
// The first update adds the value label; later ones replace its text, so the button keeps
// following the setting however often it changes.
template <>
void TBaseControlBinder<CKP4MultiValueButton>::UpdateControl(CKP4MultiValueButton* control,
                                                           const SettingObjectPtr& setting) const {
  if (control->GetValueLabels().empty())
    control->AddValueText(DisplayText(setting, true));
  else
    control->SetValueText(0, DisplayText(setting, true));
}

template <>
void TBaseControlBinder<CKP4LabelControl>::UpdateControl(CKP4LabelControl* control,
                                                       const SettingObjectPtr& setting) const {
  control->SetTextIfChanged(DisplayText(setting, true));
}

template <>
void TBaseControlBinder<CKP4TextControl>::UpdateControl(CKP4TextControl* control,
                                                      const SettingObjectPtr& setting) const {
  control->SetText(DisplayText(setting, false));
}

// Radio buttons: "on" selects; "off" leaves the selection to the other members.
template <>
void PlainPolicy<CKP4RadioButtonControl>::UpdateControl(CKP4RadioButtonControl* control,
                                                        const SettingObjectPtr& setting) const {
  if (Settings::GetObjectBool(setting)) control->Select();
}
template <>
void PlainPolicy<CKP4RadioButtonControl>::UpdateSetting(CKP4RadioButtonControl* control,
                                                        const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsSelected());
}

template <>
void PlainPolicy<CKP4RadioButtonControl2>::UpdateControl(CKP4RadioButtonControl2* control,
                                                         const SettingObjectPtr& setting) const {
  if (Settings::GetObjectBool(setting)) control->Select();
}
template <>
void PlainPolicy<CKP4RadioButtonControl2>::UpdateSetting(CKP4RadioButtonControl2* control,
                                                         const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsChecked());
}

template <>
void PlainPolicy<CKP4AdvancedRadioButtonControl>::UpdateControl(CKP4AdvancedRadioButtonControl* control,
                                                                const SettingObjectPtr& setting) const {
  if (Settings::GetObjectBool(setting)) control->GetRadioMark()->Select();
}
template <>
void PlainPolicy<CKP4AdvancedRadioButtonControl>::UpdateSetting(CKP4AdvancedRadioButtonControl* control,
                                                                const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsChecked());
}

// Check boxes: checked exactly while the setting is "on".
template <>
void PlainPolicy<CKP4CheckBoxControl>::UpdateControl(CKP4CheckBoxControl* control,
                                                     const SettingObjectPtr& setting) const {
  control->SetChecked(Settings::GetObjectBool(setting));
}
template <>
void PlainPolicy<CKP4CheckBoxControl>::UpdateSetting(CKP4CheckBoxControl* control,
                                                     const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsChecked());
}

template <>
void PlainPolicy<CKP4IconCheckboxButtonControl>::UpdateControl(CKP4IconCheckboxButtonControl* control,
                                                               const SettingObjectPtr& setting) const {
  control->SetChecked(Settings::GetObjectBool(setting));
}
template <>
void PlainPolicy<CKP4IconCheckboxButtonControl>::UpdateSetting(CKP4IconCheckboxButtonControl* control,
                                                               const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsChecked());
}

template <>
void PlainPolicy<CKP4CheckBoxControl2>::UpdateControl(CKP4CheckBoxControl2* control,
                                                      const SettingObjectPtr& setting) const {
  control->SetChecked(Settings::GetObjectBool(setting));
}
template <>
void PlainPolicy<CKP4CheckBoxControl2>::UpdateSetting(CKP4CheckBoxControl2* control,
                                                      const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsSelected());
}

// While checked the row's button gives up its command (the row is the choice itself); it gets
// it back when unchecked.
template <>
void PlainPolicy<CKP4AdvancedCheckboxButtonControl>::UpdateControl(CKP4AdvancedCheckboxButtonControl* control,
                                                                   const SettingObjectPtr& setting) const {
  const bool on = Settings::GetObjectBool(setting);
  control->GetCheckMark()->SetChecked(on);
  CKP4ButtonControl* button = control->GetButtonControl();
  Binding::CommandStash& stash = Binding::StashOf(*control);
  if (on) {
    if (CGUICommandPtr command = button->GetCommand()) {
      stash.command = command;
      button->GetInnerButton()->SetCommand(CGUICommandPtr());
    }
  } else if (stash.command) {
    button->SetCommand(stash.command);
    stash.command = CGUICommandPtr();
  }
}
template <>
void PlainPolicy<CKP4AdvancedCheckboxButtonControl>::UpdateSetting(CKP4AdvancedCheckboxButtonControl* control,
                                                                   const SettingObjectPtr& setting) const {
  WriteBool(setting, control->IsChecked());
}

// The slider shows the value text read as the kit reads an integer: its leading digits, 0 when
// there are none.
template <>
void TBaseControlBinder<CKP4IconSliderControl>::UpdateControl(CKP4IconSliderControl* control,
                                                            const SettingObjectPtr& setting) const {
  const int value = eC_String(setting->GetValue()).ToInt();
  if (value != control->GetValue()) control->SetValue(value);
}
void TControl2SettingBinder<CKP4IconSliderControl>::UpdateSetting(CKP4IconSliderControl* control,
                                                                 SettingObjectPtr setting) {
  Settings::SetObjectValue(setting, std::to_wstring(control->GetValue()), 0);
}

int KP4Binder::BindValueEditor(CKP4ValueButtonControl* button, const std::string& settingId) {
  if (!IsEnabled() || !button) return 0;
  Bind(button, settingId);
  return 1;
}

void KP4Binder::BindScreen(CGUIObject* screen, KP4Subject* subject, const std::string& settingId) {
  if (!IsEnabled() || !screen || !subject) return;
  auto binding = std::make_shared<TControlBinder<CGUIObject, Settings::ObjectId>>();
  Register(screen, subject, binding);
  binding->Connect(screen, settingId);
}
