/*
 * Copies whole space records under one lock, so a reader cannot get the total of one refresh with
 * the free space of another; the card's presence is a separate atomic, updated only by Refresh.
 */
#include "DeviceManager/StorageStatus.h"

#include "Utils/Storage/StorageDiscovery.h"

void StorageStatus::GetSdCardSpace(DiskSpaceInfo& out) {
  std::lock_guard<std::mutex> guard(lock_);
  out = sdCard_;
}

void StorageStatus::GetFlashSpace(DiskSpaceInfo& out) {
  std::lock_guard<std::mutex> guard(lock_);
  out = flash_;
}

void StorageStatus::SetSdCardSpace(const DiskSpaceInfo& space) {
  std::lock_guard<std::mutex> guard(lock_);
  sdCard_ = space;
}

void StorageStatus::SetFlashSpace(const DiskSpaceInfo& space) {
  std::lock_guard<std::mutex> guard(lock_);
  flash_ = space;
}

bool StorageDevice::Refresh() {
  present_.store(Util::IsStorageDevicePresent());
  return present_.load();
}
