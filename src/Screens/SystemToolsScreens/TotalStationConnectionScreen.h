#pragma once
// Screen 411 "TS Connection": the total station's claim on the Bluetooth link, the layers to send
// from and receive into, sending, background reception ("Receive data" / "Stop data receiving"),
// and saving or clearing the received points. Reception belongs to the model and goes on while
// other screens are shown; news reaches the screen as a posted refresh of the current screen.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"

class CGUIObject;
class CKP4ButtonControl;
class CKP4LabelControl;

class TotalStationConnectionScreen : public BaseScreenWithModel<SCREEN_MODEL::TotalStationConnectionModel> {
 public:
  static constexpr int kScreenId = 411;
  static constexpr int kBluetoothScreenId = 264;

  explicit TotalStationConnectionScreen(const ScreenCreateArgs& args);
  ~TotalStationConnectionScreen() override;

  void Refresh() override;

  CGUIObject* GetBluetoothButton() const { return bluetooth_; }
  CGUIObject* GetSendButton() const { return send_; }
  CKP4ButtonControl* GetReceiveButton() const { return receive_; }
  CGUIObject* GetSaveButton() const { return save_; }
  CGUIObject* GetClearButton() const { return clear_; }
  CKP4LabelControl* GetCountLabel() const { return count_; }

 private:
  void UpdateControls();
  void UpdateConnectionState();

  CGUIObject* bluetooth_ = nullptr;
  CGUIObject* send_ = nullptr;
  CKP4ButtonControl* receive_ = nullptr;
  CGUIObject* save_ = nullptr;
  CGUIObject* clear_ = nullptr;
  CKP4LabelControl* count_ = nullptr;
};
