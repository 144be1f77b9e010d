#include "HelpDesk/help_desk_db/HelpDeskDataBase.h"

#include "SqliteWrapper/Query.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

const wchar_t* const HelpDeskDataBase::kFileName = L"HelpDesk.db3";

namespace {

// Another connection holds the file, or it cannot be read now: its messages must not be lost
// by replacing it. A file that is not a database at all (or damaged) is replaced.
bool IsTransient(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_PERM || primary == SQLITE_IOERR || primary == SQLITE_AUTH || primary == SQLITE_READONLY ||
         primary == SQLITE_NOMEM;
}

fs::path HostPath(const std::wstring& text) { return fs::path(Util::WideToUtf8(text)); }

// The device's error numbers (those Util::GetLastError reports), which the log has always shown;
// it also becomes the thread's last error, as a failed copy or delete of the device leaves it.
std::uint32_t SystemErrorCode(const std::error_code& error) {
  const std::uint32_t code = Util::ErrorFromErrno(error.value());
  Util::SetLastError(code);
  return code;
}

}  // namespace

std::wstring HelpDeskDataBase::DefaultTemplateFile() {
  std::wstring file;
  TemplateBeside(Util::GetModulePath(), file);
  return file;
}

bool HelpDeskDataBase::TemplateBeside(const std::wstring& programFile, std::wstring& templateFile) {
  std::wstring folder, name;
  Util::SplitPath(programFile, folder, name, true);
  templateFile = folder + L"/" + kFileName;
  return !folder.empty();
}

HelpDeskDataBase::HelpDeskDataBase(const std::wstring& dataFolder, const std::wstring& templateFile_)
    : path(Util::Utf8ToWide((HostPath(dataFolder) / "HelpDesk" / Util::WideToUtf8(kFileName)).string())) {
  if (templateFile_.empty()) {
    templateFolderKnown = TemplateBeside(Util::GetModulePath(), templateFile);
  } else {
    templateFile = templateFile_;
    templateFolderKnown = !HostPath(templateFile).parent_path().empty();
  }
  outcome = CheckFile();
  database = std::make_unique<Database>(path);
  if (outcome == Outcome::Refused || outcome == Outcome::Failed) return;
  Util::Log("Hello from HelpDeskDataBase");
  Util::Log(path);
  Util::Log(database->Connected() ? "Connected!" : "Can not connect to the DB!");
}

HelpDeskDataBase::~HelpDeskDataBase() = default;

HelpDeskDataBase::VersionState HelpDeskDataBase::ReadVersion() const {
  Database probe(path);
  if (!probe.Connected()) {
    Util::Log("Can not test(version) connect to the DB!");
    return VersionState::Unreadable;
  }
  Util::Log("Test(version) Connected!");
  Query query(probe);
  if (query.get_result(L"select name from sqlite_master where name='Version'") == nullptr) {
    return IsTransient(query.GetErrorCode()) ? VersionState::Unreadable : VersionState::Mismatch;
  }
  const bool hasTable = query.NextRow();
  query.ReleaseResult();
  if (!hasTable) return VersionState::Mismatch;
  if (query.get_result(L"select version from Version") == nullptr) {
    return IsTransient(query.GetErrorCode()) ? VersionState::Unreadable : VersionState::Mismatch;
  }
  const bool current = query.NextRow() && query.GetColumnInt64(0) == kSchemaVersion;
  query.ReleaseResult();
  return current ? VersionState::Matches : VersionState::Mismatch;
}

HelpDeskDataBase::Outcome HelpDeskDataBase::CheckFile() {
  const fs::path file = HostPath(path);
  std::error_code error;
  if (!fs::exists(file, error)) {
    error.clear();
    fs::create_directories(file.parent_path(), error);
    if (error) {
      Util::Log("Error:Can not create dir");
      return Outcome::Failed;
    }
    return CreateFromTemplate() ? Outcome::Created : Outcome::Failed;
  }
  switch (ReadVersion()) {
    case VersionState::Matches:
      return Outcome::Ready;
    case VersionState::Unreadable:
      return Outcome::Refused;
    case VersionState::Mismatch:
      break;
  }
  // A stale file goes before the template takes its place: its messages are of no use to this
  // program either way. One that cannot be removed stays, and the check fails.
  std::error_code removeError;
  fs::remove(file, removeError);
  if (removeError) {
    Util::Log(L"Error:Can not remove '" + path + L"'");
    Util::Log("ErrorCode:", false);
    Util::Log(std::to_string(SystemErrorCode(removeError)));
    return Outcome::Failed;
  }
  return CreateFromTemplate() ? Outcome::Recreated : Outcome::Failed;
}

bool HelpDeskDataBase::CreateFromTemplate() {
  const fs::path source = HostPath(templateFile);
  // The template's folder is the program's: without one the copy is still tried, but the
  // creation is not trusted.
  const bool folderKnown = templateFolderKnown;
  if (!folderKnown) Util::Log("Error:Can not obtain current dir");
  std::error_code error;
  fs::copy_file(source, HostPath(path), fs::copy_options::overwrite_existing, error);
  if (error) {
    Util::Log("Error:Can not create HelpDeskDB");
    Util::Log("Error code is:" + std::to_string(SystemErrorCode(error)));
    return false;
  }
  return folderKnown;
}
