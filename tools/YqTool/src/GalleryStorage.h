#pragma once
// The gallery's storage and memory figures: the program's controllers read the host's volumes and
// memory for the device's storage card, internal flash and RAM, and the host's free space moves as
// the gallery itself writes its pictures, so a screen that shows them would read otherwise on every
// run and in every order. Installed once the program runs, it stands in front of the program's
// system-state records (Core::SetSystemStateRecords) and passes every record on, those figures
// replaced by fixed ones a device could report; the program keeps its real records behind it.

#include <array>
#include <cstdint>
#include <string>

#include "Core/Controllers/SystemRecords.h"

namespace YqTool {

class GalleryStorage : public Core::ISystemStateRecords {
 public:
  // A 32 GB storage card, 8 GB of internal flash and 512 MiB of RAM, each partly used.
  static Core::DiskSpaceRecord CardSpace();
  static Core::DiskSpaceRecord FlashSpace();
  static Core::MemoryInfo Memory();

  GalleryStorage() = default;
  ~GalleryStorage() override;
  GalleryStorage(const GalleryStorage&) = delete;
  GalleryStorage& operator=(const GalleryStorage&) = delete;

  // In front of the records the program installed (none: nothing happens), with the fixed figures
  // written at once. False when the program has none yet.
  bool Install();

  void SetMemoryInfo(const Core::MemoryInfo& info) override;
  void SetMemoryDivision(const std::string& storage, const std::string& program) override;
  void SetStorageCardPresent(bool present) override;
  bool IsStorageCardPresent() const override { return program_ && program_->IsStorageCardPresent(); }
  void SetStorageCardSpace(const Core::DiskSpaceRecord& space) override;
  void SetInternalSpace(const Core::DiskSpaceRecord& space) override;
  void SetLedStates(const std::array<std::uint8_t, 18>& leds) override;
  // The host's memory moves from run to run: the gallery's device has lost none.
  void SetMemoryLossTrackers(const std::array<Core::MemoryLossTracker, 3>& trackers) override;

 private:
  Core::ISystemStateRecords* program_ = nullptr;
};

}  // namespace YqTool
