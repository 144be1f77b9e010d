#include "AntennaData/UserAntennas.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "Coordinates/NumberTexts.h"
#include "Utils/Ini/IniFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace UserAntennas {
namespace {

const std::wstring kPrefix = L"USER_ANTENNA_";

std::wstring FileOf(const std::wstring& id) { return Util::CombinePath(GetFolder(), id + L".ini"); }

// An Id read from a file or a setting names a file in the folder and never a path beside or
// above it: no separator of either form, no character that would end the name early.
bool NamesFileInFolder(const std::wstring& id) {
  return id.find_first_of(std::wstring(L"/\\\0", 3)) == std::wstring::npos;
}

double Number(const Util::IniFile& ini, const wchar_t* section, const wchar_t* key) {
  return TextToDouble(ini.GetValue(section, key, L"0.0"));
}

struct BandSection {
  const wchar_t* name;
  BandOffset UserAntenna::*band;
};

const BandSection kBands[] = {
    {L"L1", &UserAntenna::L1}, {L"L2", &UserAntenna::L2}, {L"L5", &UserAntenna::L5}};

}  // namespace

std::wstring GetFolder() {
  const std::wstring folder = Util::CombinePath(Util::GetDataDirectory(), L"UserAntennas");
  if (!Util::DirectoryExists(folder)) {
    // Only the folder itself: without the data folder above it nothing is created.
    std::error_code error;
    std::filesystem::create_directory(Util::ToHostPathUtf8(folder), error);
  }
  return folder;
}

bool IsUserAntennaId(const std::wstring& id) { return id.find(kPrefix) != std::wstring::npos; }

bool IsStorableId(const std::wstring& id) {
  if (id.size() <= kPrefix.size() || id.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  return std::all_of(id.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()), id.end(),
                     [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool Read(const std::wstring& id, UserAntenna& record) {
  if (!NamesFileInFolder(id)) return false;
  // A folder of the antenna's file name loads as an empty INI: it is no antenna, and the caller
  // must report it as unreadable rather than show one of zeros.
  std::error_code error;
  if (!std::filesystem::is_regular_file(Util::ToHostPathUtf8(FileOf(id)), error)) return false;
  Util::IniFile ini;
  if (!ini.Load(FileOf(id))) return false;
  UserAntenna read{std::wstring()};
  read.Id = ini.GetValue(L"Id", L"Id", L"UNKNOWN");
  read.Name = ini.GetValue(L"Id", L"Name", L"UNKNOWN");
  read.Radius = Number(ini, L"Phys", L"R");
  read.MeasurePointHeight = Number(ini, L"Phys", L"MPH");
  for (const BandSection& section : kBands) {
    BandOffset& band = read.*section.band;
    band.Exists = ini.GetValue(section.name, L"exist", L"0") == L"1";
    band.Dn = Number(ini, section.name, L"dn");
    band.De = Number(ini, section.name, L"de");
    band.Du = Number(ini, section.name, L"du");
  }
  record = read;
  return true;
}

bool Write(const UserAntenna& record) {
  if (!NamesFileInFolder(record.Id)) return false;
  Util::IniFile ini;
  bool stored = ini.SetValue(L"Id", L"Id", record.Id) && ini.SetValue(L"Id", L"Name", record.Name) &&
                ini.SetValue(L"Phys", L"R", DoubleToWString(record.Radius, 2)) &&
                ini.SetValue(L"Phys", L"MPH", DoubleToWString(record.MeasurePointHeight, 2));
  for (const BandSection& section : kBands) {
    const BandOffset& band = record.*section.band;
    stored = stored && ini.SetValue(section.name, L"exist", band.Exists ? L"1" : L"0") &&
             ini.SetValue(section.name, L"dn", DoubleToWString(band.Dn, 2)) &&
             ini.SetValue(section.name, L"de", DoubleToWString(band.De, 2)) &&
             ini.SetValue(section.name, L"du", DoubleToWString(band.Du, 2));
  }
  // A name with a line break would not read back: nothing is written then.
  return stored && ini.Save(FileOf(record.Id));
}

bool Delete(const std::wstring& id) {
  if (!NamesFileInFolder(id)) return false;
  const std::wstring path = FileOf(id);
  if (!Util::FileExists(path.c_str())) return false;
  std::error_code error;
  return std::filesystem::remove(Util::ToHostPathUtf8(path), error);
}

bool LoadAll(std::vector<UserAntenna>& list) {
  list.clear();
  const std::wstring folder = GetFolder();
  std::vector<std::wstring> names;
  std::error_code error;
  // Listed in the folder's own order.
  for (std::filesystem::directory_iterator it(Util::ToHostPathUtf8(folder), error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::wstring name = Util::Utf8ToWide(it->path().filename().string());
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, L".ini") == 0) names.push_back(name);
  }
  for (const std::wstring& name : names) {
    const std::size_t dot = name.rfind(L'.');
    const std::wstring base = dot == std::wstring::npos ? name : name.substr(0, dot);
    UserAntenna record{std::wstring()};
    if (!Read(base, record)) continue;
    // A row stands for its own file: the screens select, edit and delete by the listed Id, and
    // the add screen proposes only Ids not listed. An Id stored in the file (missing, or copied
    // from another antenna) would send them to another antenna's file or let a new one overwrite
    // this one.
    record.Id = base;
    list.push_back(record);
  }
  return true;
}

}  // namespace UserAntennas
