// Disks described by a fake sysfs tree and mount table.

#include "BrindletTestSupport.h"
#include "DiskLister.h"
#include "ImageFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace BrindletTest;

// Lays out one disk as the lister reads it: a folder under sys/block holding a removable flag, a
// size in sectors of 512 bytes, and a model text.
void AddDisk(const fs::path& root, const std::string& name, bool removable, std::uint64_t sectors,
             const std::string& model) {
  const fs::path disk = root / "sys/block" / name;
  WriteFile(disk / "removable", removable ? "1\n" : "0\n");
  WriteFile(disk / "size", std::to_string(sectors) + "\n");
  // The padding blanks must not reach the result: the test below expects exactly "SD Card Reader".
  WriteFile(disk / "device/model", model + "    \n");
}

TEST(DiskLister, ListsRemovableDisksWithSizeModelAndMountState) {
  ScratchDir root;
  AddDisk(root.Path(), "sda", false, 1000215216, "Samsung SSD");
  AddDisk(root.Path(), "sdb", true, 3932160, "SD Card Reader");
  AddDisk(root.Path(), "sdc", true, 15523840, "Cruzer");
  AddDisk(root.Path(), "mmcblk0", true, 62333952, "");
  // A mounted partition counts for its whole disk, so sdc1 marks sdc as mounted.
  WriteFile(root / "proc/mounts",
            "/dev/sda2 / ext4 rw 0 0\n/dev/sdc1 /media/stick vfat rw 0 0\n/dev/sdbb /x vfat rw 0 0\n");
  const Brindlet::DiskLister lister(root.Path().string());
  const auto disks = lister.ListRemovable();
  // The fixed sda is left out. The indices below rely on order by path: mmcblk0 comes first
  // although it was added last.
  ASSERT_EQ(disks.size(), 3u);
  EXPECT_EQ(disks[0].devicePath, "/dev/mmcblk0");
  EXPECT_EQ(disks[1].devicePath, "/dev/sdb");
  EXPECT_EQ(disks[1].sizeBytes, 3932160ull * 512);
  EXPECT_EQ(disks[1].model, "SD Card Reader");
  EXPECT_FALSE(disks[1].mounted);  // "/dev/sdbb" is another disk
  EXPECT_TRUE(disks[2].mounted);
  EXPECT_FALSE(lister.Find("/dev/sda")->removable);
  EXPECT_FALSE(lister.Find("/dev/sdz").has_value());
  // 2013265920 bytes / 1073741824 = 1.875, shown as 1.9.
  EXPECT_EQ(Brindlet::FormatSize(3932160ull * 512), "1.9 GiB");
}

TEST(DiskLister, MissingSysfsGivesNoDisks) {
  ScratchDir root;
  EXPECT_TRUE(Brindlet::DiskLister(root.Path().string()).ListAll().empty());
}

TEST(ImageFolder, ChecksTheCriticalFilesInOrder) {
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  EXPECT_TRUE(Brindlet::CheckImageFolder((dir / "image").string()));
  fs::remove(dir / "image" / "LOGO.BMP");
  EXPECT_FALSE(Brindlet::CheckImageFolder((dir / "image").string()));
  EXPECT_EQ(Brindlet::FirstMissingFile((dir / "image").string()), "LOGO.BMP");
  fs::remove(dir / "image" / "NK.bin");
  // Both files are gone now. NK.bin is named because it is checked before LOGO.BMP, whatever the
  // order of removal.
  EXPECT_EQ(Brindlet::FirstMissingFile((dir / "image").string()), "NK.bin");
  EXPECT_FALSE(Brindlet::CheckImageFolder(""));
}

}  // namespace
