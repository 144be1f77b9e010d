#pragma once
// The bindings of controls to settings, one class template over the control class with a
// policy per class: Fill (once, when bound), UpdateControl (setting to control) and Write
// (control to setting).
//
// Settings change on any thread. A binding never touches its control from the observer call: it
// posts an UpdateControlCommand that finds the control by its kit object id when the GUI loop runs
// the command queue (a control gone by then, or an object of another class under that id, is left
// alone). The binding's own writes come back synchronously on the GUI thread; only those echoes are
// suppressed, so a change from another thread during a write is never lost.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Loop/CGUI.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObject.h"

class CKP4AdvancedCheckboxButtonControl;
class CKP4AdvancedRadioButtonControl;
class CKP4Button;
class CKP4ButtonControl;
class CKP4CheckBoxControl;
class CKP4CheckBoxControl2;
class CKP4IconCheckboxButtonControl;
class CKP4IconSliderControl;
class CKP4IconValueButtonControl;
class CKP4LabelControl;
class CKP4MultiValueButton;
class CKP4RadioButtonControl;
class CKP4RadioButtonControl2;
class CKP4ScaleButtonControl;
class CKP4TextControl;
class CKP4ValueButtonControl;

namespace Binding {

// The policy of a control class; every bindable class has a specialisation (ControlBinders.cpp).
template <class Control>
struct Policy {
  static void Fill(Control&, const Settings::SettingObjectPtr&) {}
  static void UpdateControl(Control&, const Settings::SettingObjectPtr&) {}
  static void Write(Control&, const Settings::SettingObjectPtr&) {}
};

#define YQ_DECLARE_BINDING_POLICY(Control)                                        \
  template <>                                                                     \
  struct Policy<Control> {                                                        \
    static void Fill(Control& control, const Settings::SettingObjectPtr& setting); \
    static void UpdateControl(Control& control, const Settings::SettingObjectPtr& setting); \
    static void Write(Control& control, const Settings::SettingObjectPtr& setting); \
  };

YQ_DECLARE_BINDING_POLICY(CKP4ButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4ValueButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4ScaleButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4IconValueButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4MultiValueButton)
YQ_DECLARE_BINDING_POLICY(CKP4LabelControl)
YQ_DECLARE_BINDING_POLICY(CKP4TextControl)
YQ_DECLARE_BINDING_POLICY(CKP4RadioButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4RadioButtonControl2)
YQ_DECLARE_BINDING_POLICY(CKP4AdvancedRadioButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4CheckBoxControl)
YQ_DECLARE_BINDING_POLICY(CKP4CheckBoxControl2)
YQ_DECLARE_BINDING_POLICY(CKP4IconCheckboxButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4AdvancedCheckboxButtonControl)
YQ_DECLARE_BINDING_POLICY(CKP4IconSliderControl)

#undef YQ_DECLARE_BINDING_POLICY

// Disabled and greyed out exactly while the setting is not enabled.
void ApplyEnabledState(CGUIObject& control, const Settings::SettingObjectPtr& setting);
// Null without a settings model.
Settings::IObserverHandler* GetObserverHandler();

// The enabled state a binding last gave its control (-1 before the first). A value change leaves
// the control's states alone while the setting's enabled state is the one last given, so a
// control its screen keeps greyed (a value shown, never edited there) stays greyed.
using AppliedEnabledState = std::shared_ptr<std::atomic<int>>;

// Shows the setting on the control found under the id when the GUI loop runs the command.
template <class Control>
class UpdateControlCommand : public CGUICommand {
 public:
  UpdateControlCommand(ObjectHandle_t controlId, Settings::SettingObjectPtr setting,
                       AppliedEnabledState applied = AppliedEnabledState())
      : setting_(std::move(setting)), controlId_(controlId), applied_(std::move(applied)) {}

