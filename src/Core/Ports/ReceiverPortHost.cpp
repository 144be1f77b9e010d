#include "Core/Ports/ReceiverPortHost.h"

#include <atomic>

namespace Core {

namespace {
std::atomic<IReceiverPortHost*> installedHost{nullptr};
}

void SetReceiverPortHost(IReceiverPortHost* host) { installedHost.store(host); }

IReceiverPortHost* GetReceiverPortHost() { return installedHost.load(); }

int GetControllingMode() {
  IReceiverPortHost* host = GetReceiverPortHost();
  return host ? host->GetControllingMode() : 0;
}

}  // namespace Core
