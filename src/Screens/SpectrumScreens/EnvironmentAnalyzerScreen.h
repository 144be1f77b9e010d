#pragma once
// Screen 97 "Spectrum Analysis": starts a series of environment runs after the settable delay,
// shows the countdown, "Receiving data..." and the run's progress, the per-band summary of the
// latest results and the three lines of the settings in force. Every ended run starts the
// screenshot walk. The model outlives the screen: a screen built while a series is started
// counts down to the series' next run.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4TableControl;
class KP4LabelControlWithCaption;

class EnvironmentAnalyzerScreen : public BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel> {
 public:
  static constexpr unsigned kTickPeriodMs = 1000;

  explicit EnvironmentAnalyzerScreen(const ScreenCreateArgs& args);
  ~EnvironmentAnalyzerScreen() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& step) override;

  void Start();
  void Stop();
  void StartWait(unsigned delayMs);
  void ShowCountdown(int seconds);
  void ShowReceivingData();
  void StartMeasurement();
  void OnTick();
  void ShowIdleStatus();
  void ShowProgressStatus();
  void FillSummaryTable();
  // Builds the walk over the screens chosen by the "What to record" settings; false when
  // recording is off or there are no results.
  bool PrepareScreenshotSequence();
  void RunScreenshotSequence();

  bool IsTicking() const { return ticking_; }
  std::wstring GetStatusText() const;
  std::wstring GetCellText(int row, int column) const;
  // The colour of a cell's text (all zeros: the style's own).
  std::uint32_t GetCellColour(int row, int column) const;
  CKP4TableControl* GetTable() const { return table_; }
  KP4LabelControlWithCaption* GetSettingsRow(int index) const { return settingsRows_[index]; }

 private:
  void SetStatus(const std::wstring& text);
  void StopTicking();
  KP4LabelControlWithCaption* AddSettingsRow(const wchar_t* caption, const std::wstring& value);
  void BuildSummaryHeader();

  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4TableControl* table_ = nullptr;
  CKP4LabelControl* status_ = nullptr;
  KP4LabelControlWithCaption* settingsRows_[3] = {};
  bool ticking_ = false;
};
