#pragma once
// Screen 231 "Receiver Details": the owner data of the receiver as value buttons on their text
// settings, and the system identification line, decided when the screen is initialised: the
// receiver's "/par/rcv/id" while its command port is connected, otherwise the controller's id
// (controlling mode 2) or "ID IS NOT AVAILABLE" (mode 1).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;

class CKP4ReceiverDetailsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 231;

  explicit CKP4ReceiverDetailsScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  CKP4LabelControl* GetSystemIdLabel() const { return systemId_; }

 private:
  void ShowSystemId();

  CKP4LabelControl* systemId_ = nullptr;
};
