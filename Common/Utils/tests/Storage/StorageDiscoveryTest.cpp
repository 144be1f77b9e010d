#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Storage/StringListWithPolicy.h"

#include "../Generic/LogCapture.h"
#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

class StorageDiscoveryTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    Util::SetStorageDeviceListSource(nullptr);
    TempRootsTest::TearDown();
  }
};

TEST_F(StorageDiscoveryTest, NoCardGivesEmptyTextAndTheLabelAlone) {
  EXPECT_EQ(Util::FileSystem::GetNandRootDir(), L"\\Mounted Volume");
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"");
  TestSupport::LogCapture log;
  EXPECT_EQ(Util::FileSystem::GetSDCardRootDir(), L"");
  EXPECT_EQ(log.Text(), L"GetSDCardRootDir:\n");
  EXPECT_FALSE(Util::IsStorageDevicePresent());

  // A file in the card's place is no mounted card.
  Write("device/Storage Card", "not a folder");
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"");
  EXPECT_FALSE(Util::IsStorageDevicePresent());
}

TEST_F(StorageDiscoveryTest, MountedCardIsFoundOnEveryCall) {
  std::filesystem::create_directories(Host("device/Storage Card"));
  TestSupport::LogCapture log;
  EXPECT_EQ(Util::FileSystem::GetSDCardRootDir(), L"\\Storage Card");
  EXPECT_EQ(log.Text(), L"GetSDCardRootDir:\\Storage Card\n");
  EXPECT_TRUE(Util::IsStorageDevicePresent());

  std::filesystem::remove(Host("device/Storage Card"));
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"");

  // A card mounted elsewhere and named by the root's variable.
  std::filesystem::create_directories(Host("media/card"));
  std::filesystem::create_directory_symlink(Host("media/card"), Host("device/Storage Card"));
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"\\Storage Card");
}

// The program's own check: the card's folder that stays when the card is out is an empty mount
// point, no card; a medium mounted there, or reached through a link, is one.
TEST_F(StorageDiscoveryTest, OnlyAMediumMountedAtTheCardsFolderIsACard) {
  Util::SetMountCheck(nullptr);
  std::filesystem::create_directories(Host("device/Storage Card"));
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"") << "an empty mount point";
  EXPECT_FALSE(Util::IsStorageDevicePresent());

  // The system's own mount points: another file system, or listed though on the same one.
  EXPECT_TRUE(Util::IsMountPoint("/proc"));
  EXPECT_TRUE(Util::IsMountPoint("/proc/"));
  EXPECT_FALSE(Util::IsMountPoint(Host("device")));
  EXPECT_FALSE(Util::IsMountPoint(Host("missing")));

  // A link to a medium mounted elsewhere (the memory file system, when it is another one).
  struct stat memory {}, here {};
  if (::stat("/dev/shm", &memory) != 0 || ::stat(Host("device").c_str(), &here) != 0 || memory.st_dev == here.st_dev)
    GTEST_SKIP() << "no second file system to mount from";
  char pattern[] = "/dev/shm/yq-card-XXXXXX";
  const std::string medium = ::mkdtemp(pattern);
  std::filesystem::remove(Host("device/Storage Card"));
  std::filesystem::create_directory_symlink(medium, Host("device/Storage Card"));
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"\\Storage Card");
  EXPECT_TRUE(Util::IsStorageDevicePresent());
  // A link to a folder of the same file system is no medium.
  std::filesystem::remove(Host("device/Storage Card"));
  std::filesystem::create_directories(Host("elsewhere"));
  std::filesystem::create_directory_symlink(Host("elsewhere"), Host("device/Storage Card"));
  EXPECT_EQ(Util::FileSystem::FindStorageCardFolder(), L"");
  std::filesystem::remove_all(medium);
}

TEST_F(StorageDiscoveryTest, DeviceListNeedsTheExactCardDriverName) {
  struct Case {
    std::vector<std::wstring> names;
    bool present;
  };
  const Case cases[] = {
      {{L"COM1:", L"DSK1:", L"USB1:"}, true},
      {{L"DSK12:", L"dsk1:", L"DSK1"}, false},
      {{}, false},
      {{L"COM1:", L"", L"DSK1:"}, false},
  };
  for (const Case& c : cases) {
    Util::SetStorageDeviceListSource([&c] { return c.names; });
    EXPECT_EQ(Util::IsStorageDevicePresent(), c.present) << c.names.size();
  }
}

TEST_F(StorageDiscoveryTest, FolderListsFollowTheirStorageRoot) {
  Util::StringListWithPolicy nand(Util::StringListWithPolicy::Policy::Nand);
  Util::StringListWithPolicy card(Util::StringListWithPolicy::Policy::SDCard);
  for (auto* list : {&nand, &card}) {
    EXPECT_TRUE(list->Append(L"YQ Data"));
    EXPECT_TRUE(list->Append(L"Maps"));
    EXPECT_FALSE(list->Append(L".."));
  }
  EXPECT_EQ(nand.GetPath(), L"\\Mounted Volume/YQ Data/Maps");
  EXPECT_EQ(nand.GetPolicyName(), L"Nand");
  EXPECT_EQ(card.GetPath(), L"");
  std::filesystem::create_directories(Host("device/Storage Card"));
  EXPECT_EQ(card.GetPath(), L"\\Storage Card/YQ Data/Maps");
  EXPECT_EQ(card.GetPolicyName(), L"SDCard");

  Util::StringListWithPolicy copy = card;
  EXPECT_TRUE(copy == card);
  EXPECT_FALSE(copy == nand);
}

}  // namespace
