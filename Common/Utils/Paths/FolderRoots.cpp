/*
 * Resolves a fixed table of folder roots from environment variables with built-in defaults, and
 * rewrites device-style paths into host paths below those roots. The table is filled lazily: the
 * first Snapshot call loads it, and later ones copy it until ReloadFolderRoots reads the
 * environment again. One mutex guards both the table and its loaded flag, so Load runs with that
 * mutex held. ToHostPath works on such a copy, picks the first matching prefix and swaps it for
 * the matching root.
 */
#include "Utils/Paths/FolderRoots.h"

#include "Utils/Paths/HostFiles.h"
#include "Utils/Text/TextConversion.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <mutex>

namespace Util {

const wchar_t* const kInternalVolumeName = L"\\Mounted Volume";
const wchar_t* const kStorageCardName = L"\\Storage Card";

namespace {

struct Roots {
  std::wstring program;
  std::wstring device;
  std::wstring internalVolume;
  std::wstring storageCard;
  std::wstring data;
  std::wstring geoData;
  std::wstring registryFile;
};

// The lock, the flag and the table are function-local statics, created at first use, so they also
// work when called from another file's static initializer.
std::mutex& RootsLock() {
  static std::mutex lock;
  return lock;
}

bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

Roots& Table() {
  static Roots roots;
  return roots;
}

// Stops at one character, so "/" stays "/" while "/data//" becomes "/data".
std::wstring WithoutTrailingSlashes(std::wstring path) {
  while (path.size() > 1 && (path.back() == L'/' || path.back() == L'\\')) path.pop_back();
  return path;
}

// Unset and empty variables both give an empty result, which callers take as "not set". Otherwise
// separators are unified before trimming: "\data\" becomes "/data".
std::wstring Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::wstring path = Utf8ToWide(value);
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return WithoutTrailingSlashes(path);
}

std::wstring EnvOr(const char* name, const std::wstring& fallback) {
  const std::wstring value = Env(name);
  return value.empty() ? fallback : value;
}

std::wstring ExecutableFolder() {
  const std::string path = RunningExecutableHostPath();
  if (path.empty()) return L".";
  return Utf8ToWide(HostParentFolder(path));
}

std::wstring DefaultDeviceRoot() {
  const std::wstring xdg = Env("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME. Without either, the user id in the
  // /tmp name keeps users apart.
  if (!xdg.empty() && xdg.front() == L'/') return xdg + L"/yq";
  const std::wstring home = Env("HOME");
  if (!home.empty()) return home + L"/.local/share/yq";
  return L"/tmp/yq-" + std::to_wstring(getuid());
}

// The order matters, because later defaults are built from roots already set. With only
// YQ_DEVICE_ROOT=/d, internalVolume becomes "/d/Mounted Volume" and geoData "/d/Mounted
// Volume/GeoData". The mutex is not recursive, so nothing called from here may use Snapshot.
void Load() {
  Roots& t = Table();
  t.program = EnvOr("YQ_PROGRAM_DIR", ExecutableFolder());
  t.device = EnvOr("YQ_DEVICE_ROOT", DefaultDeviceRoot());
  t.internalVolume = EnvOr("YQ_NAND_ROOT", t.device + L"/Mounted Volume");
  t.storageCard = EnvOr("YQ_SDCARD_ROOT", t.device + L"/Storage Card");
  t.data = EnvOr("YQ_DATA_DIR", t.internalVolume + L"/YQ Data");
  t.geoData = EnvOr("YQ_GEODATA_DIR", t.internalVolume + L"/GeoData");
  t.registryFile = EnvOr("YQ_REGISTRY_FILE", t.device + L"/registry.txt");
  Loaded() = true;
}

// Returns a copy, so callers can go on reading the strings after the lock is released, even while
// a reload rewrites the table.
Roots Snapshot() {
  std::lock_guard<std::mutex> guard(RootsLock());
  if (!Loaded()) Load();
  return Table();
}

const char* EnvName(FolderRoot root) {
  switch (root) {
    case FolderRoot::Program:
      return "YQ_PROGRAM_DIR";
    case FolderRoot::Device:
      return "YQ_DEVICE_ROOT";
    case FolderRoot::InternalVolume:
      return "YQ_NAND_ROOT";
    case FolderRoot::StorageCard:
      return "YQ_SDCARD_ROOT";
    case FolderRoot::Data:
      return "YQ_DATA_DIR";
    case FolderRoot::GeoData:
      return "YQ_GEODATA_DIR";
  }
  return "";
}

// Device prefixes, longest first so that the more specific place wins.
struct Mapping {
  const wchar_t* prefix;
  FolderRoot root;
};
const Mapping kMappings[] = {
    {L"\\Mounted Volume\\YQ Data", FolderRoot::Data},
    {L"\\Mounted Volume\\GeoData", FolderRoot::GeoData},
    {L"\\Mounted Volume", FolderRoot::InternalVolume},
    {L"\\Storage Card", FolderRoot::StorageCard},
};

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// True when path begins with prefix (case-insensitive) followed by a separator or the end.
bool StartsWithComponent(const std::wstring& path, const std::wstring& prefix) {
  if (path.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::towlower(path[i]) != std::towlower(prefix[i]) &&
        !(IsSeparator(path[i]) && IsSeparator(prefix[i])))
      return false;
  }
  // Needs a whole component: "\Storage Card\x" matches "\Storage Card", but "\Storage Card2" does
  // not.
  return path.size() == prefix.size() || IsSeparator(path[prefix.size()]);
}

const std::wstring& RootOf(const Roots& roots, FolderRoot root) {
  switch (root) {
    case FolderRoot::Program:
      return roots.program;
    case FolderRoot::Device:
      return roots.device;
    case FolderRoot::InternalVolume:
      return roots.internalVolume;
    case FolderRoot::StorageCard:
      return roots.storageCard;
    case FolderRoot::Data:
      return roots.data;
    case FolderRoot::GeoData:
      return roots.geoData;
  }
  return roots.device;
}

// The device has no current folder: a path without its leading "\\" is taken from the root. Only
// the device's own places are read so here, as every other relative text is a host path.
bool NamesDevicePlace(const std::wstring& path) {
  if (path.empty() || IsSeparator(path.front())) return false;
  const std::wstring rooted = L"\\" + path;
  for (const Mapping& mapping : kMappings) {
    if (StartsWithComponent(rooted, mapping.prefix)) return true;
  }
  return false;
}

}  // namespace

