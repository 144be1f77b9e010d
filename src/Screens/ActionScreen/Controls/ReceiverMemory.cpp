#include "Screens/ActionScreen/Controls/ReceiverMemory.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"

namespace ActionScreen {

namespace {

bool ReadFromReceiver(std::int64_t& size, std::int64_t& free) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager != nullptr ? manager->GetReceiver() : nullptr;
  if (receiver == nullptr || !receiver->IsPortConnected(0)) return false;
  WQRM::ReceiverManager& board = receiver->GetReceiverManager();
  return board.GetMemoryInfo(free) && board.GetMemorySize(size);
}

}  // namespace

ReceiverMemory& ReceiverMemory::Instance() {
  static ReceiverMemory memory;
  return memory;
}

bool ReceiverMemory::Read(std::int64_t& size, std::int64_t& free) const {
  Reader reader;
  {
    std::lock_guard<std::mutex> hold(lock_);
    reader = reader_;
  }
  return reader ? reader(size, free) : ReadFromReceiver(size, free);
}

void ReceiverMemory::SetReader(Reader reader) {
  std::lock_guard<std::mutex> hold(lock_);
  reader_ = std::move(reader);
}

}  // namespace ActionScreen
