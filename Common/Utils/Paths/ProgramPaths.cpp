/*
 * Keeps one lazily built record of the program's paths and names, and hands out copies of its
 * fields. Whichever call comes first, InitProgramPaths or a getter, builds the record through
 * Ensure and so fixes the folders; InitProgramPaths then fills in the names. Every access holds
 * the mutex of this file, and the folder table's own mutex is taken inside it while the record is
 * built.
 */
#include "Utils/Paths/ProgramPaths.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/HostFiles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <sys/stat.h>

#include <memory>
#include <mutex>

namespace Util {
namespace {

struct ProgramPaths {
  std::wstring modulePath;
  std::wstring programDirectory;
  std::wstring dataDirectory;
  std::wstring productName;
  std::wstring applicationName;
  std::wstring version;
};

std::mutex& PathsLock() {
  static std::mutex lock;
  return lock;
}

std::unique_ptr<ProgramPaths>& Record() {
  static std::unique_ptr<ProgramPaths> record;
  return record;
}

std::wstring ExecutableName() {
  const std::string path = RunningExecutableHostPath();
  if (path.empty()) return L"YQ";
  // Without a "/" the search gives npos, and adding 1 wraps to 0, so the whole text is the name.
  return Utf8ToWide(path.substr(path.find_last_of('/') + 1));
}

// Built from the product name known at that moment; later InitProgramPaths calls keep the folders.
ProgramPaths& Ensure(const std::wstring& productName) {
  std::unique_ptr<ProgramPaths>& record = Record();
  // An existing record ignores productName. If the first call passes "YQ", the data folder ends in
  // "YQ Data" and stays so after an InitProgramPaths with another name, until ResetProgramPaths.
  if (record) return *record;
  record = std::make_unique<ProgramPaths>();
  record->programDirectory = GetFolderRoot(FolderRoot::Program);
  record->modulePath = CombinePath(record->programDirectory, ExecutableName());
  record->dataDirectory =
      IsFolderRootOverridden(FolderRoot::Data)
          ? GetFolderRoot(FolderRoot::Data)
          : CombinePath(GetFolderRoot(FolderRoot::InternalVolume), productName + L" Data");
  return *record;
}

// Copying under the lock lets a getter return its field after another thread has reset the record.
ProgramPaths Copy() {
  std::lock_guard<std::mutex> guard(PathsLock());
  return Ensure(L"");
}

}  // namespace

void InitProgramPaths(const std::wstring& productName, const std::wstring& applicationName,
                      const std::wstring& version) {
  std::lock_guard<std::mutex> guard(PathsLock());
  ProgramPaths& paths = Ensure(productName);
  paths.productName = productName;
  paths.applicationName = applicationName;
  paths.version = version;
}

std::wstring GetModulePath() { return Copy().modulePath; }
std::wstring GetProgramDirectory() { return Copy().programDirectory; }

std::wstring GetDataDirectory() {
  const std::wstring data = Copy().dataDirectory;
  if (!DirectoryExists(data)) ::mkdir(WideToUtf8(data).c_str(), 0777);
  return data;
}

std::wstring GetSettingsDirectory() { return GetDataDirectory() + L"/Settings"; }
std::wstring GetProductName() { return Copy().productName; }
std::wstring GetApplicationName() { return Copy().applicationName; }
std::wstring GetProgramVersion() { return Copy().version; }

void ResetProgramPaths() {
  std::lock_guard<std::mutex> guard(PathsLock());
  Record().reset();
}

}  // namespace Util
