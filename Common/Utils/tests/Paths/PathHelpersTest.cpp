/*
 * Covers the helpers that cut and join path text, and those that test, create, copy, move, delete,
 * name and list files. The file-system tests run on TempRootsTest, which supplies a temporary
 * root: Path() gives a wide path below it for the helpers, and Host() the same place for
 * std::filesystem, so results are checked independently of the code under test. Paths in the
 * device's style, with a leading backslash, are mapped below the "device" folder of that root. The
 * folder roots and the wall clock are shared by the process, so a test that changes an environment
 * variable has to reload the roots, and one that replaces the clock has to reset it.
 */
#include "Utils/Paths/FileList.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Time/WallClock.h"

#include "TempRoots.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempRootsTest;

TEST(PathText, SplittingAndJoining) {
  // Both kinds of slash separate, even when mixed, and the last one of either kind decides where
  // the name starts.
  EXPECT_EQ(Util::GetFileName(L"\\a\\b/c.txt"), L"c.txt");
  // Only the last extension is removed, so "c.tar.gz" leaves "c.tar".
  EXPECT_EQ(Util::GetFileBaseName(L"\\a\\b/c.tar.gz"), L"c.tar");
  EXPECT_EQ(Util::GetFileDirectory(L"\\a\\b/c.txt"), L"\\a\\b/");
  EXPECT_EQ(Util::GetFileName(L"noext"), L"noext");
  // An empty path and a name of 300 characters are refused with an exception, not with an empty
  // result.
  EXPECT_THROW(Util::GetFileName(L""), std::runtime_error);
  EXPECT_THROW(Util::GetFileName(std::wstring(300, L'x')), std::runtime_error);
  EXPECT_EQ(Util::CombinePath(L"a", L"b"), L"a/b");
  // The whole run of separators at the end goes, whatever its mix, while those inside stay. A path
  // that is just a separator therefore ends up empty.
  EXPECT_EQ(Util::RemoveTrailingSeparators(L"a\\b\\/\\"), L"a\\b");
  EXPECT_EQ(Util::RemoveTrailingSeparators(L"\\"), L"");

  std::wstring folder, name;
  Util::SplitPath(L"plain.txt", folder, name, false);
  EXPECT_EQ(folder, L"");
  EXPECT_EQ(name, L"plain.txt");
  Util::SplitPath(L"/no/such/place/f.txt", folder, name, false);
  EXPECT_EQ(folder, L"/no/such/place/");
  // The last argument decides whether the folder loses its closing separator: with false it was
  // "/no/such/place/", with true it is "/no/such/place".
  Util::SplitPath(L"/no/such/place/f.txt", folder, name, true);
  EXPECT_EQ(folder, L"/no/such/place");
  EXPECT_EQ(name, L"f.txt");
}

TEST_F(TempRootsTest, TestsForFilesAndFolders) {
  Write("f.bin", "12345");
  Write("empty", "");
  fs::create_directories(Host("dir"));
  EXPECT_TRUE(Util::FileExists(Path("f.bin").c_str()));
  EXPECT_FALSE(Util::FileExists(Path("dir").c_str()));
  EXPECT_FALSE(Util::FileExists(Path("missing").c_str()));
  EXPECT_EQ(Util::GetFileSize(Path("f.bin").c_str()), 5);
  EXPECT_EQ(Util::GetFileSize(Path("empty").c_str()), 0);
  // A missing file reports the same size as an empty one, so a caller that must tell them apart
  // needs FileExists.
  EXPECT_EQ(Util::GetFileSize(Path("missing").c_str()), 0);
  EXPECT_TRUE(Util::DirectoryExists(Path("dir")));
  EXPECT_TRUE(Util::DirectoryExists(Path("dir/")));
  // One trailing separator is accepted, two are not.
  EXPECT_FALSE(Util::DirectoryExists(Path("dir//")));
  EXPECT_FALSE(Util::DirectoryExists(Path("f.bin")));

  std::wstring folder, name;
  // A path that names an existing folder is taken as the folder as a whole. It keeps its closing
  // separator even though the last argument is true, and the name is left empty.
  Util::SplitPath(Path("dir/"), folder, name, true);
  EXPECT_EQ(folder, Path("dir/"));
  EXPECT_EQ(name, L"");
}

