#pragma once
// The database file "Application.db3": the start-up check of its schema version against the
// template delivered in the program folder, and one new connection per request.

#include "Orm/Datasource/BaseDatasource.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Utils/FileSystem/File.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class ApplicationDataBase {
 public:
  static const char* const kFileName;  // "Application.db3"
  static const std::int64_t kSchemaVersion = 9;

  enum class Outcome {
    Ready,      // the file was there with the expected version
    Created,    // no file: copied from the template
    Recreated,  // another version: the folder was removed and the template copied
    Refused,    // busy, locked or unreadable: left alone
    Failed      // the folder or the copy could not be made
  };

  // Runs the check.
  ApplicationDataBase(const Util::FileSystem::File& location, std::int64_t expectedVersion = kSchemaVersion);

  Outcome GetOutcome() const { return outcome; }
  bool EnsureDatabase();
  // Removes the folder with everything in it, creates it again and copies the template.
  bool Recreate();
  bool CreateFromTemplate();
  // Empty when the file cannot be opened; a missing file is created empty.
  boost::shared_ptr<uorm::sqlite::DbWrapper> OpenConnection() const;
  boost::shared_ptr<uorm::IDbWrapper> GetConnection() const { return OpenConnection(); }
  const std::string& GetHostPath() const { return hostPath; }
  // Called with every connection opened from now on (statement tracing, diagnostics).
  typedef boost::function<void(uorm::sqlite::DbWrapper&)> ConnectionHook;
  void SetConnectionHook(ConnectionHook hook) { connectionHook = std::move(hook); }
  const ConnectionHook& GetConnectionHook() const { return connectionHook; }

  // The template in the program folder.
  static std::string TemplatePath();

 private:
  enum class VersionState { Matches, Mismatch, Unopened, Unreadable };
  VersionState ReadVersion() const;
  VersionState ReadFailure(uorm::sqlite::DbWrapper& connection) const;

  Util::FileSystem::File location;
  std::string hostPath;
  std::int64_t expectedVersion;
  Outcome outcome = Outcome::Failed;
  ConnectionHook connectionHook;
};

// The data source of the repository: a new connection for every statement.
class ApplicationDataSource : public uorm::common::BaseDatasource {
 public:
  explicit ApplicationDataSource(const Util::FileSystem::File& location) : database(location) {}
  boost::shared_ptr<uorm::IDbWrapper> GetSession() override { return database.GetConnection(); }
  ApplicationDataBase& GetDatabase() { return database; }

 private:
  ApplicationDataBase database;
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
