#pragma once
// Screen 319 "Transmit Data": the four outputs a base sends through, each with a format and a
// period value button; locked like Receive Data with the mirror cross-locks (CorrectionLocks).
// The GSM row edits the NMEA-only format while GSM receives (chosen once, when built).

#include <array>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ReceiverSettingsScreens/CorrectionLocks.h"
#include "Settings/Interfaces/ISettingObject.h"

class CKP4LabelControl;
class CKP4ValueButtonControl;

class CKP4TransmitDataScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 319;

  explicit CKP4TransmitDataScreen(const ScreenCreateArgs& args);
  ~CKP4TransmitDataScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4ValueButtonControl* GetFormatButton(ReceiverSettings::TransmitOutput output) const { return formatButtons_[output]; }
  CKP4ValueButtonControl* GetPeriodButton(ReceiverSettings::TransmitOutput output) const { return periodButtons_[output]; }
  // The radio row's label (by the modem kind).
  CKP4LabelControl* GetRadioLabel() const { return radioLabel_; }

  // The enabled states of the eight settings from the current settings and device.
  void ApplyLocks();

 private:
  std::array<Settings::SettingObjectPtr, ReceiverSettings::kTransmitOutputCount> formats_;
  std::array<Settings::SettingObjectPtr, ReceiverSettings::kTransmitOutputCount> periods_;
  std::array<CKP4ValueButtonControl*, ReceiverSettings::kTransmitOutputCount> formatButtons_{};
  std::array<CKP4ValueButtonControl*, ReceiverSettings::kTransmitOutputCount> periodButtons_{};
  CKP4LabelControl* radioLabel_ = nullptr;
};
