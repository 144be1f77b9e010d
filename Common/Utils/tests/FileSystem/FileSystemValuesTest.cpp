/*
 * Checks path values first and disk operations second. The value tests build folders and files
 * from text and compare the components, names and joined paths that come out, without needing a
 * real folder. The disk tests share a fixture that writes a small tree through host paths, runs
 * one operation through folder objects rooted at the same temporary place, and then looks at the
 * tree from the host side again. Some of them also read the captured log, since each removal
 * leaves a line there.
 */
#include "Utils/FileSystem/Directory.h"
#include "Utils/FileSystem/FolderLists.h"
#include "Utils/Text/TextConversion.h"

#include "../Generic/LogCapture.h"
#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Util::FileSystem::Directory;
using Util::FileSystem::DirectoryContents;
using Util::FileSystem::File;
using Util::FileSystem::WStringDevice;
using Names = std::vector<std::wstring>;

// Both slash kinds separate components, and empty ones are dropped. A ".." is dropped too, not
// resolved: "a/../../b/./c" keeps a, b and c, so no text can climb above the root.
TEST(DirectoryValue, PathTextsSplitIntoSafeComponents) {
  struct Case {
    std::wstring text;
    Names components;
  };
  const Case cases[] = {
      {L"\\one//two\\", {L"one", L"two"}},
      {L"single", {L"single"}},
      {L"", {}},
      {L"a/../../b/./c", {L"a", L"b", L"c"}},
      {L"/etc/passwd", {L"etc", L"passwd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Directory(nullptr, c.text).GetComponents(), c.components) << c.text;
  // A folder counts as empty only when it has neither a root nor components; a root alone is
  // enough to make it non-empty.
  EXPECT_TRUE(Directory(nullptr, L"").IsEmpty());
  EXPECT_FALSE(Directory(new WStringDevice(L"r"), L"").IsEmpty());

  // Append takes exactly one component. Text that is empty, a dot entry or holds either separator
  // is refused and leaves the folder as it was, so only "b c" shows up in the final path.
  Directory folder(nullptr, L"a");
  for (const wchar_t* refused : {L"", L".", L"..", L"x/y", L"x\\y"}) EXPECT_FALSE(folder.Append(refused));
  EXPECT_TRUE(folder.Append(L"b c"));
  EXPECT_EQ(folder.GetRelativePath(), L"a/b c");
}

TEST(DirectoryValue, PathsJoinRootAndComponentsWithSlashes) {
  // The root's text is kept as given, backslash included; only the components are joined with
  // slashes.
  EXPECT_EQ(Directory(new WStringDevice(L"\\Mounted Volume"), L"one\\two").GetPath(),
            L"\\Mounted Volume/one/two");
  // A root without components still gets its slash, while a path without a root gets no leading
  // slash.
  EXPECT_EQ(Directory(new WStringDevice(L"\\Mounted Volume")).GetPath(), L"\\Mounted Volume/");
  EXPECT_EQ(Directory(nullptr, L"one/two").GetPath(), L"one/two");
  EXPECT_EQ(Directory(new WStringDevice(L"R"), L"one/two").GetRelativePath(), L"one/two");
}

TEST(DirectoryValue, EqualityIgnoresCaseAndCopiesCloneTheRoot) {
  const Directory a(new WStringDevice(L"\\Mounted Volume"), L"YQ Data/Maps");
  // Differs from the first folder in the case of root and components and in the separator, and
  // still has to compare equal.
  const Directory b(new WStringDevice(L"\\MOUNTED volume"), L"yq data\\MAPS");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, Directory(nullptr, L"YQ Data/Maps"));
  EXPECT_NE(a, Directory(new WStringDevice(L"\\Storage Card"), L"YQ Data/Maps"));
  EXPECT_NE(a, Directory(new WStringDevice(L"\\Mounted Volume"), L"YQ Data"));

  Directory copy(a);
  EXPECT_EQ(copy, a);
  // Equal in value but not the same root object: a copy has its own device, which does not depend
  // on the source.
  EXPECT_NE(copy.GetRoot(), a.GetRoot());
  Directory assigned;
  assigned = a;
  EXPECT_EQ(assigned, a);
}

TEST(FileValue, RelativePathsNamesAndExtensions) {
  const Directory base(new WStringDevice(L"R"), L"base");
  // What follows the last separator becomes the name, and the folders before it are added to the
  // base. The extension is what follows the last dot, so "name.tar.gz" gives "gz" and not
  // "tar.gz".
  const File nested(base, L"p1\\p2/name.tar.gz");
  EXPECT_EQ(nested.GetDirectory().GetComponents(), (Names{L"base", L"p1", L"p2"}));
  EXPECT_EQ(nested.GetName(), L"name.tar.gz");
  EXPECT_EQ(nested.GetExtension(), L"gz");
  EXPECT_EQ(nested.GetFullPath(), L"R/base/p1/p2/name.tar.gz");
  EXPECT_EQ(nested.GetRelativePath(), L"base/p1/p2/name.tar.gz");
  EXPECT_EQ(File(base, L"noext").GetExtension(), L"");
  // A trailing separator leaves no name, and a file without a name is empty even though its folder
  // is set.
  EXPECT_TRUE(File(base, L"folder/").GetName().empty());
  EXPECT_TRUE(File(base, L"folder/").IsEmpty());

  // Names from outside stay below the root.
  const File escaping(base, L"../../etc/..");
  // The two leading ".." are dropped and the last one is refused as a name, which leaves base/etc
  // and an empty name.
  EXPECT_EQ(escaping.GetDirectory().GetComponents(), (Names{L"base", L"etc"}));
  EXPECT_TRUE(escaping.GetName().empty());

  const File atRoot(new WStringDevice(L"R"), L"top.txt");
  EXPECT_TRUE(atRoot.GetDirectory().GetComponents().empty());
  // With no folder components the relative path starts with a slash, unlike that of a file inside
  // a folder ("base/p1/..."). Code that joins or compares these texts has to expect both forms.
  EXPECT_EQ(atRoot.GetRelativePath(), L"/top.txt");
  const File split(new WStringDevice(L"R"), L"a\\b/c.txt");
  EXPECT_EQ(split.GetDirectory().GetComponents(), (Names{L"a", L"b"}));
  EXPECT_EQ(split.GetName(), L"c.txt");

  // Folders named in the file's text count as part of its directory, so the split between base and
  // text does not matter: base plus "A/X.TXT" equals "BASE/a" plus "x.txt".
  EXPECT_EQ(File(base, L"A/X.TXT"), File(Directory(new WStringDevice(L"r"), L"BASE/a"), L"x.txt"));
  EXPECT_TRUE(nested.HasName(L"NAME.TAR.GZ"));
}

TEST(FileValue, ListingEntryAttributes) {
  Util::FileSystem::FindData found;
  found.fileName = L"f.bin";
  // File times count 10,000,000 ticks a second, so this is one day after the Unix epoch, and the
  // getter must return 86400 seconds.
  found.lastWriteTime = Util::TicksToFileTime(Util::kFileTimeOfUnixEpoch + 10000000LL * 86400);
  found.fileSizeHigh = 1;
  found.fileSizeLow = 2;
  const File file(Directory(nullptr, L"d"), found);
  EXPECT_EQ(file.GetLastWriteTime(), 86400);
  // The high word counts units of 2^32 bytes: 1 and 2 give 4294967298.
  EXPECT_EQ(file.GetSize(), (1LL << 32) + 2);
  // All 64 bits set read as a signed number give -1, so callers can see a negative size.
  found.fileSizeHigh = found.fileSizeLow = 0xFFFFFFFFu;
  EXPECT_EQ(File(Directory(nullptr, L"d"), found).GetSize(), -1);
}

// Gives the disk tests folder objects that point into the same temporary tree that Write, Read and
// Host use.
class FileSystemOnDisk : public TestSupport::TempRootsTest {
 protected:
  Directory Folder(const std::string& relative) const {
    return Directory(new WStringDevice(Path("")), Util::Utf8ToWide(relative));
  }
  // Keeps the order of the listing. Tests for which order matters compare this directly; the
  // others pass it through Sorted, because a directory listing has no promised order.
  static Names FileNames(const DirectoryContents& contents) {
    Names names;
    for (const File& file : contents.files) names.push_back(file.GetRelativePath());
    return names;
  }
  static Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileSystemOnDisk, ListingLeavesOutEmptyFilesAndDotEntries) {
  Write("tree/empty.txt", "");
  Write("tree/data.bin", "12345");
  Write("tree/sub/inner.txt", "x");
  Write("outside/keep.txt", "x");
  // A link to a folder must be listed among the files, not the directories. A walk that goes down
  // through the directories then never enters it.
  std::filesystem::create_directory_symlink(Host("outside"), Host("tree/link"));

  const DirectoryContents contents = Folder("tree").GetContents();
  ASSERT_EQ(contents.directories.size(), 1u);
  EXPECT_EQ(contents.directories[0].GetRelativePath(), L"tree/sub");
  EXPECT_EQ(Sorted(FileNames(contents)), (Names{L"tree/data.bin", L"tree/link"}));
  for (const File& file : contents.files) {
    if (file.GetName() == L"data.bin") {
      EXPECT_EQ(file.GetSize(), 5);
    }
    // Seconds since the Unix epoch: 1600000000 lies in September 2020, so a time left at zero or
    // counted in days would fail.
    EXPECT_GT(file.GetLastWriteTime(), 1600000000);
  }
  // A missing folder and a default-constructed one give empty lists, so callers need no check
  // beforehand.
  EXPECT_TRUE(Folder("missing").GetContents().files.empty());
  EXPECT_TRUE(Directory().GetContents().directories.empty());
}

TEST_F(FileSystemOnDisk, FindFilesPutsDeeperFoldersFirst) {
  Write("t/X.txt", "1");
  Write("t/a/x.TXT", "2");
  Write("t/a/b/x.txt", "3");
  Write("t/a/b/other.txt", "4");
  // The name matches in any case. Matches in subfolders come before those of the folder holding
  // them, and the folders walked on the way are not reported as results.
  const DirectoryContents found = Folder("t").FindFiles(L"x.txt");
  EXPECT_TRUE(found.directories.empty());
  EXPECT_EQ(FileNames(found), (Names{L"t/a/b/x.txt", L"t/a/x.TXT", L"t/X.txt"}));
  EXPECT_TRUE(Folder("none").FindFiles(L"x.txt").files.empty());
}

TEST_F(FileSystemOnDisk, RemoveNeverFollowsLinks) {
  Write("victim/file.txt", "x");
  Write("victim/sub/deeper/also", "y");
  Write("outside/precious.txt", "x");
  std::filesystem::create_directory_symlink(Host("outside"), Host("victim/sub/link"));
  TestSupport::LogCapture log;
  // The link itself is deleted as an entry while its target keeps its content. Had the walk gone
  // through it, precious.txt would be lost.
  EXPECT_TRUE(Folder("victim").Remove());
  EXPECT_FALSE(std::filesystem::exists(Host("victim")));
  EXPECT_EQ(Read("outside/precious.txt"), "x");
  EXPECT_NE(log.Text().find(L"Remove(dir):" + Path("") + L"/victim\n"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"Remove(file):" + Path("") + L"/victim/file.txt\n"), std::wstring::npos);
  // The folder is already gone, and removing a missing folder reports failure.
  EXPECT_FALSE(Folder("victim").Remove());
}

// An empty file is not listed, so it stays, and so does every folder above it; what was removed
// before stays removed.
TEST_F(FileSystemOnDisk, RemoveLeavesEmptyFilesAndTheFoldersHoldingThem) {
  Write("victim/sub/empty.txt", "");
  Write("victim/sub/full.txt", "x");
  // False means that something is left, not that nothing was done: full.txt is gone all the same.
  EXPECT_FALSE(Folder("victim").Remove());
  EXPECT_TRUE(std::filesystem::exists(Host("victim/sub/empty.txt")));
  EXPECT_FALSE(std::filesystem::exists(Host("victim/sub/full.txt")));
}

TEST_F(FileSystemOnDisk, RemoveFilesExceptKeepsListedFilesAndFolders) {
  Write("r/keep.txt", "k");
  Write("r/drop.txt", "d");
  Write("r/empty.txt", "");
  Write("r/sub/Keep2.txt", "k");
  Write("r/sub/drop2.txt", "d");
  const Directory root = Folder("r");
  // The kept entries are compared as whole files, ignoring case, so "sub/keep2.TXT" protects
  // r/sub/Keep2.txt at its own depth. Subfolders are cleaned too but stay in place.
  root.RemoveFilesExcept({File(root, L"KEEP.txt"), File(root, L"sub/keep2.TXT")});
  EXPECT_EQ(Sorted(FileNames(root.GetContents())), (Names{L"r/keep.txt"}));
  EXPECT_TRUE(std::filesystem::exists(Host("r/empty.txt"))) << "empty files are not listed, so not removed";
  EXPECT_EQ(FileNames(Folder("r/sub").GetContents()), (Names{L"r/sub/Keep2.txt"}));
}

TEST_F(FileSystemOnDisk, CopyAndMoveRespectOverwriteAndFolders) {
  Write("src/a.txt", "new");
  Write("dst/a.txt", "old");
  std::filesystem::create_directories(Host("dst/folder.txt"));
  const File source(Folder("src"), L"a.txt");
  const File target(Folder("dst"), L"a.txt");

  // Five refused copies: target exists without overwrite, a folder stands at the target, source
  // without a name, empty target, missing source. The old content must survive them all. As
  // overwriting removes the target first, the source has to be checked before that.
  EXPECT_FALSE(source.CopyTo(target, false));
  EXPECT_EQ(Read("dst/a.txt"), "old");
  EXPECT_FALSE(source.CopyTo(File(Folder("dst"), L"folder.txt"), true));
  EXPECT_FALSE(File(Folder("src"), L"").CopyTo(target, true));
  EXPECT_FALSE(source.CopyTo(File(), true));
  EXPECT_FALSE(File(Folder("src"), L"missing").CopyTo(target, true));
  EXPECT_EQ(Read("dst/a.txt"), "old");

  {
    TestSupport::LogCapture log;
    EXPECT_TRUE(source.CopyTo(target, true));
    // Overwriting goes through the logged removal of the old target, so the log names the replaced
    // file.
    EXPECT_NE(log.Text().find(L"Remove(file):" + Path("") + L"/dst/a.txt\n"), std::wstring::npos) << log.Text();
  }
  EXPECT_EQ(Read("dst/a.txt"), "new");
  // None of the three folders exists yet; the copy creates them.
  EXPECT_TRUE(source.CopyTo(File(Folder("made/on/demand"), L"b.txt"), false));
  EXPECT_EQ(Read("made/on/demand/b.txt"), "new");

  Write("src/m.txt", "moved");
  EXPECT_TRUE(File(Folder("src"), L"m.txt").MoveTo(target, true));
  EXPECT_EQ(Read("dst/a.txt"), "moved");
  EXPECT_FALSE(File(Folder("src"), L"m.txt").Exists());
  EXPECT_TRUE(target.Exists());
}

TEST_F(FileSystemOnDisk, DirectoryCreateAndExistsOnDevicePaths) {
  // A device path is mapped to the "device" folder below the temporary root, which the host-side
  // check at the end confirms.
  const Directory maps(new WStringDevice(L"\\Mounted Volume"), L"YQ Data/Maps");
  EXPECT_FALSE(maps.Exists());
  EXPECT_TRUE(maps.Create());
  EXPECT_TRUE(maps.Exists());
  EXPECT_TRUE(std::filesystem::is_directory(Host("device/Mounted Volume/YQ Data/Maps")));
}

TEST_F(FileSystemOnDisk, SubfolderListsAndPrefixedPaths) {
  Write("l/a/b/f.txt", "");
  Write("l/c/g.txt", "");
  Write("l/h.txt", "");
  // The link leads to a sibling folder. It must be neither listed nor entered, or l/c/loop would
  // turn up in the result.
  std::filesystem::create_directory_symlink(Host("l/a"), Host("l/c/loop"));
  Names folders{L"before"};
  // Adds to the list it is given: "before" must still be there afterwards.
  Util::ListSubfolders(Path("l"), folders);
  EXPECT_EQ(Sorted(folders), Sorted({L"before", Path("l/a"), Path("l/a/b"), Path("l/c")}));
  EXPECT_EQ(Util::PrefixPaths(L"/d", {L"x", L"y"}), (Names{L"/d/x", L"/d/y"}));
}

}  // namespace
