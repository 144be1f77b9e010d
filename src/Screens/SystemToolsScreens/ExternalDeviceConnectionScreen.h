#pragma once
// The shared frame of the radio (229) and receiver (230) connection screens: a mode row (internal
// or external device), then, for the external device, a message and the connection-type radio
// buttons. The external block is hidden and greyed out while the internal device is chosen and
// follows the mode setting while the screen is shown. Both screens sit on the total-station
// connection model, whose link arbiter knows which links already use Bluetooth.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CGUIObject;
class CKP4LabelControl;

class ExternalDeviceConnectionScreen : public BaseScreenWithModel<SCREEN_MODEL::TotalStationConnectionModel>,
                                       public Settings::IObjectObserver {
 public:
  ~ExternalDeviceConnectionScreen() override;

  // Shows or hides the external block from the mode setting; the Bluetooth button greyed out
  // while another link holds Bluetooth.
  void UpdateControls();
  // The mode setting is written on the GUI thread: the controls follow at once.
  void OnChanged(Settings::ISettingObject* object) override;

  CKP4LabelControl* GetMessage() const { return message_; }
  const std::vector<CGUIObject*>& GetExternalControls() const { return external_; }

 protected:
  ExternalDeviceConnectionScreen(const ScreenCreateArgs& args, const wchar_t* context, std::string modeSetting,
                                 std::wstring externalItem);

  // The mode row and the subscription to the mode setting.
  void AddModeRow(const wchar_t* internalCaption, const wchar_t* internalItem, const wchar_t* externalCaption);
  // Arranges and empties the grid, then starts the external block one row below its top.
  void BeginExternalBlock();
  void AddMessage(const wchar_t* message, float heightFactor);
  // Replaces the message's text (translated); an empty text leaves the label blank.
  void SetMessageText(const wchar_t* message);
  // One a row; the external block holds them.
  CGUIObject* AddConnectionButton(const wchar_t* caption, const std::string& item);
  CGUIObject* AddConnectionSwitch(const wchar_t* caption, const std::string& item, int screenId);
  void FinishLayout();

  virtual bool IsBluetoothFree() const = 0;
  // The screen's own greying of the external block, run while external.
  virtual void UpdateExtraControls() {}

  CGUIObject* bluetooth_ = nullptr;

 private:
  const wchar_t* context_;
  std::string modeSetting_;
  std::wstring externalItem_;
  CKP4LabelControl* message_ = nullptr;
  std::vector<CGUIObject*> external_;
};
