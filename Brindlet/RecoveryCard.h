#pragma once
// One run of the recovery card preparation: one FAT32 partition marked active, then the image
// folder with the boot file MLO first, so that it sits at the start of the data area in one run of
// clusters. The target is a whole card device or an image file; the partition is reached at its
// byte offset, so nothing is mounted and no loop device is used.

#include "IRecoveryDisplay.h"
#include "ToolRunner.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Brindlet {

// The partition starts at 1 MiB, the usual alignment for flash cards.
constexpr std::uint64_t kPartitionStartSector = 2048;
constexpr std::uint64_t kPartitionOffset = kPartitionStartSector * 512;
// The pause after each of the bar's positions 0 to 20 while formatting starts.
constexpr int kFormattingStepPauseMs = 10;

struct SystemTools {
  std::string sfdisk;
  std::string mkfsFat;
  std::string mcopy;
  // The installed tools, found in the system folders only.
  static SystemTools Find();
  bool Complete() const { return !sfdisk.empty() && !mkfsFat.empty() && !mcopy.empty(); }
};

class RecoveryCard {
 public:
  // Waits the given number of milliseconds; the real one sleeps.
  using Pause = std::function<void(int milliseconds)>;
  static void Sleep(int milliseconds);

  RecoveryCard(IToolRunner& runner, SystemTools tools, Pause pause = Sleep)
      : runner_(runner), tools_(std::move(tools)), pause_(std::move(pause)) {}

  // Prepares `target` from `folder`; every outcome is reported through the display. The caller
  // has made sure that the target may be erased. True on success.
  bool Create(const std::string& target, const std::string& folder, IRecoveryDisplay& display);

 private:
  bool Partition(const std::string& target);
  bool MarkActive(const std::string& target);
  bool Format(const std::string& target);
  bool CopyImage(const std::string& target, const std::string& folder, IRecoveryDisplay& display);
  bool Copy(const std::string& target, const std::string& source, const std::string& destination);

  IToolRunner& runner_;
  SystemTools tools_;
  Pause pause_;
};

}  // namespace Brindlet
