/*
 * Checks the mapping between storage devices, their root objects and the repository folders built
 * on them. The fixture supplies temporary roots and SetCard switches the memory card on, so folder
 * values carry device-style names while Create works on real test folders.
 */
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "RepositoryFixture.h"

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

class DeviceRootsTest : public RepositoryTest::DeviceFixture {};

TEST_F(DeviceRootsTest, RepositoryFoldersJoinTheRootAndTheFixedNamesWithSlashes) {
  EXPECT_EQ(GetInternalRepositoryDirectory().GetPath(), L"\\Mounted Volume/YQ Data/UpdateService");
  EXPECT_EQ(GetInternalYQDataDirectory().GetPath(), L"\\Mounted Volume/YQ Data");
  EXPECT_EQ(GetCardRepositoryDirectory(), nullptr);
  SetCard(true);
  auto card = GetCardRepositoryDirectory();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetPath(), L"\\Storage Card/YQ Data/UpdateService");
  // The folder values reach the real folders below the test's roots.
  ASSERT_TRUE(GetInternalRepositoryDirectory().Create());
  EXPECT_TRUE(std::filesystem::is_directory(Repository()));
}

TEST_F(DeviceRootsTest, DeviceNamesAndRootsMapExactly) {
  // The numbers just outside the two known devices give no root.
  EXPECT_EQ(CreateDeviceRoot(0), nullptr);
  EXPECT_EQ(CreateDeviceRoot(3), nullptr);
  // Names are compared with their case, so "nand" and "SDCARD" find nothing.
  for (const char* name : {"Other", "", "nand", "SDCARD"}) EXPECT_EQ(RootForDevice(StorageDevice(name)), nullptr) << name;
  for (const StorageDevice* device : {&StorageDevice::Nand, &StorageDevice::SDCard}) {
    auto root = RootForDevice(*device);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(DeviceForRoot(root.get()), *device);
  }
  // A root that is neither storage maps to Other, so the caller gets a device value even for a
  // foreign root.
  Util::FileSystem::WStringDevice host(L"/tmp");
  EXPECT_EQ(DeviceForRoot(&host), StorageDevice::Other);
}

TEST_F(DeviceRootsTest, CopiedFoldersCloneTheirRoot) {
  SetCard(true);
  Util::FileSystem::Directory original = GetCardRootDirectory();
  Util::FileSystem::Directory copy(original);
  // The pointers must differ while the values are equal: each folder has a root object of its own.
  ASSERT_NE(copy.GetRoot(), original.GetRoot());
  EXPECT_TRUE(copy.GetRoot()->Equals(*original.GetRoot()));
  EXPECT_FALSE(copy.GetRoot()->Equals(*GetInternalRootDirectory().GetRoot()));
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
