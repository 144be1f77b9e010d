#pragma once
// Screen 66 "Cycle Slips": how often the receiver loses carrier lock, by SNR bin, for one of six
// combinations of band and systems at a time (the bottom line's arrows step through them).
// "Start" restarts the counting; with a reset period set, the screen saves a screenshot of every
// combination and then resets all statistics, once per period. The model keeps counting while the
// screen is not shown.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenFramework/Tasks/ScreenTaskViews.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"

class CGUITableModel;
class CKP4LabelControl;
class CKP4TableControl;

class CycleSlipsOfSnrScreen : public BaseScreenWithModel<SCREEN_MODEL::CycleSlipsOfSnrModel>,
                              public Tasks::ICycleSlipsOfSnrView {
 public:
  static constexpr int kScreenId = 66;
  static constexpr int kLastSlipScreenId = 65;
  static constexpr unsigned kRefreshMs = 1000;
  static constexpr const char* kResetPeriodSetting = "Stng/Gnss/CycleSlip/ResetPeriod";

  explicit CycleSlipsOfSnrScreen(const ScreenCreateArgs& args);
  ~CycleSlipsOfSnrScreen() override;

  eC_String GetTitle() const override;
  // The base's, "Mode" (the mode label's text) and "Caption" (the mode's title, which names the
  // screenshots; the status bar shows the epoch figures instead).
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  void SelectMode(int mode);
  // A screenshot chain shows each selected plot in turn: the view kinds are the modes.
  void SetPlotKind(int kind) override { SelectMode(kind); }
  void RefreshTick();

  bool IsResetCycleRunning() const { return resetCycleRunning_; }
  CKP4LabelControl* GetModeLabel() const { return modeLabel_; }
  CGUITableModel* GetTableModel() const { return tableModel_.get(); }
  // The status bar's text: "---" before the first epoch, else epochs " / " average SNR.
  std::wstring EpochStatus() const;

 private:
  std::wstring SystemsCaption() const;
  std::wstring BandText() const;
  void UpdateModeLabel();
  void RefillTable();
  void ShowEpochStatus();
  void StartResetCycle();
  void PostResetStep();
  void ResetStep();

  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4TableControl* table_ = nullptr;
  CKP4LabelControl* modeLabel_ = nullptr;
  bool resetCycleRunning_ = false;
  int resetCycleStartMode_ = 0;
  // A posted reset step holds only a weak reference: a step for a destroyed screen does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
