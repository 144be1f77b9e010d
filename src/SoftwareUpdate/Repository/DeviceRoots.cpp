#include "SoftwareUpdate/Repository/DeviceRoots.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Storage/StorageDiscovery.h"

#include <boost/make_shared.hpp>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

namespace {
const wchar_t kRepositoryFolder[] = L"UpdateService";
}

std::wstring YQWinCEDevice::GetRootPath() const {
  return kind == 0 ? std::wstring(Util::kInternalVolumeName) : Util::FileSystem::GetSDCardRootDir();
}

std::wstring YQWinCEDevice::GetTypeName() const { return kind == 0 ? L"Nand" : L"SDCard"; }

std::unique_ptr<Util::FileSystem::IDevice> CreateDeviceRoot(int kind) {
  if (kind == 1) return std::make_unique<YQWinCEDevice>(0);
  if (kind == 2) return std::make_unique<YQWinCEDevice>(1);
  return nullptr;
}

std::unique_ptr<Util::FileSystem::IDevice> RootForDevice(const StorageDevice& device) {
  if (device.GetName() == StorageDevice::Nand.GetName()) return CreateDeviceRoot(1);
  if (device.GetName() == StorageDevice::SDCard.GetName()) return CreateDeviceRoot(2);
  return nullptr;
}

const StorageDevice& DeviceForRoot(const Util::FileSystem::IDevice* root) {
  if (root == nullptr) return StorageDevice::Other;
  const std::wstring name = root->GetTypeName();
  if (name == L"Nand") return StorageDevice::Nand;
  if (name == L"SDCard") return StorageDevice::SDCard;
  return StorageDevice::Other;
}

std::wstring GetYQDataFolderName() { return L"YQ Data"; }

Util::FileSystem::Directory GetInternalRootDirectory() {
  return Util::FileSystem::Directory(CreateDeviceRoot(1).release());
}

Util::FileSystem::Directory GetCardRootDirectory() {
  return Util::FileSystem::Directory(CreateDeviceRoot(2).release());
}

Util::FileSystem::Directory GetInternalYQDataDirectory() {
  Util::FileSystem::Directory folder = GetInternalRootDirectory();
  folder.Append(GetYQDataFolderName());
  return folder;
}

Util::FileSystem::Directory GetCardYQDataDirectory() {
  Util::FileSystem::Directory folder = GetCardRootDirectory();
  folder.Append(GetYQDataFolderName());
  return folder;
}

Util::FileSystem::Directory GetInternalRepositoryDirectory() {
  Util::FileSystem::Directory folder = GetInternalYQDataDirectory();
  folder.Append(kRepositoryFolder);
  return folder;
}

boost::shared_ptr<Util::FileSystem::Directory> GetCardRepositoryDirectory() {
  if (!Util::IsStorageDevicePresent()) return boost::shared_ptr<Util::FileSystem::Directory>();
  auto folder = boost::make_shared<Util::FileSystem::Directory>(GetCardYQDataDirectory());
  folder->Append(kRepositoryFolder);
  return folder;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
