#pragma once
// The receiver port helpers' view of the device manager (Core::SetReceiverPortHost): the
// controlling mode, the remembered input and output kinds, and the receiver manager's port
// configuration. Without a device manager or a receiver the requests go nowhere.

#include "Core/Ports/ReceiverPortHost.h"

class DeviceManagerReceiverPortHost : public Core::IReceiverPortHost {
 public:
  int GetControllingMode() override;
  int GetCurrentInputKind() override;
  void SetCurrentInputKind(int kind) override;
  int GetCurrentOutputKind() override;
  void SetCurrentOutputKind(int kind) override;
  void ConfigureReceiverPortInput(int portMode, const std::string& portName) override;
  void ConfigureReceiverPortOutput(int messageSet, int period, const std::string& portName) override;
};
