#pragma once
// The main window's modal box: a text, no button, "OK", or "No" and "Yes", a half-transparent
// white veil over the rest of the window, an optional close after a time-out and commands that
// fire periodically while it is open. Closing paths: a button (its HideMessageBox drops the
// close command, hides, then the button's own command runs), the time-out and an outside Hide
// (both run the close command). GUI thread only; commands go through the kit's queue.

#include <deque>

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Base/IBoxInFront.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Wrappers/KitControls.h"

// What Show reads.
struct MessageBoxParams {
  enum Kind : int { kNoButton = 0, kOk = 1, kNoYes = 2 };

  int kind = kOk;
  eC_String text;
  // The one button's: the button closes the box, then the command runs.
  CGUICommandPtr singleCommand;
  CGUICommandPtr noCommand;
  CGUICommandPtr yesCommand;
  // Runs when the box closes other than by one of its buttons.
  CGUICommandPtr closeCommand;
  // Above 0: the box closes by itself after that many seconds.
  float autoCloseSeconds = 0;
};

// A command posted every `periodSeconds` while the box is open; a period not above 0 never fires.
struct MessageBoxTimedCommand {
  CGUICommandPtr command;
  int64_t startMs = 0;
  float periodSeconds = 0;
  // Marks the entries that a Show made for its own time-out.
  bool timeout = false;
};

class CKP4MessageBox : public CKP4BGContainer, public IBoxInFront {
 public:
  static constexpr ObjectHandle_t kNoButtonId = 93;
  static constexpr ObjectHandle_t kYesButtonId = 94;
  static constexpr unsigned kCheckPeriodMs = 100;

  // Without a background the templates' "MessageBox" group is used. The veil goes on `window`.
  CKP4MessageBox(CGUICompositeObject* window, eC_Value width, eC_Value height,
                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* background,
                 ObjectHandle_t id);

  void Show(const MessageBoxParams& request);
  void Hide();
  bool IsShown() const { return !IsInvisible(); }
  // A shown box about no screen (a due reminder) stays open when the screen changes under it,
  // until it is hidden or shown again.
  void KeepOverScreenSwitch() { keepOverScreenSwitch_ = IsShown(); }
  bool KeepsOverScreenSwitch() const { return IsShown() && keepOverScreenSwitch_; }

  // The entry's stopwatch starts now; entries may be added before Show.
  void AddTimedCommand(const CGUICommandPtr& command, float periodSeconds);
  void RestartTimedCommands();
  // Posts, in list order, every command whose period has passed, restarting its stopwatch.
  void CheckTimedCommands();
  const std::deque<MessageBoxTimedCommand>& GetTimedCommands() const { return timed_; }

  // The box that takes the focus back when this one closes (null: the window).
  void SetOwnerBox(CKP4MessageBox* owner) { owner_ = owner; }
  CKP4MessageBox* GetOwnerBox() const { return owner_; }

  const CGUICommandPtr& GetPendingCloseCommand() const { return closeCommand_; }
  void ClearPendingCloseCommand() { closeCommand_ = CGUICommandPtr(); }

  CKP4Label* GetTextLabel() const { return label_; }
  CKP4ButtonControl* GetOkButton() const { return ok_; }
  CKP4ButtonControl* GetNoButton() const { return no_; }
  CKP4ButtonControl* GetYesButton() const { return yes_; }
  LockerPlain* GetVeil() const { return veil_; }

  void DoAnimate(const eC_Value&) override { CheckTimedCommands(); }
  // "MessageBox" to the automation, listed only in the walks' environment (WalkObjects.h); there
  // it also answers its text as "Text", which the walks read.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  // The text keeps the message style in every state.
  void OnStateChanged(const int& state) override;

 private:
  void PostCloseCommand();
  void SetButtonCommand(CKP4ButtonControl& button, const CGUICommandPtr& followUp);

  TextStyleValues textStyle_;
  CKP4Label* label_;
  CKP4ButtonControl* ok_;
  CKP4ButtonControl* no_;
  CKP4ButtonControl* yes_;
  LockerPlain* veil_;
  CKP4MessageBox* owner_ = nullptr;
  bool keepOverScreenSwitch_ = false;
  CGUICommandPtr closeCommand_;
  std::deque<MessageBoxTimedCommand> timed_;
};

// Closes a box. Made by a button (from-button set), it drops the box's close command first, so
// only the button's own command runs.
class HideMessageBox : public CGUICommand {
 public:
  HideMessageBox(CKP4MessageBox& box, bool fromButton)
      : box_(box), life_(box.GetLifeToken()), fromButton_(fromButton) {}
  // Nothing once the box is gone (a queued close may outlive the window at shutdown).
  void Do() override;

 private:
  CKP4MessageBox& box_;
  std::weak_ptr<const void> life_;
  bool fromButton_;
};
