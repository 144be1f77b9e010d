#pragma once
// The registry of control bindings: one binding per bound control, found by the control's
// subject. As the controls' observer it hands every change a bound control reports to that
// control's binding, which writes the control's value into its setting. The screen manager owns
// the one registry (SetBinder makes it reachable); the bindings end with their controls.
// GUI thread only, except the enabled flag.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "GuiKit/Core/KitTypes.h"
#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"
#include "Settings/Interfaces/ObjectId.h"

class CKP4ValueButtonControl;

class AbstractControlBinder {
 public:
  virtual ~AbstractControlBinder() = default;
  // The bound control reported a change (GUI thread).
  virtual void OnControlChanged(CGUIObject* control) {}
};

class BaseControlBinder : public AbstractControlBinder {};

class KP4Binder : public KP4Observer {
 public:
  // Controls bound without a kit object id get theirs from `ids`.
  explicit KP4Binder(ObjectIdGenerator& ids) : ids_(&ids) {}
  // The bindings go first (each ends its setting subscription), then the controls forget the
  // registry.
  ~KP4Binder() override;

  static std::unique_ptr<KP4Binder> Create(ObjectIdGenerator& ids) { return std::make_unique<KP4Binder>(ids); }

  // Any thread. While disabled, new controls stay unbound for their whole life and changes of
  // bound controls are not written; setting changes still reach bound controls.
  bool IsEnabled() const { return enabled_.load() > 0; }
  void SetEnabled(bool on) { enabled_.exchange(on ? 1 : 0); }

  // Binds the control to the setting (ControlBinders.h defines it for every bindable control
  // class). A control that is bound already keeps its first binding.
  template <class Control>
  void Bind(Control* control, const Settings::ObjectId& settingId);
  template <class Control>
  void Bind(Control* control, const Settings::ConstStngObjId& settingId);
  // The value button shows the setting's value and, without a command of its own, opens the
  // setting's editor when pressed. 1 when bound, 0 without a button or with the binder off.
  int BindValueEditor(CKP4ValueButtonControl* button, const std::string& settingId);
  // A screen opened for a setting (an editor, the keyboard): it mirrors the setting's enabled
  // state.
  void BindScreen(CGUIObject* screen, KP4Subject* subject, const std::string& settingId);

  void Update(CGUIObject* argument) override;
  void ForgetSubject(KP4Subject* subject) override;

  bool IsBound(const KP4Subject* subject) const { return map_.count(const_cast<KP4Subject*>(subject)) != 0; }
  std::size_t GetBindingCount() const { return map_.size(); }
  ObjectIdGenerator& GetIdGenerator() { return *ids_; }

 private:
  // Gives the control an id when it has none, enters the binding (an older entry stays) and
  // attaches the registry to the subject.
  void Register(CGUIObject* control, KP4Subject* subject, const std::shared_ptr<AbstractControlBinder>& binding);
  template <class Control, class SettingId>
  void BindWith(Control* control, const SettingId& settingId);

  ObjectIdGenerator* ids_;
  std::map<KP4Subject*, std::pair<std::shared_ptr<AbstractControlBinder>, ObjectHandle_t>> map_;
  std::atomic<int> enabled_{1};
};

// The program's registry (not owned; null before the screen manager exists and after it went).
void SetBinder(KP4Binder* binder);
KP4Binder* GetBinder();
