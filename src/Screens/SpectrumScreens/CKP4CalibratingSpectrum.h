#pragma once
// Screen 22 "Antenna Calibration": after the delay of "Stng/Gnss/Duration/Delay" one
// spectrum-only run of the environment analyzer's model measures the antenna's level in the six
// bands; "Accept" writes them to the receiver as the calibration of the measured input, "Reject"
// writes nothing. Less than 80 % of the samples received asks for a repeat; an internal-antenna
// result is kept only when the caller allowed it (the system tools). Building the screen stops a
// running series of the analyzer.

#include <array>
#include <memory>
#include <string>

#include "Controls/Base/StyleValues.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

namespace WQRM {
class IFSpectrumSnapshot;
}

class CKP4ButtonControl;

class CKP4CalibratingSpectrum : public CKP4BaseScreen {
 public:
  static constexpr unsigned kTickPeriodMs = 1000;
  static constexpr double kCompletePercent = 80.0;

  explicit CKP4CalibratingSpectrum(const ScreenCreateArgs& args);
  ~CKP4CalibratingSpectrum() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& step) override;

  void OnStart();
  void OnCancel();
  void OnAccept();
  void OnReject();
  void BeginMeasurement();
  void OnTick();

  bool IsCalibrationComplete();
  bool MayKeep(const WQRM::IFSpectrumSnapshot* snapshot) const;
  // "41.9"; empty for a value below 1e-9 (zero, negative, NaN).
  static std::wstring FormatValue(double value);

  bool AllowsInternalAntenna() const { return allowInternal_; }
  // As the system tools' arguments do (the gallery draws a result without a board).
  void AllowInternalAntenna() { allowInternal_ = true; }
  bool IsRunning() const { return running_; }
  bool AreResultButtonsShown() const { return resultsShown_; }
  std::wstring GetStatusText() const;
  bool IsStatusShown() const;
  std::wstring GetCellText(int band) const;
  CKP4ButtonControl* GetStartButton() const { return start_; }
  CKP4ButtonControl* GetRejectButton() const { return reject_; }

 private:
  // The theme's red button face, for the presses that discard a measurement.
  BackgroundSetValues WarningBackgrounds() const;
  void SetRunning(bool running);
  void ShowResultButtons(bool shown);
  void SetStatus(const std::wstring& text, const StyleColor* textColour, const StyleColor* background);
  void ShowValue(int cell, double value);
  void StopTicking();

  bool allowInternal_ = false;
  bool running_ = false;
  bool resultsShown_ = false;
  bool ticking_ = false;
  CKP4ButtonControl* start_ = nullptr;
  std::array<CKP4ButtonControl*, 6> cells_{};
  CKP4ButtonControl* accept_ = nullptr;
  CKP4ButtonControl* reject_ = nullptr;
  CKP4ButtonControl* status_ = nullptr;
};
