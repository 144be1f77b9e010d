/*
 * Checks where the program's folders and texts come from and how values are stored in and read
 * from the registry. InitProgramPaths sets the texts, while the folders follow from the roots of
 * the temporary folder, which an environment variable can redirect after a reload. The registry
 * tests write through RegistryKey and read back through it or through GetProgramRegistryText,
 * which differ in the value types they accept.
 */
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Registry/RegistryKey.h"

#include "TempRoots.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempRootsTest;

TEST_F(TempRootsTest, FoldersComeFromTheFolderTable) {
  Util::InitProgramPaths(L"YQ", L"YQ", L"1.2.3");
  EXPECT_EQ(Util::GetProgramDirectory(), Path("program"));
  EXPECT_EQ(Util::GetModulePath().rfind(Path("program") + L"/", 0), 0u);
  EXPECT_EQ(Util::GetProductName(), L"YQ");
  EXPECT_EQ(Util::GetProgramVersion(), L"1.2.3");

  const std::wstring data = Path("device/Mounted Volume/YQ Data");
  EXPECT_FALSE(fs::exists(Host("device/Mounted Volume/YQ Data")));
  // Asking for the data folder creates it, as the checks before and after show. The settings
  // folder is only named, not made.
  EXPECT_EQ(Util::GetDataDirectory(), data);
  EXPECT_TRUE(fs::is_directory(Host("device/Mounted Volume/YQ Data")));
  EXPECT_EQ(Util::GetDataDirectory(), data);
  EXPECT_EQ(Util::GetSettingsDirectory(), data + L"/Settings");
  EXPECT_FALSE(fs::exists(Host("device/Mounted Volume/YQ Data/Settings")));

  // Later calls replace the texts, not the folders.
  Util::InitProgramPaths(L"Other", L"Other", L"2");
  EXPECT_EQ(Util::GetDataDirectory(), data);
  EXPECT_EQ(Util::GetApplicationName(), L"Other");
}

TEST_F(TempRootsTest, DataFolderOverrideAndGettersBeforeInit) {
  Set("YQ_DATA_DIR", Host("mydata"));
  // The override is picked up by the reload, so it has to come before the first request for the
  // folder.
  Util::ReloadFolderRoots();
  EXPECT_EQ(Util::GetProgramVersion(), L"");
  EXPECT_EQ(Util::GetDataDirectory(), Path("mydata"));
  EXPECT_TRUE(fs::is_directory(Host("mydata")));
}

TEST_F(TempRootsTest, RegistryKeyWritesAndReads) {
  Util::RegistryKey key(L"SOFTWARE\\KELVO GNSS\\KP4", Registry::Root::LocalMachine);
  ASSERT_TRUE(key.IsOpen());
  // All 7 characters are handed over, but reading stops at the embedded zero and returns "abc".
  EXPECT_TRUE(key.SetString(L"Data Path", std::wstring(L"abc\0def", 7)));
  EXPECT_EQ(key.GetString(L"Data Path"), L"abc");
  EXPECT_TRUE(key.SetExpandString(L"E", L"%x%"));
  EXPECT_EQ(key.GetString(L"E"), L"%x%");
  // A value that is not text reads as its bytes taken as 16-bit units, up to the first zero.
  EXPECT_TRUE(key.SetDword(L"N", 0x00420041u));
  EXPECT_EQ(key.GetString(L"N"), L"AB");
  EXPECT_TRUE(key.SetDword(L"Z", 0x41000000u));
  EXPECT_EQ(key.GetString(L"Z"), L"");
  EXPECT_EQ(key.GetString(L"missing"), L"");
  // The longest text that can be read is 2047 characters. One more can still be written, but
  // reading it gives an empty string and not a shortened one.
  EXPECT_TRUE(key.SetString(L"Long", std::wstring(2048, L'x')));
  EXPECT_EQ(key.GetString(L"Long"), L"");
  EXPECT_TRUE(key.SetString(L"Fits", std::wstring(2047, L'x')));
  EXPECT_EQ(key.GetString(L"Fits").size(), 2047u);
  EXPECT_TRUE(fs::exists(Host("device/registry.txt")));

  Util::RegistryKey child(L"SOFTWARE\\KELVO GNSS\\KP4\\Child", Registry::Root::LocalMachine);
  EXPECT_TRUE(key.DeleteSubKey(L"Child"));
  // The subkey is already gone, so deleting it again reports failure.
  EXPECT_FALSE(key.DeleteSubKey(L"Child"));

  // A key without a path is never opened, and every operation on it fails quietly instead of
  // throwing.
  Util::RegistryKey none(L"", Registry::Root::LocalMachine);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_FALSE(none.SetString(L"a", L"b"));
  EXPECT_FALSE(none.SetDword(L"a", 1));
  EXPECT_FALSE(none.DeleteSubKey(L"a"));
  EXPECT_EQ(none.GetString(L"Data Path"), L"");
}

TEST_F(TempRootsTest, ProgramRegistryTextIsReadWithoutCreatingTheKey) {
  std::wstring text = L"kept";
  EXPECT_FALSE(Util::GetProgramRegistryText(L"Data Path", text));
  // On failure the caller's text is left untouched, so a default can be placed in it beforehand.
  EXPECT_EQ(text, L"kept");
  EXPECT_FALSE(fs::exists(Host("device/registry.txt")));

  Util::RegistryKey key(Util::kProgramRegistryKey, Registry::Root::LocalMachine);
  ASSERT_TRUE(key.SetString(L"Data Path", L"\\Storage Card\\YQ Data"));
  ASSERT_TRUE(key.SetExpandString(L"Expandable", L"%x%"));
  EXPECT_TRUE(Util::GetProgramRegistryText(L"Data Path", text));
  EXPECT_EQ(text, L"\\Storage Card\\YQ Data");
  // Only plain strings are accepted here; an expandable one is refused, although
  // RegistryKey::GetString reads it.
  EXPECT_FALSE(Util::GetProgramRegistryText(L"Expandable", text));
}

}  // namespace
