#pragma once
// The bindings of controls to settings, one class template over the control class and the
// setting-id type, with a writing policy per control class: PrepareControl (once, when bound),
// UpdateControl (setting to control) and UpdateSetting (control to setting).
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
#include <type_traits>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Loop/CGUI.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ObjectId.h"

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

// The writing policy of a control class, for the classes that carry a policy object: writing
// the control's value into the setting is the one virtual step, and none of these classes has a
// value to write but the slider. UpdateControl (setting to control) and PrepareControl (once, at
// bind time) do nothing unless the class specialises them (ControlBinders.cpp).
template <class Control>
class TBaseControlBinder {
 public:
  virtual ~TBaseControlBinder() = default;
  virtual void UpdateSetting(Control*, Settings::SettingObjectPtr) {}
  void UpdateControl(Control*, const Settings::SettingObjectPtr&) const {}
  void PrepareControl(Control*, const Settings::SettingObjectPtr&) const {}
};

template <class Control>
class TControl2SettingBinder : public TBaseControlBinder<Control> {};

// The slider writes its value as a decimal integer.
template <>
class TControl2SettingBinder<CKP4IconSliderControl> : public TBaseControlBinder<CKP4IconSliderControl> {
 public:
  void UpdateSetting(CKP4IconSliderControl* control, Settings::SettingObjectPtr setting) override;
};

namespace Binding {

// The writing policy of the other control classes: the same three steps without virtual
// operations; each does nothing unless the class specialises it (a class outside the widget set
// specialises it beside itself, as the battery screen's toggle does).
template <class Control>
struct PlainPolicy {
  void UpdateControl(Control*, const Settings::SettingObjectPtr&) const {}
  void PrepareControl(Control*, const Settings::SettingObjectPtr&) const {}
  void UpdateSetting(Control*, const Settings::SettingObjectPtr&) const {}
};

// The classes whose writing policy is a TControl2SettingBinder.
template <class Control>
struct HasPolicyObject : std::false_type {};
#define YQ_BINDING_POLICY_OBJECT(Control) \
  template <>                             \
  struct HasPolicyObject<Control> : std::true_type {};
YQ_BINDING_POLICY_OBJECT(CKP4ButtonControl)
YQ_BINDING_POLICY_OBJECT(CKP4ValueButtonControl)
YQ_BINDING_POLICY_OBJECT(CKP4ScaleButtonControl)
YQ_BINDING_POLICY_OBJECT(CKP4MultiValueButton)
YQ_BINDING_POLICY_OBJECT(CKP4LabelControl)
YQ_BINDING_POLICY_OBJECT(CKP4TextControl)
YQ_BINDING_POLICY_OBJECT(CKP4IconSliderControl)
#undef YQ_BINDING_POLICY_OBJECT

template <class Control>
using PolicyOf =
    std::conditional_t<HasPolicyObject<Control>::value, TControl2SettingBinder<Control>, PlainPolicy<Control>>;

}  // namespace Binding

// The per-class steps, defined in ControlBinders.cpp.
#define YQ_BINDING_STEP(Policy, Control, Step) \
  template <>                                  \
  void Policy<Control>::Step(Control* control, const Settings::SettingObjectPtr& setting) const;
YQ_BINDING_STEP(TBaseControlBinder, CKP4ButtonControl, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4ButtonControl, PrepareControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4ValueButtonControl, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4ValueButtonControl, PrepareControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4ScaleButtonControl, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4ScaleButtonControl, PrepareControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4MultiValueButton, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4MultiValueButton, PrepareControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4LabelControl, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4TextControl, UpdateControl)
YQ_BINDING_STEP(TBaseControlBinder, CKP4IconSliderControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4IconValueButtonControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4IconValueButtonControl, PrepareControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4RadioButtonControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4RadioButtonControl, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4RadioButtonControl2, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4RadioButtonControl2, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4AdvancedRadioButtonControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4AdvancedRadioButtonControl, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4CheckBoxControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4CheckBoxControl, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4CheckBoxControl2, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4CheckBoxControl2, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4IconCheckboxButtonControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4IconCheckboxButtonControl, UpdateSetting)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4AdvancedCheckboxButtonControl, UpdateControl)
YQ_BINDING_STEP(Binding::PlainPolicy, CKP4AdvancedCheckboxButtonControl, UpdateSetting)
#undef YQ_BINDING_STEP

namespace Binding {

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
    PolicyOf<Control>().UpdateControl(control, setting_);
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

namespace Binding {
// The key path a setting id names.
inline const std::string& KeyPathOf(const Settings::ObjectId& settingId) { return settingId.Text(); }
inline std::string KeyPathOf(const Settings::ConstStngObjId& settingId) { return settingId.Text(); }
}  // namespace Binding

template <class Control, class SettingId>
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
  void Connect(Control* control, const SettingId& settingId);

  void OnControlChanged(CGUIObject* argument) override {
    auto* control = dynamic_cast<Control*>(argument);
    if (!control || !setting_ || IsEcho()) return;
    const WriteScope scope(*this);
    policy_.UpdateSetting(control, Settings::SettingObjectPtr(setting_));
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
  Binding::PolicyOf<Control> policy_;
  ObjectHandle_t controlId_ = 0;
  Binding::AppliedEnabledState applied_ = std::make_shared<std::atomic<int>>(-1);
  std::string subscribedId_;
  std::atomic<std::thread::id> writer_{};
};

// Defined here: shared with the binder registry's template.
bool IsNullSettingId(const std::string& settingId);
Settings::SettingObjectPtr FindSettingObject(const std::string& settingId);

template <class Control, class SettingId>
void TControlBinder<Control, SettingId>::Connect(Control* control, const SettingId& settingId) {
  const std::string& keyPath = Binding::KeyPathOf(settingId);
  if (IsNullSettingId(keyPath)) return;
  controlId_ = control->GetID();
  setting_ = FindSettingObject(keyPath);
  if (!setting_) return;
  if (Settings::IObserverHandler* handler = Binding::GetObserverHandler()) {
    handler->Subscribe(keyPath, this);
    subscribedId_ = keyPath;
  }
  const WriteScope scope(*this);
  policy_.UpdateControl(control, setting_);
  policy_.PrepareControl(control, setting_);
  Binding::ApplyEnabledState(*control, setting_);
  applied_->store(setting_->IsEnabled() ? 1 : 0);
}

template <class Control, class SettingId>
void KP4Binder::BindWith(Control* control, const SettingId& settingId) {
  if (!IsEnabled() || !control) return;
  auto binding = std::make_shared<TControlBinder<Control, SettingId>>();
  Register(control, static_cast<KP4Subject*>(control), binding);
  binding->Connect(control, settingId);
}

template <class Control>
void KP4Binder::Bind(Control* control, const Settings::ObjectId& settingId) {
  BindWith(control, settingId);
}

template <class Control>
void KP4Binder::Bind(Control* control, const Settings::ConstStngObjId& settingId) {
  BindWith(control, settingId);
}
