/*
 * Drives the display brightness through the backlight files and holds the factory for the board's
 * application. SetBacklight is built on SetBrightness: off means brightness 0, with the wanted
 * level remembered apart. The backlight folder is searched anew on each brightness change.
 */
#include "DeviceManager/WQKP4Device.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Utils/Generic/FactorySlot.h"

WQKP4Device::WQKP4Device(SystemState* state, UsageCounters::Clock nowSeconds, std::string backlightFolder)
    : backlightFolder_(std::move(backlightFolder)), counters_(state, std::move(nowSeconds)) {}

std::string WQKP4Device::GetBacklightPath() const {
  std::error_code error;
  std::filesystem::directory_iterator it(backlightFolder_, error), end;
  std::vector<std::string> names;
  for (; !error && it != end; it.increment(error))
    if (std::filesystem::exists(it->path() / "brightness")) names.push_back(it->path().string());
  if (names.empty()) return {};
  // Directory order is unspecified; sorting makes the choice the same each time.
  std::sort(names.begin(), names.end());
  return names.front();
}

void WQKP4Device::GetBacklight(bool& on, int& level) const {
  level = brightness_.load();
  on = level > 0;
  if (!on) level = levelWhileOff_.load();
}

bool WQKP4Device::SetBacklight(bool on, int level) {
  if (on) {
    levelWhileOff_.store(0);
    return SetBrightness(level);
  }
  // SetBacklight(false, 60) writes brightness 0, and GetBacklight then answers off with level 60.
  levelWhileOff_.store(std::clamp(level, 0, 100));
  return SetBrightness(0);
}

bool WQKP4Device::SetBrightness(int percent) {
  percent = std::clamp(percent, 0, 100);
  brightness_.store(percent);
  const std::string light = GetBacklightPath();
  if (light.empty()) return true;
  long maximum = 0;
  {
    std::ifstream max(light + "/max_brightness");
    if (!(max >> maximum) || maximum <= 0) return false;
  }
  std::ofstream out(light + "/brightness");
  // Multiplied before dividing: maximum 255 at 50 percent gives 12750 / 100 = 127, while 50 / 100
  // first would give 0.
  out << (maximum * percent / 100) << "\n";
  // Flushed here so that a failed write shows in the result.
  return static_cast<bool>(out.flush());
}

namespace {
Util::FactorySlot<WQKP4IUpgradable>& WinCeBoardModelApplicationSlot() {
  // Made on first use, so a factory can be installed even during static initialisation.
  static Util::FactorySlot<WQKP4IUpgradable> slot;
  return slot;
}
}  // namespace

std::shared_ptr<WQKP4IUpgradable> WinCeBoardModel::CreateApplication() { return WinCeBoardModelApplicationSlot().Make(); }

void WinCeBoardModel::InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory) {
  WinCeBoardModelApplicationSlot().Install(std::move(factory));
}
