#pragma once
// Screen 211 "NetServer Connection": how the device reaches the remote automation service
// (Internet, serial port or not at all) and, every 5 s, whether it is connected. The serial
// choice is greyed out while the total station holds the serial port and the receiver is an
// outside one (the model's IsSerialPortFree). The automation host acts on
// the setting; the screen only writes it.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"

class CGUIObject;
class CKP4LabelControl;

class NetServerConnectionScreen : public BaseScreenWithModel<SCREEN_MODEL::TotalStationConnectionModel> {
 public:
  static constexpr int kScreenId = 211;
  static constexpr int kTcpScreenId = 350;
  static constexpr unsigned kStatusPeriodMs = 5000;

  explicit NetServerConnectionScreen(const ScreenCreateArgs& args);
  ~NetServerConnectionScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  CKP4LabelControl* GetStatus() const { return status_; }
  CGUIObject* GetSerialButton() const { return serial_; }

 private:
  // The status label and the three connection buttons in their radio group.
  void BuildLayout();
  // "Connect using Serial Port" greyed while the total station holds the serial port.
  void UpdateSerialState();
  void ShowStatus();

  CKP4LabelControl* status_ = nullptr;
  CGUIObject* serial_ = nullptr;
};