TEST_F(TempRootsTest, CreateDirectoryRecursive) {
  EXPECT_TRUE(Util::CreateDirectoryRecursive(Path("a/b/c/").c_str()));
  EXPECT_TRUE(fs::is_directory(Host("a/b/c")));
  // A folder that already exists counts as success, so callers need not test for it first.
  EXPECT_TRUE(Util::CreateDirectoryRecursive(Path("a/b").c_str()));
  Write("file", "x");
  // Clearing the error first proves that the code read below comes from this call. A file standing
  // where the folder should be is a failure, unlike an existing folder.
  Util::SetLastError(0);
  EXPECT_FALSE(Util::CreateDirectoryRecursive(Path("file").c_str()));
  EXPECT_EQ(Util::GetLastError(), Util::WinError::FileExists);
  EXPECT_FALSE(Util::CreateDirectoryRecursive(Path("file/sub").c_str()));
}

TEST_F(TempRootsTest, MissingFolderRightBelowTheRootIsNotMade) {
  // Not made, nor anything inside it, nor a file copied into it.
  EXPECT_FALSE(Util::CreateDirectoryRecursive(L"\\NewTop"));
  EXPECT_FALSE(Util::CreateDirectoryRecursive(L"\\NewTop\\sub\\"));
  Write("src", "x");
  // Copying normally creates missing parent folders, but it is bound by the same rule for the top
  // level.
  EXPECT_FALSE(Util::CopyFileTo(Path("src"), L"\\NewTop\\f", true));
  EXPECT_FALSE(fs::exists(Host("device/NewTop")));
  // Below an existing top folder, and inside the fixed places, whole chains are made.
  fs::create_directories(Host("device/Top"));
  EXPECT_TRUE(Util::CreateDirectoryRecursive(L"\\Top\\a\\b"));
  EXPECT_TRUE(fs::is_directory(Host("device/Top/a/b")));
  // The fixed places are found without regard to case, and the folder gets its proper spelling on
  // disk.
  EXPECT_TRUE(Util::CreateDirectoryRecursive(L"\\storage card\\x"));
  EXPECT_TRUE(fs::is_directory(Host("device/Storage Card/x")));
}

TEST_F(TempRootsTest, DevicePathsLandInTheirRoots) {
  EXPECT_TRUE(Util::CreateDirectoryRecursive(L"\\Mounted Volume\\GeoData\\grids"));
  EXPECT_TRUE(fs::is_directory(Host("device/Mounted Volume/GeoData/grids")));
  // Only the part naming the fixed place gets its spelling corrected; the rest keeps its case and
  // just has its separators changed.
  EXPECT_EQ(Util::ToHostPath(L"\\mounted volume\\YQ Data\\Maps"), Path("device/Mounted Volume/YQ Data/Maps"));
  EXPECT_EQ(Util::ToHostPath(L"\\Storage Card/x"), Path("device/Storage Card/x"));
  EXPECT_EQ(Util::ToHostPath(L"\\YQ Data"), Path("device/YQ Data"));
  // A place matches only as a whole path component. The extra "X" makes this an ordinary folder
  // below the device root, and without a leading backslash such a near match, like "Storage Cards"
  // below, stays a relative path.
  EXPECT_EQ(Util::ToHostPath(L"\\Mounted VolumeX"), Path("device/Mounted VolumeX"));
  EXPECT_EQ(Util::ToHostPath(L"rel\\x"), L"rel/x");
  // The device takes a path without its leading "\\" from the root; its places are found so too.
  EXPECT_EQ(Util::ToHostPath(L"Storage Card\\YQ Data"), Path("device/Storage Card/YQ Data"));
  EXPECT_EQ(Util::ToHostPath(L"storage card"), Path("device/Storage Card"));
  EXPECT_EQ(Util::ToHostPath(L"Mounted Volume\\GeoData\\g.db3"), Path("device/Mounted Volume/GeoData/g.db3"));
  EXPECT_EQ(Util::ToHostPath(L"Storage Cards\\x"), L"Storage Cards/x");
  Set("YQ_GEODATA_DIR", Host("geo"));
  // The variable takes effect through the reload. From then on the whole prefix up to "GeoData" is
  // replaced, so only the file name is appended to "geo".
  Util::ReloadFolderRoots();
  EXPECT_EQ(Util::ToHostPath(L"\\Mounted Volume\\GeoData\\CoordinateSystemDB.db3"),
            Path("geo/CoordinateSystemDB.db3"));
  ::unsetenv("YQ_GEODATA_DIR");
}

