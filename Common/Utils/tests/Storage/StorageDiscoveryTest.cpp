#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Storage/StringListWithPolicy.h"

#include "../Generic/LogCapture.h"
#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <filesystem>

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