  void Do() override {
    CGUI* root = CGUI::GetInstance();
    if (!root || !setting_) return;
    auto* control = dynamic_cast<Control*>(root->GetObjectByID(controlId_));
    if (!control) return;
    Policy<Control>::UpdateControl(*control, setting_);
    const int enabled = setting_->IsEnabled() ? 1 : 0;
    if (!applied_ || applied_->exchange(enabled) != enabled) ApplyEnabledState(*control, setting_);
    control->InvalidateArea();
  }

  ObjectHandle_t GetControlId() const { return controlId_; }

 private:
  Settings::SettingObjectPtr setting_;
  ObjectHandle_t controlId_;
  AppliedEnabledState applied_;
};

namespace details {
template <class Control>
using UpdateControlCommand = Binding::UpdateControlCommand<Control>;
}  // namespace details

}  // namespace Binding

template <class Control>
class TControlBinder : public BaseControlBinder, public Settings::IObjectObserver {
 public:
  TControlBinder() = default;
  TControlBinder(const TControlBinder&) = delete;
  TControlBinder& operator=(const TControlBinder&) = delete;
  // After Unsubscribe returns no observer call runs on any thread.
  ~TControlBinder() override {
    if (!subscribedId_.empty())
      if (Settings::IObserverHandler* handler = Binding::GetObserverHandler()) handler->Unsubscribe(subscribedId_, this);
  }

  // The null id leaves the binding inert (unsubscribed, showing nothing); an unknown id binds
  // to the model's shared dummy.
  void Bind(Control* control, const std::string& settingId);

  void OnControlChanged(CGUIObject* argument) override {
    auto* control = dynamic_cast<Control*>(argument);
    if (!control || !setting_ || IsEcho()) return;
    const WriteScope scope(*this);
    Binding::Policy<Control>::Write(*control, Settings::SettingObjectPtr(setting_));
  }

  void OnChanged(Settings::ISettingObject*) override {
    if (IsEcho()) return;
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Binding::UpdateControlCommand<Control>(controlId_, setting_, applied_)));
  }

  const Settings::SettingObjectPtr& GetSetting() const { return setting_; }
  ObjectHandle_t GetControlId() const { return controlId_; }

 private:
  // Marks the calling thread as the one writing (or filling) for the scope's lifetime.
  class WriteScope {
   public:
    explicit WriteScope(TControlBinder& owner) : owner_(owner) { owner_.writer_.store(std::this_thread::get_id()); }
    ~WriteScope() { owner_.writer_.store(std::thread::id()); }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    TControlBinder& owner_;
  };
  // A notification on the thread that is writing for this binding is its own echo.
  bool IsEcho() const { return writer_.load() == std::this_thread::get_id(); }

  Settings::SettingObjectPtr setting_;
  ObjectHandle_t controlId_ = 0;
  Binding::AppliedEnabledState applied_ = std::make_shared<std::atomic<int>>(-1);
  std::string subscribedId_;
  std::atomic<std::thread::id> writer_{};
};

// Defined here: shared with the binder registry's template.
bool IsNullSettingId(const std::string& settingId);
Settings::SettingObjectPtr FindSettingObject(const std::string& settingId);

template <class Control>
void TControlBinder<Control>::Bind(Control* control, const std::string& settingId) {
  if (IsNullSettingId(settingId)) return;
  controlId_ = control->GetID();
  setting_ = FindSettingObject(settingId);
  if (!setting_) return;
  if (Settings::IObserverHandler* handler = Binding::GetObserverHandler()) {
    handler->Subscribe(settingId, this);
    subscribedId_ = settingId;
  }
  const WriteScope scope(*this);
  Binding::Policy<Control>::UpdateControl(*control, setting_);
  Binding::Policy<Control>::Fill(*control, setting_);
  Binding::ApplyEnabledState(*control, setting_);
  applied_->store(setting_->IsEnabled() ? 1 : 0);
}

template <class Control>
void KP4Binder::Bind(Control* control, const std::string& settingId) {
  if (!IsEnabled() || !control) return;
  auto binding = std::make_shared<TControlBinder<Control>>();
  Register(control, static_cast<KP4Subject*>(control), binding);
  binding->Bind(control, settingId);
}
