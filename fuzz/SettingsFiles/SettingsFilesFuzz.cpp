// Settings files: whatever the setting database reads from a "KP4Settings.ini", it saves so that a
// reopen reads the same ids with the same values, and an export imported into an empty database
// gives the same ids again, but the secret ones. A value set from the input (any text) reads back
// as it was set after a save and reopen.
#include "../FuzzCheck.h"
#include "../FuzzScratchFolder.h"

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Persistence/SecretSettings.h"
#include "Settings/Persistence/SettingDB_Ini.h"
#include "Utils/Text/TextConversion.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// One folder for the whole run; each input starts from an empty one.
const std::string& Folder() {
  static const FuzzScratchFolder folder("yq-fuzz-settings");
  return folder.Path();
}

void Fresh(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path, ec);
}

// Every stored id with its value as a group setting and as a common one (an absent value is
// marked apart from an empty one).
using Contents = std::map<std::string, std::pair<std::wstring, std::wstring>>;

Contents Read(Settings::SettingDB_Ini& db) {
  std::set<std::string> ids;
  db.GetStoredIds(ids);
  Contents contents;
  for (const std::string& id : ids) {
    std::wstring group = L"<absent>", common = L"<absent>";
    db.GetValue(id, 0, group);
    db.GetValue(id, Settings::kCommonSetting, common);
    contents[id] = {group, common};
  }
  return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string main = Folder() + "/main", other = Folder() + "/other";
  Fresh(main);
  Fresh(other);
  std::ofstream(main + "/KP4Settings.ini", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const std::wstring value = Util::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
  Contents first;
  std::wstring group;
  bool exported = false;
  {
    Settings::SettingDB_Ini db;
    FUZZ_CHECK(db.Open(main));
    db.SetValue("Stng/Fuzz/GroupValue", value, 0);
    db.SetValue("Stng/Fuzz/CommonValue", value, Settings::kCommonSetting);
    first = Read(db);
    FUZZ_CHECK(db.SaveFiles());
    group = db.GetCurrentGroup();
    exported = db.SaveTo(Util::Utf8ToWide(Folder() + "/export.ini"));
    db.Close();
  }
  Settings::SettingDB_Ini reopened;
  FUZZ_CHECK(reopened.Open(main));
  FUZZ_CHECK(Read(reopened) == first);
  std::wstring back;
  FUZZ_CHECK(reopened.GetValue("Stng/Fuzz/GroupValue", 0, back) && back == value);
  FUZZ_CHECK(reopened.GetValue("Stng/Fuzz/CommonValue", Settings::kCommonSetting, back) && back == value);
  reopened.Close();

  if (exported) {
    Settings::SettingDB_Ini imported;
    FUZZ_CHECK(imported.Open(other));
    if (imported.SetCurrentGroup(group)) {
      FUZZ_CHECK(imported.LoadFrom(Util::Utf8ToWide(Folder() + "/export.ini"), nullptr));
      std::set<std::string> ids;
      imported.GetStoredIds(ids);
      std::set<std::string> expected;
      // An export never carries a secret value.
      for (const auto& entry : first)
        if (!Settings::IsSecretSettingId(entry.first)) expected.insert(entry.first);
      FUZZ_CHECK(ids == expected);
    }
    imported.Close();
  }
  return 0;
}
