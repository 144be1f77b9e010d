#include "Utils/Ports/PortMap.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/algorithm/string.hpp>

#include <cstdlib>
#include <map>
#include <mutex>

namespace Communication {
namespace {

// Keys are folded to upper case; values keep the name as written and the path.
using Entries = std::map<std::wstring, std::pair<std::wstring, std::wstring>>;

std::mutex mapLock;
Entries programEntries;

std::wstring Key(std::wstring name) {
  static const std::wstring devicePrefix = L"\\$device\\";
  if (boost::istarts_with(name, devicePrefix)) name.erase(0, devicePrefix.size());
  while (!name.empty() && name.back() == L':') name.pop_back();
  return boost::to_upper_copy(name);
}

Entries EnvironmentEntries() {
  Entries entries;
  const char* text = std::getenv("YQ_PORT_MAP");
  if (!text) return entries;
  std::vector<std::string> items;
  boost::split(items, std::string(text), boost::is_any_of(";"));
  for (const std::string& item : items) {
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == item.size()) continue;
    const std::wstring name = Util::Utf8ToWide(boost::trim_copy(item.substr(0, equals)));
    const std::wstring path = Util::Utf8ToWide(boost::trim_copy(item.substr(equals + 1)));
    entries[Key(name)] = {name, path};
  }
  return entries;
}

Entries AllEntries() {
  Entries entries = EnvironmentEntries();
  std::lock_guard<std::mutex> hold(mapLock);
  for (const auto& entry : programEntries) entries[entry.first] = entry.second;
  return entries;
}

}  // namespace

void SetPortMapping(const std::wstring& name, const std::wstring& path) {
  std::lock_guard<std::mutex> hold(mapLock);
  if (path.empty()) {
    programEntries.erase(Key(name));
    return;
  }
  programEntries[Key(name)] = {name, path};
}

void ClearPortMappings() {
  std::lock_guard<std::mutex> hold(mapLock);
  programEntries.clear();
}

bool ResolvePortPath(const std::wstring& name, std::string& path) {
  const Entries entries = AllEntries();
  const auto found = entries.find(Key(name));
  if (found != entries.end()) {
    path = Util::WideToUtf8(found->second.second);
    return !path.empty();
  }
  if (!name.empty() && name[0] == L'/') {
    path = Util::WideToUtf8(name);
    return true;
  }
  return false;
}

std::vector<std::pair<std::wstring, std::wstring>> GetPortMappings() {
  std::vector<std::pair<std::wstring, std::wstring>> result;
  for (const auto& entry : AllEntries()) result.push_back(entry.second);
  return result;
}

std::wstring GetPortRunFolder() { return Util::GetFolderRoot(Util::FolderRoot::Device) + L"/run"; }

std::string GetSharedMemorySocketPath(const std::wstring& channel) {
  std::wstring name = channel;
  while (!name.empty() && name.back() == L':') name.pop_back();
  return Util::WideToUtf8(GetPortRunFolder() + L"/" + name);
}

}  // namespace Communication
