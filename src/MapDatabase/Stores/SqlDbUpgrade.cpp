// Walks a file of an older schema version through the store's upgrade steps.
#include <cstring>
#include <filesystem>

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlDb.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

int Compare(const std::string& a, const char* b) { return std::strncmp(a.c_str(), b, 16); }

void LogUpgrade(const std::wstring& file, const std::string& text) {
  Util::Log(L"Map database " + file + L": " + Util::Utf8ToWide(text), true, Util::LogMapsDatabase);
}

}  // namespace

bool SqlDb::TableExists(const char* table) {
  Statement s;
  if (s.Prepare(statements_, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?1", &lastSqlite_) !=
      Result::Ok)
    return false;
  return s.BindUtf8(1, table) && s.Step() == SQLITE_ROW && s.ColumnInt(0) > 0;
}

bool SqlDb::ColumnExists(const char* table, const char* column) {
  Statement s;
  if (s.Prepare(statements_, "SELECT COUNT(*) FROM pragma_table_info(?1) WHERE name=?2", &lastSqlite_) != Result::Ok)
    return false;
  return s.BindUtf8(1, table) && s.BindUtf8(2, column) && s.Step() == SQLITE_ROW && s.ColumnInt(0) > 0;
}

int SqlDb::RunUpgradeSteps() {
  const std::vector<UpgradeStep>& steps = config_.upgradeSteps;
  std::string version;
  int rc = ReadVersion(version);
  if (rc != Result::Ok) return rc;

  int start = -1;
  for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i) {
    const int c = Compare(version, steps[i].fromVersion);
    if (c == 0) {
      start = i;
      break;
    }
    if (c > 0) return Result::NotSupported;
  }
  if (start < 0) return Result::NotSupported;

  for (std::size_t i = static_cast<std::size_t>(start); i < steps.size();) {
    // A failed step is answered by its code; the steps before it stay committed.
    rc = RunUpgradeStep(steps[i]);
    if (rc != Result::Ok) return rc;
    rc = ReadVersion(version);
    if (rc != Result::Ok) return rc;
    std::size_t next = steps.size();
    for (std::size_t j = i + 1; j < steps.size(); ++j) {
      if (Compare(version, steps[j].fromVersion) == 0) {
        next = j;
        break;
      }
    }
    i = next;
  }
  const int c = Compare(version, config_.currentVersion.c_str());
  if (c == 0) return Result::Ok;
  return c < 0 ? Result::VersionOlder : Result::VersionNewer;
}

// Rebuilt tables come back without their indices; a new file has them, so put back those that the
// data allows (a unique index over duplicate rows is left out rather than failing the upgrade).
namespace {

// The index a creation statement makes, as sqlite_master names it; empty for other statements.
std::string IndexNameOf(const std::string& statement) {
  const std::size_t at = statement.find("INDEX ");
  if (statement.rfind("CREATE", 0) != 0 || at == std::string::npos || at > 14) return {};
  std::size_t begin = at + 6;
  while (begin < statement.size() && statement[begin] == ' ') ++begin;
  const bool bracketed = begin < statement.size() && statement[begin] == '[';
  if (bracketed) ++begin;
  const std::size_t end = statement.find_first_of(bracketed ? "]" : " (", begin);
  return end == std::string::npos ? std::string() : statement.substr(begin, end - begin);
}

}  // namespace

bool SqlDb::IndexExists(const std::string& index) {
  Statement s;
  if (s.Prepare(statements_, "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name=?1", &lastSqlite_) !=
      Result::Ok)
    return false;
  return s.BindUtf8(1, index.c_str()) && s.Step() == SQLITE_ROW && s.ColumnInt(0) > 0;
}

void SqlDb::AddMissingIndices() {
  bool missing = false;
  for (const char* statement : config_.creationStatements) {
    const std::string index = IndexNameOf(statement);
    if (!index.empty() && !IndexExists(index)) {
      missing = true;
      break;
    }
  }
  if (!missing) return;
  // An index is no part of the version: older code reads and writes a file with more indices
  // as it stands, and a file that cannot be written now (busy, read-only) gets them next time.
  RestoreIndices();
  ForgetStatements();
}

void SqlDb::RestoreIndices() {
  for (const char* statement : config_.creationStatements) {
    std::string sql = statement;
    if (IndexNameOf(sql).empty()) continue;
    const std::size_t at = sql.find("INDEX ");
    sql.insert(at + 6, "IF NOT EXISTS ");
    ExecuteSql("SAVEPOINT map_index");
    if (ExecuteSql(sql) != Result::Ok) {
      LogUpgrade(FilePath(), std::string("index left out: ") + sqlite3_errmsg(db_));
      ExecuteSql("ROLLBACK TO SAVEPOINT map_index");
    }
    ExecuteSql("RELEASE SAVEPOINT map_index");
  }
}

// Each step commits on its own: a failed step leaves the file at the version the steps before it
// wrote, and the next open goes on from there.
int SqlDb::RunUpgradeStep(const UpgradeStep& step) {
  // Tables are rebuilt by copy, drop and create: with foreign keys on, a drop would cascade into
  // or be refused by the rows that refer to the table. The pragma is ignored inside a transaction.
  DisableForeignKeys();
  int rc = BeginTransaction();
  if (rc == Result::Ok) {
    rc = step.run(*this);
    if (rc == Result::Ok) {
      const int violations = CountForeignKeyViolations();
      if (violations != 0) {
        LogUpgrade(FilePath(), std::string("foreign key check failed after the step from ") + step.fromVersion +
                                   ": " + std::to_string(violations));
        rc = Result::SqliteFailed;
      }
    }
    if (rc == Result::Ok) rc = CommitTransaction();
    if (rc != Result::Ok) {
      const int failure = lastSqlite_;
      RollbackTransaction();
      lastSqlite_ = failure;
    }
  }
  // The step rebuilt tables under the kept statements.
  ForgetStatements();
  EnableForeignKeys();
  return rc;
}

int SqlDb::Upgrade() {
  if (db_ == nullptr) return Result::NotOpen;
  std::string version;
  int rc = ReadVersion(version);
  if (rc != Result::Ok) return rc;
  if (Compare(version, config_.currentVersion.c_str()) == 0) return Result::Ok;
  if (config_.upgradeSteps.empty()) return CheckVersion();

  rc = RunUpgradeSteps();
  if (rc != Result::Ok) return rc;
  RestoreIndices();
  ForgetStatements();
  return Result::Ok;
}

}  // namespace MapsDb
