// Walks a file of an older schema version through the store's upgrade steps.
#include <cstring>
#include <filesystem>

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlDb.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

// Below 0, 0 or above 0 as the version sorts before, equal to or after the other (16 characters).
int Compare(const std::string& a, const char* b) {
  const int c = CompareTextA(a.c_str(), b, 16);
  return c == Result::Ok ? 0 : c == Result::VersionOlder ? -1 : 1;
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
      // With the keys off nothing refused a row that breaks them; the check refuses it instead.
      if (CountForeignKeyViolations() != 0) rc = Result::SqliteFailed;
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
  const int keys = EnableForeignKeys();
  if (rc != Result::Ok && step.failureTellsForeignKeys) return keys != Result::Ok ? keys : Result::SqliteFailed;
  return rc;
}

int SqlDb::Upgrade() {
  if (db_ == nullptr) return Result::NotOpen;
  std::string version;
  int rc = ReadVersion(version);
  if (rc != Result::Ok) return rc;
  if (config_.upgradeSteps.empty()) return CheckVersion();
  return RunUpgradeSteps();
}

}  // namespace MapsDb
