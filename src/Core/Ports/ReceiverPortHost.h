#pragma once
// What the port helpers need of the device manager and the receiver: the controlling mode (1
// internal GNSS board, 2 external receiver, 0 neither), the remembered input and output kinds,
// and the receiver manager's port configuration. The device manager installs it; without it the
// mode reads 0, the kinds 1, and configuration requests go nowhere.

#include <string>

namespace Core {

class IReceiverPortHost {
 public:
  virtual ~IReceiverPortHost() = default;
  virtual int GetControllingMode() = 0;
  // The input kind as the device manager reports it (4 for a stored 5 while its Wi-Fi adapter
  // flag is set).
  virtual int GetCurrentInputKind() = 0;
  virtual void SetCurrentInputKind(int kind) = 0;
  virtual int GetCurrentOutputKind() = 0;
  virtual void SetCurrentOutputKind(int kind) = 0;
  virtual void ConfigureReceiverPortInput(int portMode, const std::string& portName) = 0;
  virtual void ConfigureReceiverPortOutput(int messageSet, int period, const std::string& portName) = 0;
};

// Not owned; null uninstalls.
void SetReceiverPortHost(IReceiverPortHost* host);
IReceiverPortHost* GetReceiverPortHost();
int GetControllingMode();

constexpr int kInternalBoardMode = 1;
constexpr int kExternalReceiverMode = 2;

}  // namespace Core
