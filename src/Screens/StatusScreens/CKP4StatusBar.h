#pragma once
// The strip across the top of the main window: five buttons, the current screen's title, five
// buttons. The screen manager sets its title and style on every switch. It is also the one GUI
// object that ticks once a second for as long as the window lives, so it refreshes the buttons,
// runs the action screen's pending survey-event check, applies the two front-LED settings to the
// power board and starts or stops the camera with the two picture-taking settings. GUI thread only.

#include <map>
#include <string>
#include <vector>

#include "AutoTests/Model/IAutoTestAliases.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Window/IStatusBar.h"
#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarExtraControl.h"
#include "ScreenFramework/Manager/IStatusBarScreens.h"
#include "ScreenFramework/Manager/IStatusBarTitleStyle.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CStatusBarButton;

struct StatusBarEntry {
  int screenId;
  eC_String shortName;
};

class CKP4StatusBar : public CGUICompositeObject,
                      public IStatusBar,
                      public IScreenStatusBar,
                      public IStatusBarScreens,
                      public IStatusBarExtraControl,
                      public IStatusBarTitleStyle,
                      public Settings::IObjectObserver,
                      public AutoTests::IAutoTestAliases {
 public:
  static constexpr eC_Value kButtonWidth = 50;
  static constexpr eC_Value kButtonHeight = 56;
  // A title wider than its place steps down its face's sizes, to no smaller than this.
  static constexpr unsigned kSmallestTitleSize = 15;
  static constexpr ObjectHandle_t kFirstButtonId = 28;
  static constexpr ObjectHandle_t kExtraControlId = 38;
  static constexpr unsigned kTickMs = 1000;
  static constexpr const char* kRedBrightness = "Stng/Common/DisplayAudio/RedBrightness";
  static constexpr const char* kGreenBrightness = "Stng/Common/DisplayAudio/GreenBrightness";
  static constexpr const char* kFrontPicture = "Stng/Camera/FrontCamera/TakePicture";
  static constexpr const char* kBottomPicture = "Stng/Camera/BottomCamera/TakePicture";

  // The ten entries of the main window, short names translated.
  static std::vector<StatusBarEntry> MainWindowEntries();

  // Throws std::invalid_argument("No supported") for an entry without a button kind.
  CKP4StatusBar(const std::vector<StatusBarEntry>& entries, CGUICompositeObject* parent, eC_Value x, eC_Value y,
                eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);
  ~CKP4StatusBar() override;

  CStatusBarButton* GetButton(int screenId) const;
  CStatusBarButton* GetButtonAt(std::size_t position) const;
  // Automation reaches each button by its kind's name and also by its position in the bar
  // ("TopStatusBar:6" is the map's).
  void AddAutoTestAliases(AutoTests::AutoTestObjectMap& map) const override;
  std::size_t GetEntryCount() const { return entries_.size(); }
  void FocusButton(int screenId);
  int GetNextScreenId(int screenId) const;
  int GetPreviousScreenId(int screenId) const;
  // IStatusBarScreens: the buttons' screens in the bar's order (Home's bottom line steps to the
  // first and the last).
  std::vector<int> GetButtonScreenIds() const override;

  // IScreenStatusBar
  void SetTitle(const eC_String& title) override;
  eC_String GetTitle() const override;
  void ApplyStyle(const StylesGen::IStyle& style) override;
  CKP4Label* GetTitleLabel() const { return title_; }

  // IStatusBarTitleStyle
  void ReapplyStyle() override;
  TextStyleValues GetTitleTextStyle() const override;
  void SetTitleTextStyle(const TextStyleValues& style) override;

  void ShowTitleAndBackground() override;
  // The action screen's: no title, no background of its own.
  void HideTitleAndBackground() override;
  bool IsBackgroundSuppressed() const { return backgroundSuppressed_; }
  const StyleColor& GetBackgroundColor() const { return background_; }

  // The bar takes the control (kit id 38) and destroys the previous one; null only clears.
  void SetExtraControl(CGUIObject* control) override;
  void ClearExtraControl() { SetExtraControl(nullptr); }
  CGUIObject* GetExtraControl() const override { return extra_; }

  // One pass over the buttons in list order; an exception from one ends the pass quietly, and
  // the buttons after it wait for the next tick.
  void UpdateButtons();
  virtual void RefreshAllButtons();
  bool IsRefreshRunning() const { return refreshRunning_; }
  // The periodic work of one tick (the kit timer calls it through DoAnimate).
  void Tick();

  // IStatusBar
  // The next screen finds the title and the background the action screen hid.
  void ResetForScreen() override { ShowTitleAndBackground(); }
  // Run by the string resource provider's language-changed event, which the bar subscribes to.
  void OnLanguageChanged() override;

  void OnChanged(Settings::ISettingObject* object) override;
  bool FocusFirst() override;
  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

 private:
  CStatusBarButton* CreateButton(int screenId, eC_Value x, ObjectHandle_t id);
  void CreateButtons();
  // The string resource provider's language-changed event, keyed by the bar.
  static void OnLanguageEvent(void* self);
  void LinkFocusRing();
  void ApplyFrontLeds();
  int PositionOf(int screenId) const;
  // The title in its style's font, or the largest smaller size of the same face in which its
  // widest line keeps between the two groups of buttons.
  void FitTitle();

  std::map<int, CStatusBarButton*> buttons_;
  CKP4Label* title_ = nullptr;
  CGUIObject* extra_ = nullptr;
  std::vector<StatusBarEntry> entries_;
  const StylesGen::IStyle* style_ = nullptr;
  StyleColor background_ = StyleColor::FromStyle({0, 0, 0, 255});
  eC_Value titleWidth_;
  TextStyleValues titleStyle_;  // as the style or the caller gave it, before fitting
  bool titleStyled_ = false;
  bool backgroundSuppressed_ = false;
  bool refreshRunning_ = false;
};