TEST_F(TempRootsTest, CopyWithoutOverwriteKeepsTheTarget) {
  Write("src", "new");
  Write("dst", "old");
  EXPECT_FALSE(Util::CopyFileTo(Path("src"), Path("dst"), false));
  EXPECT_EQ(Read("dst"), "old");
  EXPECT_EQ(Read("src"), "new");
  // A refused move leaves the target as it was, just as the refused copy does.
  EXPECT_FALSE(Util::MoveFileTo(Path("src"), Path("dst"), false));
  EXPECT_EQ(Read("dst"), "old");
}

TEST_F(TempRootsTest, CopyAndMoveWithOverwriteReplaceAndCreateFolders) {
  Write("src", "new");
  Write("deep/dst", "old");
  ASSERT_TRUE(Util::CopyFileTo(Path("src"), Path("deep/dst"), true));
  EXPECT_EQ(Read("deep/dst"), "new");
  // The false forbids only replacing an existing target; a new one is written, and its missing
  // folders "x/y" are made.
  ASSERT_TRUE(Util::CopyFileTo(Path("src"), Path("x/y/z"), false));
  EXPECT_EQ(Read("x/y/z"), "new");
  ASSERT_TRUE(Util::MoveFileTo(Path("src"), Path("deep/dst"), true));
  EXPECT_FALSE(fs::exists(Host("src")));
  EXPECT_EQ(Read("deep/dst"), "new");
  EXPECT_FALSE(Util::CopyFileTo(Path("deep/dst"), Path("deep"), true));  // a folder is never replaced
  // No temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(Host("deep")), fs::directory_iterator()), 1);
}

TEST_F(TempRootsTest, FailedOverwriteLeavesTheOldTarget) {
  Write("dst", "old");
  EXPECT_FALSE(Util::CopyFileTo(Path("missing"), Path("dst"), true));
  EXPECT_EQ(Read("dst"), "old");
  fs::create_directories(Host("srcdir"));
  // A folder is not accepted as the source either, and the target must survive that failure as
  // well.
  EXPECT_FALSE(Util::CopyFileTo(Path("srcdir"), Path("dst"), true));
  EXPECT_EQ(Read("dst"), "old");
  // Nothing beside the target: only the device root, dst and srcdir.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 3);
}

TEST_F(TempRootsTest, RemovePathOfNothingSucceedsAndNeverFollowsLinks) {
  EXPECT_TRUE(Util::RemovePath(Path("nothing")));
  Write("outside/keep.txt", "keep");
  Write("tree/a/b.txt", "x");
  Write("tree/c.txt", "");
  // Both links point out of the tree. Deleting must remove the links themselves; following them
  // would destroy "outside/keep.txt", which is checked at the end.
  fs::create_directory_symlink(Host("outside"), Host("tree/a/link"));
  fs::create_symlink(Host("outside/keep.txt"), Host("tree/filelink"));
  ASSERT_TRUE(Util::RemovePath(Path("tree/")));
  EXPECT_FALSE(fs::exists(Host("tree")));
  EXPECT_EQ(Read("outside/keep.txt"), "keep");
  Write("single", "x");
  EXPECT_TRUE(Util::RemovePath(Path("single")));
  EXPECT_FALSE(fs::exists(Host("single")));
}

TEST_F(TempRootsTest, RemovePathFailsOnAnUndeletableEntry) {
  Write("tree/locked/f", "x");
  // Folders are listed in no fixed order, so eight empty ones make it likely that a removal in the
  // wrong order would delete at least one before meeting the locked folder.
  for (int i = 0; i < 8; ++i) fs::create_directories(Host("tree/empty" + std::to_string(i)));
  OpenToEveryone("tree");
  ::chmod(Host("tree/locked").c_str(), 0555);
  // Deleting a file needs write permission on its folder, which 0555 withholds. Root is not bound
  // by these bits, so the call has to run as an ordinary user.
  EXPECT_TRUE(RunUnprivileged([&] { return !Util::RemovePath(Path("tree")); }));
  // The files of the whole tree go before any folder, so the failed file leaves every folder.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(fs::is_directory(Host("tree/empty" + std::to_string(i)))) << i;
  // A file that cannot be opened for reading is not deleted as a file.
  Write("unreadable", "x");
  ::chmod(Host("unreadable").c_str(), 0);
  EXPECT_TRUE(RunUnprivileged([&] { return !Util::RemovePath(Path("unreadable")); }));
  EXPECT_TRUE(fs::exists(Host("unreadable")));
  // The same user removes a tree without the locked folder: the lock is what stopped it.
  Write("open/sub/f", "x");
  OpenToEveryone("open");
  EXPECT_TRUE(RunUnprivileged([&] { return Util::RemovePath(Path("open")); }));
  EXPECT_FALSE(fs::exists(Host("open")));
  ::chmod(Host("tree/locked").c_str(), 0755);
  EXPECT_TRUE(fs::exists(Host("tree/locked/f")));
}

