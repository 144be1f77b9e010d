#pragma once
// The two storage devices that repository paths are rooted in (internal memory "Nand", SD card
// "SDCard"), the mapping between roots and the device names stored with repository files, and
// the fixed folders "YQ Data" and "YQ Data/UpdateService" on each device.

#include "SoftwareUpdate/Repository/EnumValues.h"
#include "Utils/FileSystem/Directory.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class YQWinCEDevice : public Util::FileSystem::Device {
 public:
  // 0 the internal memory, 1 the SD card.
  explicit YQWinCEDevice(int kind) : kind(kind) {}
  std::wstring GetRootPath() const override;
  // "Nand" or "SDCard".
  std::wstring GetTypeName() const override;
  Util::FileSystem::IDevice* Clone() const override { return new YQWinCEDevice(kind); }
  int GetKind() const { return kind; }

 private:
  int kind;
};

// 1 the internal memory, 2 the SD card; any other kind gives no root.
std::unique_ptr<Util::FileSystem::IDevice> CreateDeviceRoot(int kind);
// Exact, case-sensitive names: "Nand" and "SDCard" give a root, anything else none.
std::unique_ptr<Util::FileSystem::IDevice> RootForDevice(const StorageDevice& device);
const StorageDevice& DeviceForRoot(const Util::FileSystem::IDevice* root);

std::wstring GetYQDataFolderName();
Util::FileSystem::Directory GetInternalRootDirectory();
Util::FileSystem::Directory GetCardRootDirectory();
Util::FileSystem::Directory GetInternalYQDataDirectory();
Util::FileSystem::Directory GetCardYQDataDirectory();
Util::FileSystem::Directory GetInternalRepositoryDirectory();
// Empty while no storage card is present.
boost::shared_ptr<Util::FileSystem::Directory> GetCardRepositoryDirectory();

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
