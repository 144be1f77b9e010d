#include "Screens/ActionScreen/Controls/ReceiverMemoryCache.h"

#include <atomic>
#include <mutex>

#include <boost/make_shared.hpp>

#include "Core/Media/Screenshots.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Generic/CommandWithDelegate.h"

namespace ActionScreen {

struct ReceiverMemoryCache::Shared {
  std::atomic<bool> inFlight{false};
  mutable std::mutex lock;
  std::optional<MemoryFigures> last;
  Reader reader;
};

namespace {

bool ReadFromReceiver(std::int64_t& size, std::int64_t& free) {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager != nullptr ? manager->GetReceiver() : nullptr;
  if (receiver == nullptr || !receiver->IsPortConnected(0)) return false;
  WQRM::ReceiverManager& board = receiver->GetReceiverManager();
  return board.GetMemoryInfo(free) && board.GetMemorySize(size);
}

}  // namespace

ReceiverMemoryCache::ReceiverMemoryCache() : shared_(std::make_shared<Shared>()) {}

ReceiverMemoryCache& ReceiverMemoryCache::Instance() {
  static ReceiverMemoryCache cache;
  return cache;
}

void ReceiverMemoryCache::Request() {
  Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
  if (longTasks == nullptr || shared_->inFlight.exchange(true)) return;
  Reader reader;
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    reader = shared_->reader ? shared_->reader : Reader(&ReadFromReceiver);
  }
  // The task holds the shared state, so it may outlive the cache at exit.
  const std::shared_ptr<Shared> shared = shared_;
  auto read = [shared, reader] {
    std::int64_t size = -1, free = -1;
    const bool ok = reader(size, free);
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      shared->last = ok ? std::optional<MemoryFigures>(MemoryFigures{size, free}) : std::nullopt;
    }
    shared->inFlight = false;
  };
  if (!longTasks->Post(boost::make_shared<Util::CommandWithDelegate>(read, "receiver memory")))
    shared_->inFlight = false;
}

std::optional<MemoryFigures> ReceiverMemoryCache::Last() const {
  std::lock_guard<std::mutex> hold(shared_->lock);
  return shared_->last;
}

void ReceiverMemoryCache::SetReader(Reader reader) {
  std::lock_guard<std::mutex> hold(shared_->lock);
  shared_->reader = std::move(reader);
}

void ReceiverMemoryCache::Clear() {
  std::lock_guard<std::mutex> hold(shared_->lock);
  shared_->last.reset();
}

}  // namespace ActionScreen
