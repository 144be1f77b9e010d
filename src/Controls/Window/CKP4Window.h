#pragma once
// The one top-level object of the user interface: it covers the GUI root and holds the optional
// status bar, the bottom line, the two message boxes and (added by the screen manager) the
// current screen. Every key event the focused controls declined reaches it: key presses and
// releases go to the key-press machine, releases set the click filter of the click behaviours.
// It owns the focus-navigation policy, keeps the bottom line's caption in step with the focused
// control's hint, paints the background, the keyboard-lock overlay and the opacity pass.
// GUI thread only.

#include <memory>
#include <string>

#include "Controls/Base/StyleValues.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Keys/KeyPressStates.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/IMainWindowHost.h"
#include "Controls/Window/IStatusBar.h"
#include "Controls/Window/Navigation.h"

class CKP4Window : public CGUICompositeObject, public IKeyPressHost {
 public:
  static constexpr eC_Value kMessageBoxWidth = 600;
  static constexpr eC_Value kMessageBoxHeight = 300;
  static constexpr ObjectHandle_t kBottomLineId = 4;
  static constexpr const char* kNavigationSetting = "Stng/Common/System/NavigationProvider";

  // Covers `root`. `style` is the window's style (number 6 of the pool). The navigation follows
  // the navigation setting as it reads at the end of construction ("Nearest", "FirstLast",
  // anything else: none).
  CKP4Window(CGUICompositeObject* root, const StylesGen::IStyle& style);
  ~CKP4Window() override;

  // The navigation mode a setting value names: "Nearest" 1, "FirstLast" 0, anything else 2.
  static int NavigationModeOf(const std::string& value);

  bool DoUserEvent(const CGUIEvent& event) override;
  // The current screen's, else the status bar's.
  bool FocusFirst() override;
  bool DoDraw() override;
  bool DoPostDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;
  // An arrow key the kit's own rule left: the policy's neighbour walk, then (while switched on)
  // the direction search on the current screen, then the nearest object in the direction.
  bool FindFocusInDirection(CGUIDirection_t direction);
  // The kit's hook for that search.
  bool MoveFocusInDirection(CGUIDirection_t direction) override { return FindFocusInDirection(direction); }
  void GetFocus() override;

  // Installs the policy of the type (0 first/last, 1 nearest object, else the dummy) unless the
  // current one is of that type already.
  void SetNavigationMode(int type);
  Navigation& GetNavigation() { return *navigation_; }
  // Before each screen switch: bars enabled and visible, the navigator detached, the hint
  // followed again.
  void PrepareBarsForSwitch();
  void RestoreBars() { PrepareBarsForSwitch(); }
  // Hides a box (its close command runs).
  static void HideMessageBox(CKP4MessageBox& box) { box.Hide(); }

  CKP4MessageBox& GetFirstMessageBox() { return *firstBox_; }
  CKP4MessageBox& GetSecondMessageBox() { return *secondBox_; }
  // 0 the first box, 1 the second; null for any other index.
  CKP4MessageBox* GetMessageBox(int index) {
    return index == 0 ? firstBox_ : index == 1 ? secondBox_ : nullptr;
  }
  CKP4BottomLine* GetBottomLine() const { return bottomLine_; }
  // The status bar is optional: a kit child of the window, told of screen switches when it
  // implements IStatusBar. Null removes it (the caller then owns it).
  void SetStatusBar(CGUICompositeObject* statusBar);
  CGUICompositeObject* GetStatusBar() const { return statusBar_; }

  // IKeyPressHost
  void SetKeyPressState(std::shared_ptr<KeyPressStateBase> state) override { keyState_ = std::move(state); }
  const std::shared_ptr<KeyPressStateBase>& GetKeyPressState() const { return keyState_; }
  IKeyScreen* GetCurrentKeyScreen() override;
  const IKitClock& GetKeyClock() const override { return clock_; }

  bool GetHintFlag() const { return hintFlag_; }
  void SetHintFlag(bool on) { hintFlag_ = on; }
  bool GetFullOpacity() const { return fullOpacity_; }
  void SetFullOpacity(bool on) { fullOpacity_ = on; }
  bool GetSpatialNavigation() const { return spatialNavigation_; }
  void SetSpatialNavigation(bool on) { spatialNavigation_ = on; }
  const StyleColor& GetBackgroundColor() const { return background_; }

  // The input layer's keyboard lock (no input reaches the kit while it is on).
  static bool IsKeyboardLocked();
  static bool IsInputLocked() { return IsKeyboardLocked(); }

 private:
  // The kit timer's clock, which tests replace.
  class TimerClock : public IKitClock {
   public:
    int64_t NowMs() const override;
  };

  void DrawLockOverlay();

  CKP4MessageBox* firstBox_ = nullptr;
  CKP4MessageBox* secondBox_ = nullptr;
  CGUICompositeObject* statusBar_ = nullptr;
  CKP4BottomLine* bottomLine_ = nullptr;
  StyleColor background_;
  bool hintFlag_ = true;
  bool fullOpacity_ = true;
  std::unique_ptr<Navigation> navigation_;
  std::shared_ptr<KeyPressStateBase> keyState_;
  bool spatialNavigation_ = false;
  TimerClock clock_;
};

// The main window's current focus-navigation policy, on which the program's containers enter
// themselves when asked to take the focus; null while no main window stands.
Navigation* GetWindowNavigation();
