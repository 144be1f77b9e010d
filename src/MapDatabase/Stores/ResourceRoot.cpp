/*
 * Shares one folder text across the process, with a mutex around setting and reading it.
 */
#include "MapDatabase/Stores/ResourceRoot.h"

#include <mutex>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "Utils/Paths/FolderRoots.h"

namespace MapsDb {
namespace {

std::mutex& RootMutex() {
  static std::mutex m;
  return m;
}

std::wstring& Root() {
  static std::wstring root;
  return root;
}

}  // namespace

void SetResourceRoot(const std::wstring& folder) {
  std::lock_guard<std::mutex> lock(RootMutex());
  Root() = folder;
}

// The copy is made while the lock is held, so a later SetResourceRoot cannot change what the
// caller got.
std::wstring GetResourceRoot() {
  std::lock_guard<std::mutex> lock(RootMutex());
  return Root();
}

std::wstring GetRawDataRecordingFolder() {
  return Util::GetFolderRoot(Util::FolderRoot::StorageCard) + L"/" + kRawDataFolder;
}

}  // namespace MapsDb