TEST_F(TempRootsTest, TimeStampedNamesCarryTheTimeOfDayAndStayUnique) {
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  // 2023-11-14 09:05:03 UTC.
  Util::SetWallClockSource([] { return std::int64_t(1699952703000); });
  // The name carries hours, minutes and seconds, each padded to two digits: 09:05:03 gives
  // "090503".
  EXPECT_EQ(Util::MakeTimeStampedName(L"raw", L".tps"), L"raw_090503.tps");
  Util::SetWallClockSource([] { return std::int64_t(1700000000000); });
  EXPECT_EQ(Util::MakeTimeStampedName(L"raw", L".tps"), L"raw_221320.tps");
  fs::create_directories(Host("rec"));
  // With a folder given, the name is checked against the files in it, but the result is still the
  // bare name without the folder.
  const std::wstring first = Util::MakeTimeStampedName(L"raw", L".tps", Path("rec"));
  EXPECT_EQ(first, L"raw_221320.tps");
  Write("rec/raw_221320.tps", "");
  // The first choice is now taken, so a counter starting at 2 is put before the extension.
  EXPECT_EQ(Util::MakeTimeStampedName(L"raw", L".tps", Path("rec")), L"raw_221320_2.tps");
  // An empty function takes the fixed time out again; otherwise later tests in this process would
  // keep reading it.
  Util::SetWallClockSource({});
  ::unsetenv("TZ");
  ::tzset();
}

TEST_F(TempRootsTest, ListingsAndSearches) {
  Write("top/a.txt", "1");
  Write("top/B.TXT", "");
  Write("top/sub/c.txt", "3");
  Write("top/sub/d.dat", "4");
  Write("outside/e.txt", "5");
  fs::create_directory_symlink(Host("outside"), Host("top/link"));

  std::vector<std::wstring> found;
  EXPECT_EQ(Util::FindFilesByExtension(Path("top").c_str(), L".txt", found), 0);
  // The order of a directory listing is not defined, so the result is sorted before it is
  // compared.
  std::sort(found.begin(), found.end());
  // The extension is compared with its case, so "B.TXT" is missing here, while files in subfolders
  // are included.
  EXPECT_EQ(found, (std::vector<std::wstring>{Path("top/a.txt"), Path("top/sub/c.txt")}));
  found.clear();
  Util::FindFilesByExtension(Path("top/").c_str(), nullptr, found);
  EXPECT_EQ(found.size(), 5u);  // four files and the link itself, nothing behind the link

  found.clear();
  // The last argument turns on matching without regard to case; the same search with false finds
  // nothing.
  Util::FindFilesByName(Path("top"), L"b.txt", found, true);
  EXPECT_EQ(found, std::vector<std::wstring>{Path("top/B.TXT")});
  found.clear();
  Util::FindFilesByName(Path("top"), L"b.txt", found, false);
  EXPECT_TRUE(found.empty());
  Util::FindFilesByName(Path("top"), L"e.txt", found, true);
  EXPECT_TRUE(found.empty());

  std::vector<std::wstring> paths;
  // This listing stays at one level and includes folders and links: "a.txt", "B.TXT", "sub" and
  // "link" make 4.
  Util::ListFolderPaths(Path("top"), paths);
  EXPECT_EQ(paths.size(), 4u);
  // The pattern ignores case, so both text files directly in "top" match. The one in "sub" does
  // not, because the list does not descend.
  const Util::FileList list(Path("top") + L"\\*.TXT");
  EXPECT_EQ(list.Entries().size(), 2u);
  const Util::FileList prefixed(L"base", list);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the name begins with the prefix.
  for (const std::wstring& name : prefixed.Names()) EXPECT_EQ(name.rfind(L"base/", 0), 0u);
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(Util::FileList(Path("nowhere/*")).Entries().empty());
}

}  // namespace
