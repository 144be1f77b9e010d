/*
 * Tests folder creation, tree removal and the registry-like settings store inside temporary roots
 * supplied by the fixture. Path gives the name a function under test is called with, and Host the
 * place on the real file system where its effect is checked. The store tests walk one object
 * through its states, so the order of their calls matters: a key must be open for values, and
 * closed before the kind can change.
 */
#include "Utils/CStyle/Directories.h"
#include "Utils/CStyle/RegistryConfig.h"
#include "Utils/CStyle/ResultCodes.h"
#include "Utils/ErrorCodes/WindowsErrors.h"

#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempRootsTest;

TEST_F(TempRootsTest, DirCreatePath) {
  // A first argument of 2 is refused with 24, even though the path is fine.
  EXPECT_EQ(Util::Dir_CreatePath(2, Path("a").c_str()), 24);
  EXPECT_EQ(Util::Dir_CreatePath(1, nullptr), 4);
  EXPECT_EQ(Util::Dir_CreatePath(1, L""), 4);
  // A text of 260 characters is refused with the same 4 as a null or empty one.
  EXPECT_EQ(Util::Dir_CreatePath(1, std::wstring(260, L'a').c_str()), 4);
  EXPECT_EQ(Util::Dir_CreatePath(1, Path("a/b/c").c_str()), 0);
  EXPECT_TRUE(fs::is_directory(Host("a/b/c")));
  // Creating a folder that already exists counts as success.
  EXPECT_EQ(Util::Dir_CreatePath(1, Path("a/b").c_str()), 0);
  Write("file", "x");
  EXPECT_EQ(Util::Dir_CreatePath(1, Path("file/sub").c_str()), 1);
  // A file of that name is no folder: the call fails rather than report a folder that is not there.
  EXPECT_EQ(Util::Dir_CreatePath(1, Path("file").c_str()), 1);
  // A path that starts with a backslash lands below the "device" folder of the host.
  EXPECT_EQ(Util::Dir_CreatePath(1, L"\\Mounted Volume\\YQ Data\\Maps"), 0);
  EXPECT_TRUE(fs::is_directory(Host("device/Mounted Volume/YQ Data/Maps")));
  // A missing folder right below the device root is made, with what lies inside it.
  EXPECT_EQ(Util::Dir_CreatePath(1, L"\\NewTop\\Sub"), 0);
  EXPECT_TRUE(fs::is_directory(Host("device/NewTop/Sub")));
  EXPECT_EQ(Util::Dir_CreatePath(1, L"\\Other"), 0);
  EXPECT_TRUE(fs::is_directory(Host("device/Other")));
}

TEST_F(TempRootsTest, DirRemoveTreeRemovesWhatItCanAndStaysInside) {
  EXPECT_EQ(Util::Dir_RemoveTree(nullptr), 13);
  EXPECT_EQ(Util::Dir_RemoveTree(Path("missing").c_str()), 1);
  Write("outside/keep", "k");
  Write("tree/x/f", "1");
  Write("tree/y/g", "2");
  // The link points out of the tree. Removal must delete the link itself and not follow it, or
  // "outside/keep" would be lost.
  fs::create_directory_symlink(Host("outside"), Host("tree/link"));
  EXPECT_EQ(Util::Dir_RemoveTree(Path("tree").c_str()), 0);
  EXPECT_FALSE(fs::exists(Host("tree")));
  EXPECT_TRUE(fs::exists(Host("outside/keep")));
  EXPECT_EQ(Util::Dir_RemoveTree(Path("outside/keep").c_str()), 1);  // a file is not a tree
  EXPECT_TRUE(fs::exists(Host("outside/keep")));

  Write("tree2/locked/f", "1");
  Write("tree2/free/g", "2");
  // Mode 0555 on "locked" takes away the right to delete the file in it. Root would pass over such
  // permissions, so the removal runs unprivileged. It returns 1 yet still removes "free", which
  // shows that one failure does not end the walk.
  OpenToEveryone("tree2");
  ::chmod(Host("tree2/locked").c_str(), 0555);
  EXPECT_TRUE(RunUnprivileged([&] { return Util::Dir_RemoveTree(Path("tree2").c_str()) == 1; }));
  ::chmod(Host("tree2/locked").c_str(), 0755);
  EXPECT_TRUE(fs::exists(Host("tree2/locked/f")));
  EXPECT_FALSE(fs::exists(Host("tree2/free")));
}