// RootOf returns a reference into the temporary snapshot, which lives until the end of this
// expression; returning by value copies the string in time.
std::wstring GetFolderRoot(FolderRoot root) { return RootOf(Snapshot(), root); }

// Asks the environment directly, not the loaded table.
bool IsFolderRootOverridden(FolderRoot root) { return !Env(EnvName(root)).empty(); }

std::wstring GetRegistryFile() { return Snapshot().registryFile; }

std::wstring ToHostPath(const std::wstring& given) {
  const std::wstring path = NamesDevicePlace(given) ? L"\\" + given : given;
  std::wstring host;
  // Only a leading "\" marks a device path here; "/home/x" goes through unmapped.
  if (!path.empty() && path.front() == L'\\') {
    const Roots roots = Snapshot();
    std::wstring rest = path;
    std::wstring base = roots.device;
    for (const Mapping& mapping : kMappings) {
      const std::wstring prefix = mapping.prefix;
      if (!StartsWithComponent(path, prefix)) continue;
      base = RootOf(roots, mapping.root);
      // The remainder keeps its leading separator, so base and rest join directly: "\Storage
      // Card\a.txt" gives the card root plus "\a.txt". Without a match the whole path goes below
      // the device root.
      rest = path.substr(prefix.size());
      break;
    }
    host = base + rest;
  } else {
    host = path;
  }
  std::replace(host.begin(), host.end(), L'\\', L'/');
  return host;
}

std::string ToHostPathUtf8(const std::wstring& path) { return WideToUtf8(ToHostPath(path)); }

void ReloadFolderRoots() {
  std::lock_guard<std::mutex> guard(RootsLock());
  Load();
}

}  // namespace Util
