#include "SoftwareUpdate/Repository/ApplicationDataBase.h"

#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/TableAdapters.h"
#include "Orm/Storage/OutputIterators.h"
#include "SoftwareUpdate/Repository/ApplicationTables.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

const char* const ApplicationDataBase::kFileName = "Application.db3";

namespace {

typedef Queryable::Helper::TableEx<ApplicationDB::Version::TableResultHandler> VersionHandler;

// A database that SQLite cannot read because another connection holds it, or the file cannot
// be opened, is left alone; a file that is not a database (or is damaged) is replaced.
bool IsTransient(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_PERM || primary == SQLITE_IOERR || primary == SQLITE_AUTH || primary == SQLITE_READONLY;
}

// Folder listings leave empty files out, so the folder's removal would stop at one. An empty
// database file is what a first start without the template leaves behind, and it would then
// block every later recreation; the recreation takes them out first, each with its removal line.
void RemoveEmptyFiles(const Util::FileSystem::Directory& folder) {
  const fs::path top(Util::ToHostPathUtf8(folder.GetPath()));
  std::error_code error;
  std::vector<fs::path> empty;
  for (fs::recursive_directory_iterator walk(top, error), end; !error && walk != end; walk.increment(error)) {
    std::error_code sizeError;
    if (walk->is_regular_file(sizeError) && !walk->is_symlink(sizeError) && walk->file_size(sizeError) == 0 && !sizeError)
      empty.push_back(walk->path().lexically_relative(top));
  }
  for (const fs::path& relative : empty) Util::FileSystem::File(folder, Util::Utf8ToWide(relative.generic_string())).Remove();
}

}  // namespace

ApplicationDataBase::ApplicationDataBase(const Util::FileSystem::File& location, std::int64_t expectedVersion)
    : location(location), hostPath(Util::ToHostPathUtf8(location.GetFullPath())), expectedVersion(expectedVersion) {
  if (EnsureDatabase()) {
    // The trace names the file as the device does; the host path is the file calls' business.
    Util::Log("Hello from ApplicationDataBase");
    Util::Log(location.GetFullPath());
  }
}

std::string ApplicationDataBase::TemplatePath() {
  return (fs::path(Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::Program))) / kFileName).string();
}

boost::shared_ptr<uorm::sqlite::DbWrapper> ApplicationDataBase::OpenConnection() const {
  // Where the check left no file SQLite makes an empty database: its statements find no tables,
  // and the next start replaces it from the template.
  boost::shared_ptr<uorm::sqlite::DbWrapper> connection = uorm::sqlite::DbWrapper::Create();
  const char* path = hostPath.c_str();
  if (!connection->Open(path)) return boost::shared_ptr<uorm::sqlite::DbWrapper>();
  if (connectionHook) connectionHook(*connection);
  return connection;
}

ApplicationDataBase::VersionState ApplicationDataBase::ReadFailure(uorm::sqlite::DbWrapper& connection) const {
  // A read that another connection holds up says nothing about the version; wiping the
  // repository for it would lose every record and download. The trace then ends at the
  // connection's line, without the greeting.
  if (!IsTransient(sqlite3_extended_errcode(connection.Handle()))) return VersionState::Mismatch;
  return VersionState::Unreadable;
}

ApplicationDataBase::VersionState ApplicationDataBase::ReadVersion() const {
  boost::shared_ptr<uorm::sqlite::DbWrapper> connection = OpenConnection();
  if (!connection) {
    Util::Log("Can not test(version) connect to the DB!");
    return VersionState::Unopened;
  }
  Util::Log("Test(version) Connected!");
  boost::shared_ptr<ApplicationDB::Version::object_type> version;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<boost::shared_ptr<ApplicationDB::Version::object_type>,
                                                          ApplicationDB::Version::detail::interface_type>
      Iterator;
  auto handler = boost::make_shared<VersionHandler>(
      boost::make_shared<Iterator>(&version, &boost::make_shared<ApplicationDB::Version::object_type>));
  auto adapter = boost::make_shared<Queryable::detail::TableAdapterWithResult<VersionHandler>>(handler);
  Queryable::QueryableEx query(adapter);
  if (!query.Execute(*connection)) return ReadFailure(*connection);
  if (!version || version->GetID() <= 0 || version->GetVersion() != expectedVersion) return VersionState::Mismatch;
  return VersionState::Matches;
}

bool ApplicationDataBase::EnsureDatabase() {
  std::error_code error;
  const fs::path file(hostPath);
  // A file that cannot be opened for reading counts as missing: the template goes in its place.
  if (!location.Exists()) {
    fs::create_directories(file.parent_path(), error);
    if (error) {
      Util::Log("Error:Can not create dir");
      outcome = Outcome::Failed;
      return false;
    }
    const bool created = CreateFromTemplate();
    outcome = created ? Outcome::Created : Outcome::Failed;
    return created;
  }
  switch (ReadVersion()) {
    case VersionState::Matches:
      outcome = Outcome::Ready;
      return true;
    case VersionState::Unopened:
    case VersionState::Unreadable:
      outcome = Outcome::Refused;
      return false;
    case VersionState::Mismatch:
      break;
  }
  const bool recreated = Recreate();
  outcome = recreated ? Outcome::Recreated : Outcome::Failed;
  return recreated;
}

bool ApplicationDataBase::Recreate() {
  // The files of another layout are of no use to this program: the whole folder goes, downloads
  // included. What was removed before a failure stays removed.
  const Util::FileSystem::Directory& folder = location.GetDirectory();
  RemoveEmptyFiles(folder);
  errno = 0;
  if (!folder.Remove()) {
    const int code = errno;
    Util::Log(L"Error:Can not remove '" + folder.GetPath() + L"'");
    Util::Log("ErrorCode:" + std::to_string(code));
    return false;
  }
  folder.Create();
  return CreateFromTemplate();
}

bool ApplicationDataBase::CreateFromTemplate() {
  // Without the program's folder the template is looked for beside the working folder; the
  // check fails even when that copy happens to succeed.
  const bool programFolderKnown = !Util::GetFolderRoot(Util::FolderRoot::Program).empty();
  if (!programFolderKnown) Util::Log("Error:Can not obtain current dir");
  const std::string source = TemplatePath();
  std::error_code error;
  // Straight onto the file: a copy cut short is no readable database, and the next start's
  // version check replaces it.
  fs::copy_file(source, fs::path(hostPath), fs::copy_options::overwrite_existing, error);
  if (error) {
    Util::Log("Error:Can not create ApplicationDB");
    Util::Log("Error code is:" + std::to_string(error.value()));
    return false;
  }
  return programFolderKnown;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