TEST_F(TempRootsTest, RegistryConfigKeyLifecycle) {
  Util::RegistryConfig store;
  Util::RegistryConfig_Init(&store);
  EXPECT_EQ(Util::RegistryConfig_GetKind(&store), 1);
  wchar_t data[64];
  // The size is in bytes and works both ways: it goes in as the room available and comes back as
  // the length of the value with its terminator.
  std::uint32_t size = sizeof(data);
  // Without an open key, reading and writing both give 3.
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Data Path", data, &size), 3);
  EXPECT_EQ(Util::RegistryConfig_SetString(&store, L"x", L"y"), 3);

  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryLocalMachine), 0);
  EXPECT_EQ(store.keyPath, L"Software\\KELVO GNSS\\KP4");
  // Selecting the same root again is accepted, whereas OpenKey with a key still open returns 2.
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryLocalMachine), 0);
  EXPECT_EQ(Util::RegistryConfig_OpenKey(&store, Util::kRegistryLocalMachine, L"Other"), 2);
  EXPECT_EQ(Util::RegistryConfig_SetString(&store, L"Data Path", L"\\Mounted Volume\\YQ Data"), 0);
  // Null is stored as an empty text here, while the UTF-8 variant below refuses it with 1.
  EXPECT_EQ(Util::RegistryConfig_SetString(&store, L"Empty", nullptr), 0);
  // 259 characters is the longest text accepted; one more gives 13.
  EXPECT_EQ(Util::RegistryConfig_SetString(&store, L"Max", std::wstring(259, L'a').c_str()), 0);
  EXPECT_EQ(Util::RegistryConfig_SetString(&store, L"Max", std::wstring(260, L'a').c_str()), 13);
  EXPECT_EQ(Util::RegistryConfig_SetStringUtf8(&store, L"MapDBVersion", "3.1"), 0);
  EXPECT_EQ(Util::RegistryConfig_SetStringUtf8(&store, L"MapDBVersion", nullptr), 1);

  // Asking for the current user's root reads the values written under the local machine.
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryCurrentUser), 0);
  EXPECT_EQ(store.currentRoot, Util::kRegistryLocalMachine);
  // Set again before the query, because the value last used may not match the buffer.
  size = sizeof(data);
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Data Path", data, &size), 0);
  EXPECT_STREQ(data, L"\\Mounted Volume\\YQ Data");
  EXPECT_EQ(size, (std::wcslen(data) + 1) * sizeof(wchar_t));
  size = sizeof(data);
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Empty", data, &size), 0);
  EXPECT_STREQ(data, L"");

  // A text that does not fit is refused, whatever its type, and the buffer is left as it was.
  wchar_t exact[23];  // one character short of the text and its terminator
  // The filling makes a partial copy visible: the first character must still be 'x' after the
  // refusal.
  std::fill(std::begin(exact), std::end(exact), L'x');
  size = sizeof(exact);
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Data Path", exact, &size), 1);
  EXPECT_EQ(exact[0], L'x');
  // Both failures return 1, so lastStatus is what tells a short buffer from a missing value.
  EXPECT_EQ(store.lastStatus, Util::WinError::MoreData);
  size = sizeof(data);
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Missing", data, &size), 1);
  EXPECT_EQ(store.lastStatus, Util::WinError::FileNotFound);
  // A null buffer is refused with 13 before the missing name matters.
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Missing", nullptr, &size), 13);

  // The kind cannot change while a key is open: 2 comes back until CloseKey has run.
  EXPECT_EQ(Util::RegistryConfig_SetKind(&store, 2), 2);
  EXPECT_EQ(Util::RegistryConfig_CloseKey(&store), 0);
  EXPECT_EQ(Util::RegistryConfig_SetKind(&store, 2), 0);
  EXPECT_EQ(Util::RegistryConfig_QueryValue(&store, L"Data Path", data, &size), 3);
  // With kind 2 set, the path that was open under kind 1 does not open.
  EXPECT_EQ(Util::RegistryConfig_OpenKey(&store, Util::kRegistryLocalMachine, L"SOFTWARE\\KELVO GNSS\\KP4"),
            1);
  EXPECT_EQ(Util::RegistryConfig_Release(&store), 0);
}

TEST_F(TempRootsTest, RegistryConfigRootChecks) {
  Util::RegistryConfig store;
  Util::RegistryConfig_Init(&store);
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryRootNone), 0);  // none is selected
  // 5 is outside the known roots and is refused with 13, as is "none" once a root has been
  // selected.
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, static_cast<Util::RegistryRootId>(5)), 13);
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryLocalMachine), 0);
  EXPECT_EQ(Util::RegistryConfig_SelectRoot(&store, Util::kRegistryRootNone), 13);
  // After Reset a key can be created without a CloseKey in between.
  EXPECT_EQ(Util::RegistryConfig_Reset(&store), 0);
  EXPECT_EQ(Util::RegistryConfig_CreateKey(&store, Util::kRegistryLocalMachine, L""), 13);
  EXPECT_EQ(Util::RegistryConfig_CreateKey(&store, Util::kRegistryLocalMachine, L"SOFTWARE\\X"), 0);
  EXPECT_EQ(Util::RegistryConfig_CloseKey(&store), 0);
}

}  // namespace
