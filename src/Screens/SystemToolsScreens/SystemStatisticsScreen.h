#pragma once
// Screen 403 "System Statistics": memory and storage of the device in eleven rows, every 5 s:
// the receiver's memory, SD card, flash, the data folder's volume, physical memory, the decrease
// of free memory over 10, 100 and 1000 s, how long the free memory lasts, virtual memory. The
// figures are the system state's (the main controller gathers them); the data folder's volume
// and the receiver's memory are read here.

#include <array>
#include <cstdint>
#include <functional>

#include "Core/Controllers/SystemRecords.h"
#include "DeviceManager/DiskSpaceInfo.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;

class SystemStatistics : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 403;
  static constexpr unsigned kRefreshMs = 5000;
  static constexpr int kRows = 11;

  // Where the figures come from; the device manager's by default, tests their own.
  struct Sources {
    std::function<Core::MemoryInfo()> memory;
    std::function<std::array<Core::MemoryLossTracker, 3>()> rates;
    std::function<DiskSpaceInfo()> sdCard;
    std::function<DiskSpaceInfo()> flash;
    std::function<DiskSpaceInfo()> store;
    // False while the receiver is not connected or does not answer.
    std::function<bool(std::int64_t& free, std::int64_t& size)> receiverMemory;
  };
  // Empty members fall back to the device's.
  static void SetSources(Sources sources);

  explicit SystemStatistics(const ScreenCreateArgs& args);
  ~SystemStatistics() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void Refresh() override;
  // The receiver's memory row, from the two figures as the receiver gave them.
  virtual void ShowReceiverMemory(double free, double size);
  virtual void ShowFlashSpace();
  virtual void ShowSdCardSpace();
  std::wstring GetRowText(int row) const;

 private:
  void Set(int row, const std::wstring& text);

  std::array<CKP4LabelControl*, kRows> values_{};
};
