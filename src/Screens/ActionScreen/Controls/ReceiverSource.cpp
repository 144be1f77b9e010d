#include "Screens/ActionScreen/Controls/ReceiverSource.h"

namespace ActionScreen {

namespace {
std::shared_ptr<SCREEN_MODEL::IReceiverLink>& Installed() {
  static std::shared_ptr<SCREEN_MODEL::IReceiverLink> link;
  return link;
}
}  // namespace

SCREEN_MODEL::IReceiverLink& GetReceiverLink() {
  if (!Installed()) Installed() = SCREEN_MODEL::DeviceManagerReceiverLink();
  return *Installed();
}

void SetReceiverLink(std::shared_ptr<SCREEN_MODEL::IReceiverLink> link) { Installed() = std::move(link); }

}  // namespace ActionScreen
