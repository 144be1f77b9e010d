#include "Diagnostics/Helpers/CKP4Leds.h"

#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"

namespace Diagnostics {
namespace Helpers {
namespace {

class DeviceManagerLeds : public IKP4Leds {
 public:
  void SetLedBrightness(int red, int green) override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    if (WQPowerBoard* board = manager ? manager->GetPowerBoard() : nullptr) board->SetLedBrightness(red, green);
  }
  void SetBackLeds(bool green1, bool red1, bool green2, bool red2) override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    if (WQKP4Device* device = manager ? manager->GetDevice() : nullptr) device->SetBackLeds(green1, red1, green2, red2);
  }
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<IKP4Leds>& Installed() {
  static std::shared_ptr<IKP4Leds> leds;
  return leds;
}

}  // namespace

IKP4Leds& GetLeds() {
  static DeviceManagerLeds deviceManager;
  std::lock_guard<std::mutex> guard(Lock());
  return Installed() ? *Installed() : deviceManager;
}

void SetLeds(std::shared_ptr<IKP4Leds> leds) {
  std::lock_guard<std::mutex> guard(Lock());
  Installed() = std::move(leds);
}

int BrightnessLevelToValue(int level) {
  static const int kValues[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 192, 255};
  return level >= 0 && level <= 10 ? kValues[level] : level;
}

}  // namespace Helpers
}  // namespace Diagnostics
