#include "ScreenFramework/Binders/ControlBinders.h"

#include <charconv>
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

// A button that shows a setting opens the setting's editor unless it has a command of its own.
void PrepareButton(CKP4Button& inner, const Settings::SettingObjectPtr& setting) {
  if (!inner.GetCommand()) {
    auto* command = new BindingCommand;
    command->SetSettingId(setting->GetId().Text());
    inner.SetCommand(CGUICommandPtr(command));
  }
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

// Buttons: the caption or the value label shows the display text with its unit.
void Policy<CKP4ButtonControl>::Fill(CKP4ButtonControl& control, const Settings::SettingObjectPtr& setting) {
  PrepareButton(*control.GetInnerButton(), setting);
}
void Policy<CKP4ButtonControl>::UpdateControl(CKP4ButtonControl& control, const Settings::SettingObjectPtr& setting) {
  control.SetCaption(DisplayText(setting, true));
}
void Policy<CKP4ButtonControl>::Write(CKP4ButtonControl&, const Settings::SettingObjectPtr&) {}

void Policy<CKP4ValueButtonControl>::Fill(CKP4ValueButtonControl& control, const Settings::SettingObjectPtr& setting) {
  PrepareButton(*control.GetCaptionButton(), setting);
}
void Policy<CKP4ValueButtonControl>::UpdateControl(CKP4ValueButtonControl& control,
                                                   const Settings::SettingObjectPtr& setting) {
  control.SetValueText(DisplayText(setting, true));
}
void Policy<CKP4ValueButtonControl>::Write(CKP4ValueButtonControl&, const Settings::SettingObjectPtr&) {}

// The scale and icon value buttons show and open their setting as the plain value button does.
void Policy<CKP4ScaleButtonControl>::Fill(CKP4ScaleButtonControl& control, const Settings::SettingObjectPtr& setting) {
  PrepareButton(*control.GetCaptionButton(), setting);
}
void Policy<CKP4ScaleButtonControl>::UpdateControl(CKP4ScaleButtonControl& control,
                                                   const Settings::SettingObjectPtr& setting) {
  control.SetValueText(DisplayText(setting, true));
}
void Policy<CKP4ScaleButtonControl>::Write(CKP4ScaleButtonControl&, const Settings::SettingObjectPtr&) {}

void Policy<CKP4IconValueButtonControl>::Fill(CKP4IconValueButtonControl& control,
                                              const Settings::SettingObjectPtr& setting) {
  PrepareButton(*control.GetCaptionButton(), setting);
}
void Policy<CKP4IconValueButtonControl>::UpdateControl(CKP4IconValueButtonControl& control,
                                                       const Settings::SettingObjectPtr& setting) {
  control.SetValueText(DisplayText(setting, true));
}
void Policy<CKP4IconValueButtonControl>::Write(CKP4IconValueButtonControl&, const Settings::SettingObjectPtr&) {}

void Policy<CKP4MultiValueButton>::Fill(CKP4MultiValueButton& control, const Settings::SettingObjectPtr& setting) {
  PrepareButton(*control.GetCaptionButton(), setting);
}
// The first update adds the value label; later ones replace its text, so the button keeps
// following the setting however often it changes.
void Policy<CKP4MultiValueButton>::UpdateControl(CKP4MultiValueButton& control,
                                                 const Settings::SettingObjectPtr& setting) {
  if (control.GetValueLabels().empty())
    control.AddValueText(DisplayText(setting, true));
  else
    control.SetValueText(0, DisplayText(setting, true));
}
void Policy<CKP4MultiValueButton>::Write(CKP4MultiValueButton&, const Settings::SettingObjectPtr&) {}

void Policy<CKP4LabelControl>::Fill(CKP4LabelControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4LabelControl>::UpdateControl(CKP4LabelControl& control, const Settings::SettingObjectPtr& setting) {
  control.SetTextIfChanged(DisplayText(setting, true));
}
void Policy<CKP4LabelControl>::Write(CKP4LabelControl&, const Settings::SettingObjectPtr&) {}

void Policy<CKP4TextControl>::Fill(CKP4TextControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4TextControl>::UpdateControl(CKP4TextControl& control, const Settings::SettingObjectPtr& setting) {
  control.SetText(DisplayText(setting, false));
}
void Policy<CKP4TextControl>::Write(CKP4TextControl&, const Settings::SettingObjectPtr&) {}

// Radio buttons: "on" selects; "off" leaves the selection to the other members.
void Policy<CKP4RadioButtonControl>::Fill(CKP4RadioButtonControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4RadioButtonControl>::UpdateControl(CKP4RadioButtonControl& control,
                                                   const Settings::SettingObjectPtr& setting) {
  if (Settings::GetObjectBool(setting)) control.Select();
}
void Policy<CKP4RadioButtonControl>::Write(CKP4RadioButtonControl& control,
                                           const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsSelected());
}

void Policy<CKP4RadioButtonControl2>::Fill(CKP4RadioButtonControl2&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4RadioButtonControl2>::UpdateControl(CKP4RadioButtonControl2& control,
                                                    const Settings::SettingObjectPtr& setting) {
  if (Settings::GetObjectBool(setting)) control.Select();
}
void Policy<CKP4RadioButtonControl2>::Write(CKP4RadioButtonControl2& control,
                                            const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsChecked());
}

void Policy<CKP4AdvancedRadioButtonControl>::Fill(CKP4AdvancedRadioButtonControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4AdvancedRadioButtonControl>::UpdateControl(CKP4AdvancedRadioButtonControl& control,
                                                           const Settings::SettingObjectPtr& setting) {
  if (Settings::GetObjectBool(setting)) control.GetRadioMark()->Select();
}
void Policy<CKP4AdvancedRadioButtonControl>::Write(CKP4AdvancedRadioButtonControl& control,
                                                   const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsChecked());
}

// Check boxes: checked exactly while the setting is "on".
void Policy<CKP4CheckBoxControl>::Fill(CKP4CheckBoxControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4CheckBoxControl>::UpdateControl(CKP4CheckBoxControl& control,
                                                const Settings::SettingObjectPtr& setting) {
  control.SetChecked(Settings::GetObjectBool(setting));
}
void Policy<CKP4CheckBoxControl>::Write(CKP4CheckBoxControl& control, const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsChecked());
}

void Policy<CKP4IconCheckboxButtonControl>::Fill(CKP4IconCheckboxButtonControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4IconCheckboxButtonControl>::UpdateControl(CKP4IconCheckboxButtonControl& control,
                                                          const Settings::SettingObjectPtr& setting) {
  control.SetChecked(Settings::GetObjectBool(setting));
}
void Policy<CKP4IconCheckboxButtonControl>::Write(CKP4IconCheckboxButtonControl& control,
                                                  const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsChecked());
}

void Policy<CKP4CheckBoxControl2>::Fill(CKP4CheckBoxControl2&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4CheckBoxControl2>::UpdateControl(CKP4CheckBoxControl2& control,
                                                 const Settings::SettingObjectPtr& setting) {
  const bool on = Settings::GetObjectBool(setting);
  if (on != control.IsSelected()) control.SetChecked(on);
}
void Policy<CKP4CheckBoxControl2>::Write(CKP4CheckBoxControl2& control, const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsSelected());
}

// While checked the row's button gives up its command (the row is the choice itself); it gets
// it back when unchecked.
void Policy<CKP4AdvancedCheckboxButtonControl>::Fill(CKP4AdvancedCheckboxButtonControl&,
                                                     const Settings::SettingObjectPtr&) {}
void Policy<CKP4AdvancedCheckboxButtonControl>::UpdateControl(CKP4AdvancedCheckboxButtonControl& control,
                                                              const Settings::SettingObjectPtr& setting) {
  const bool on = Settings::GetObjectBool(setting);
  if (on != control.IsChecked()) control.GetCheckMark()->SetChecked(on);
  CKP4ButtonControl* button = control.GetButtonControl();
  CommandStash& stash = StashOf(control);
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
void Policy<CKP4AdvancedCheckboxButtonControl>::Write(CKP4AdvancedCheckboxButtonControl& control,
                                                      const Settings::SettingObjectPtr& setting) {
  WriteBool(setting, control.IsChecked());
}

// The slider follows a decimal value; a text that is no number leaves it where it is.
void Policy<CKP4IconSliderControl>::Fill(CKP4IconSliderControl&, const Settings::SettingObjectPtr&) {}
void Policy<CKP4IconSliderControl>::UpdateControl(CKP4IconSliderControl& control,
                                                  const Settings::SettingObjectPtr& setting) {
  const std::string text = Util::WideToUtf8(setting->GetValue());
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return;
  if (value != control.GetValue()) control.SetValue(value);
}
void Policy<CKP4IconSliderControl>::Write(CKP4IconSliderControl& control, const Settings::SettingObjectPtr& setting) {
  Settings::SetObjectValue(setting, std::to_wstring(control.GetValue()), 0);
}

}  // namespace Binding

int KP4Binder::BindValueEditor(CKP4ValueButtonControl* button, const std::string& settingId) {
  if (!IsEnabled() || !button) return 0;
  Bind(button, settingId);
  return 1;
}

void KP4Binder::BindScreen(CGUIObject* screen, KP4Subject* subject, const std::string& settingId) {
  if (!IsEnabled() || !screen || !subject) return;
  auto binding = std::make_shared<TControlBinder<CGUIObject>>();
  Register(screen, subject, binding);
  binding->Bind(screen, settingId);
}
