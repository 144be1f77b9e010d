#pragma once
// The space records of the SD card and of the internal flash volume, copied in and out under one
// lock; the main controller refreshes them with DiskSpaceInfo::Read.

#include <atomic>
#include <mutex>

#include "DeviceManager/DiskSpaceInfo.h"

class StorageStatus {
 public:
  void GetSdCardSpace(DiskSpaceInfo& out);
  void GetFlashSpace(DiskSpaceInfo& out);
  void SetSdCardSpace(const DiskSpaceInfo& space);
  void SetFlashSpace(const DiskSpaceInfo& space);

 private:
  std::mutex lock_;
  DiskSpaceInfo sdCard_;
  DiskSpaceInfo flash_;
};

// The storage card as a device: present while the card's folder is there.
class StorageDevice {
 public:
  // Asks the system again (Util::IsStorageDevicePresent) and keeps the answer.
  bool Refresh();
  bool IsCardPresent() const { return present_.load(); }

 private:
  std::atomic<bool> present_{false};
};
