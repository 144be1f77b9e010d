/*
 * Checks two guards on package sub-paths, one that judges the text alone and one that also has to
 * notice where a folder on disk really leads.
 */
#include "SoftwareUpdate/Service/PackagePaths.h"

#include "Utils/FileSystem/Device.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// Dots are refused only as a whole path component, so "a.b/c..d" passes while ".." and "a/../../x"
// do not.
TEST(PackagePathsTest, SubPathsThatCouldLeaveTheFolderAreRefused) {
  const struct {
    const char* path;
    bool safe;
  } cases[] = {{"firmware.bin", true}, {"docs/notes.txt", true}, {"a.b/c..d", true},
               {"", false},             {"/etc/passwd", false},   {"../x", false},
               {"a/../../x", false},    {"./a", false},           {"a//b", false},
               {"a/", false},           {"C:/x", false},          {"a\\b", false},
               {"..", false}};
  for (const auto& item : cases) EXPECT_EQ(SoftwareRepositoryClient::IsSafePackageSubPath(item.path), item.safe) << item.path;
}

TEST(PackagePathsTest, AJoinThroughALinkOutOfTheFolderIsRefused) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("yq-paths-" + std::to_string(std::random_device()()));
  fs::create_directories(root / "target");
  fs::create_directories(root / "outside");
  fs::create_directory_symlink(root / "outside", root / "target" / "link");
  const Util::FileSystem::Directory target(new Util::FileSystem::WStringDevice(Util::Utf8ToWide(root.string())), L"target");
  Util::FileSystem::File file;
  EXPECT_TRUE(SoftwareRepositoryClient::JoinUnder(target, "sub/file.bin", file));
  // The text "link/file.bin" holds no "..", so only following the link on disk can show that it
  // ends in "outside". The accepted "sub" above does not exist yet, which must not count against
  // it.
  EXPECT_FALSE(SoftwareRepositoryClient::JoinUnder(target, "link/file.bin", file));
  fs::remove_all(root);
}

}  // namespace
