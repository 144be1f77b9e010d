#include "MapDatabase/Stores/SqlDb.h"

#include <filesystem>
#include <system_error>

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

fs::path ToPath(const std::wstring& text) { return fs::path(Util::WideToUtf8(text)); }

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

}  // namespace

SqlDb::SqlDb(SqlDbConfig config) : config_(std::move(config)) {}

SqlDb::~SqlDb() {
  if (statements_ != nullptr) statements_->Retire();
  if (db_ != nullptr) sqlite3_close(db_);
}

SqlDb::KnownState SqlDb::CurrentState() const {
  KnownState state;
  state.epoch = stateEpoch_;
  state.commits = commits_;
  state.inWriteTransaction = InTransaction();
  if (db_ != nullptr) state.changes = sqlite3_total_changes64(db_);
  return state;
}

bool SqlDb::SameWriteTransaction(const KnownState& known) const {
  return known.inWriteTransaction && InTransaction() && known.epoch == stateEpoch_ &&
         known.commits == commits_;
}

std::int64_t SqlDb::OtherCommits() {
  Statement s;
  if (s.Prepare(statements_, "PRAGMA data_version", &lastSqlite_) != Result::Ok || s.Step() != SQLITE_ROW)
    return -1;
  return s.ColumnInt(0);
}

void SqlDb::ForgetStatements() {
  ForgetKnownState();
  if (statements_ == nullptr) return;
  const bool readHeld = statements_->HoldsReadTransaction();
  statements_->Retire();
  statements_ = std::make_shared<StatementCache>(db_);
  statements_->NoteReadTransaction(readHeld);
}

void SqlDb::JoinRead() {
  if (db_ == nullptr || statements_ == nullptr || statements_->HoldsReadTransaction()) return;
  if (sqlite3_get_autocommit(db_) == 0) return;
  if (ExecuteKept("BEGIN") == Result::Ok) statements_->NoteReadTransaction(true);
}

void SqlDb::EndRead() {
  if (statements_ != nullptr) statements_->EndReadTransaction();
}

int SqlDb::LeaveReadForWrite() {
  if (statements_ == nullptr || !statements_->HoldsReadTransaction()) return Result::Ok;
  lastSqlite_ = statements_->EndReadTransaction();
  return lastSqlite_ == SQLITE_OK ? Result::Ok : Result::SqliteFailed;
}

std::wstring SqlDb::FilePath() const { return FileIn(folder_); }

std::wstring SqlDb::FileIn(const std::wstring& folder) const { return folder + L"/" + config_.fileName; }

int SqlDb::SetFolder(const std::wstring& path) {
  if (IsOpen()) return Result::MustBeClosed;
  // The device's paths hold at most 259 units; a map folder longer than that is not one of its.
  if (path.size() > kMaxPathUnits) return Result::BadFolder;
  std::wstring folder = path;
  while (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
  if (folder.empty()) return Result::BadFolder;
  folder_ = folder;
  return Result::Ok;
}

int SqlDb::CreateFolders() {
  std::error_code ec;
  const fs::path folder = ToPath(folder_);
  fs::create_directory(folder, ec);
  if (!fs::is_directory(folder, ec)) return Result::FolderNotCreated;
  for (const std::wstring& sub : config_.subFolders) {
    const fs::path path = folder / ToPath(sub);
    fs::create_directory(path, ec);
    if (!fs::is_directory(path, ec)) return Result::FolderNotCreated;
  }
  return Result::Ok;
}

int SqlDb::OpenConnection(bool create) {
  const std::string path = Util::WideToUtf8(FilePath());
  // One thread at a time uses a store (its statement cache and state are not shared either), so
  // the connection goes without SQLite's own mutex, which every call (each column of each row
  // read) would otherwise take and drop.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  lastSqlite_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (db_ == nullptr) return Result::NoConnection;
  if (lastSqlite_ != SQLITE_OK) {
    sqlite3_close(db_);
    db_ = nullptr;
    return Result::SqliteFailed;
  }
  sqlite3_extended_result_codes(db_, 0);
  ForgetKnownState();
  // SQLite ends a transaction on its own after some failures (a full disk, an I/O error); rows
  // remembered from it are gone then as well.
  sqlite3_rollback_hook(
      db_, [](void* self) { static_cast<SqlDb*>(self)->ForgetKnownState(); }, this);
  sqlite3_commit_hook(
      db_,
      [](void* self) {
        ++static_cast<SqlDb*>(self)->commits_;
        return 0;
      },
      this);
  // Every store write inside a caller's transaction is a savepoint; its statement journal only
  // serves rolling that savepoint back (a crash is recovered from the main journal), so it is
  // kept in memory instead of being written to a temporary file page by page.
  sqlite3_exec(db_, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
  statements_ = std::make_shared<StatementCache>(db_);
  return Result::Ok;
}

int SqlDb::Create() {
  if (IsOpen()) return Result::MustBeClosed;
  int rc = CreateFolders();
  if (rc != Result::Ok) return rc;
  std::error_code ec;
  const fs::path file = ToPath(FilePath());
  if (fs::exists(file, ec)) return Result::FileExists;
  rc = OpenConnection(true);
  if (rc != Result::Ok) return rc;
  SetForeignKeys(true);
  rc = CreateSchema(true);
  if (rc != Result::Ok) {
    // The file is ours and half made: it would only block the next attempt.
    Close();
    fs::remove(file, ec);
    return rc;
  }
  WaitForOtherReaders();
  return rc;
}

void SqlDb::WaitForOtherReaders() {
  // Without a wait a commit that meets a reader's lock fails at once with SQLITE_BUSY and is
  // rolled back: a surveyed point stopped while a card reader looked at the file was lost. The
  // checks of Open stay immediate, so a file another program holds is still refused at once.
  constexpr int kOtherReadersWaitMs = 5000;
  sqlite3_busy_timeout(db_, kOtherReadersWaitMs);
}

int SqlDb::ClassifyOpenFailure(int code) const {
  if (code == Result::Ok) return code;
  switch (lastSqlite_ & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Result::FileBusy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Result::FileDamaged;
    default:
      return code;
  }
}

int SqlDb::Open() {
  if (IsOpen()) return Result::MustBeClosed;
  std::error_code ec;
  if (!fs::is_regular_file(ToPath(FilePath()), ec)) return Result::FileMissing;
  int rc = OpenConnection(false);
  if (rc != Result::Ok) return rc;
  SetForeignKeys(true);
  // Damage past the header (a page overwritten) is found before anything is written, so a
  // damaged file is refused like one with a bad header and left exactly as it is.
  rc = ClassifyOpenFailure(CheckIntegrity());
  if (rc == Result::FileDamaged) {
    const int cause = lastSqlite_;
    Close();
    // The SQLite code behind the refusal: its own, or "corrupt" when the check read rows of damage.
    lastSqlite_ = cause == SQLITE_OK || cause == SQLITE_ROW ? SQLITE_CORRUPT : cause;
    return rc;
  }
  if (rc != Result::Ok) return rc;
  rc = ClassifyOpenFailure(CheckVersion());
  if (rc == Result::VersionOlder && upgradeOnOpen) {
    rc = Upgrade();
    if (rc == Result::Ok) WaitForOtherReaders();
    return rc;
  }
  if (rc == Result::Ok) WaitForOtherReaders();
  return rc;
}

int SqlDb::CheckIntegrity() {
  Statement check;
  if (check.Prepare(statements_, "PRAGMA quick_check", &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  // One row "ok" for a sound file; otherwise rows that describe the damage.
  const int step = check.Step();
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  return check.ColumnUtf8(0) == "ok" ? Result::Ok : Result::FileDamaged;
}

int SqlDb::Close() {
  if (db_ == nullptr) return Result::NotOpen;
  ForgetKnownState();
  EndRead();
  if (statements_ != nullptr) statements_->Retire();
  statements_.reset();
  lastSqlite_ = sqlite3_close(db_);
  db_ = nullptr;
  return lastSqlite_ == SQLITE_OK ? Result::Ok : Result::SqliteFailed;
}

int SqlDb::DeleteFile() {
  if (IsOpen()) return Result::MustBeClosed;
  std::error_code ec;
  return fs::remove(ToPath(FilePath()), ec) ? Result::Ok : Result::SqliteFailed;
}

int SqlDb::ExecuteSql(const std::string& sql) {
  if (db_ == nullptr) return Result::NotOpen;
  if (sql.empty()) return Result::BadArgument;
  if (LeaveReadForWrite() != Result::Ok) return Result::SqliteFailed;
  // A text of the caller's may change or take back rows behind the stores' back.
  ForgetKnownState();
  // One-off texts (definitions, literals) are not worth keeping.
  Statement statement;
  if (statement.Prepare(db_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  return statement.StepDone();
}

int SqlDb::ExecuteKept(const char* sql) {
  if (db_ == nullptr) return Result::NotOpen;
  Statement statement;
  if (statement.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  return statement.StepDone();
}

int SqlDb::BeginTransaction() {
  if (LeaveReadForWrite() != Result::Ok) return Result::SqliteFailed;
  const int rc = ExecuteKept("BEGIN TRANSACTION");
  if (rc == Result::Ok) WriteLevelStarted();
  return rc;
}

int SqlDb::CommitTransaction() {
  const int rc = ExecuteKept("COMMIT TRANSACTION");
  if (rc == Result::Ok) WriteLevelEnded(true);
  return rc;
}

int SqlDb::RollbackTransaction() {
  const int rc = ExecuteKept("ROLLBACK TRANSACTION");
  ForgetKnownState();
  WriteLevelEnded(false);
  return rc;
}

// A read scope's transaction is not one: nothing written is waiting in it for a commit.
bool SqlDb::InTransaction() const {
  return db_ != nullptr && sqlite3_get_autocommit(db_) == 0 &&
         (statements_ == nullptr || !statements_->HoldsReadTransaction());
}

int SqlDb::GetForeignKeys() {
  if (db_ == nullptr) return Result::NotOpen;
  Statement statement;
  if (statement.Prepare(statements_, "PRAGMA foreign_keys", &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (statement.Step() != SQLITE_ROW) return Result::SqliteFailed;
  switch (statement.ColumnInt(0)) {
    case 1:
      return Result::ForeignKeysOn;
    case 0:
      return Result::ForeignKeysOff;
    default:
      return Result::SqliteFailed;
  }
}

int SqlDb::SetForeignKeys(bool on) {
  if (db_ == nullptr) return Result::NotOpen;
  ExecuteSql(on ? "PRAGMA foreign_keys=1" : "PRAGMA foreign_keys=0");
  const int state = GetForeignKeys();
  if (state == (on ? Result::ForeignKeysOn : Result::ForeignKeysOff)) return Result::Ok;
  return state;
}

int SqlDb::CountForeignKeyViolations() {
  Statement statement;
  if (statement.Prepare(statements_, "PRAGMA foreign_key_check", &lastSqlite_) != Result::Ok) return -1;
  int count = 0;
  int rc = SQLITE_ROW;
  while ((rc = statement.Step()) == SQLITE_ROW) ++count;
  return rc == SQLITE_DONE ? count : -1;
}

SqlDb::WriteScope::WriteScope(SqlDb& db, bool ownTransaction) : db_(db), own_(ownTransaction) {
  if ((startCode_ = db.LeaveReadForWrite()) != Result::Ok || !own_) return;
  startCode_ = db.BeginTransaction();
  open_ = startCode_ == Result::Ok;
}

SqlDb::WriteScope::~WriteScope() {
  if (!open_) return;
  // The SQLite code of the failure that brought us here is what the caller wants to see.
  const int failure = db_.lastSqlite_;
  db_.RollbackTransaction();
  db_.lastSqlite_ = failure;
}

int SqlDb::WriteScope::Commit() {
  if (startCode_ != Result::Ok) return startCode_;
  if (!own_) return Result::Ok;
  if (!open_) return Result::SqliteFailed;
  const int rc = db_.CommitTransaction();
  if (rc == Result::Ok) open_ = false;
  return rc;
}

int SqlDb::RenameTable(const char* from, const char* to) {
  std::string sql;
  const int rc = JoinSql(sql, 128, {"ALTER", "TABLE", from, "RENAME TO", to});
  ForgetStatements();
  return rc != Result::Ok ? rc : ExecuteSql(sql);
}

int SqlDb::DropTable(const char* table) {
  std::string sql;
  const int rc = JoinSql(sql, 64, {"DROP", "TABLE", table});
  ForgetStatements();
  return rc != Result::Ok ? rc : ExecuteSql(sql);
}

int SqlDb::DropView(const char* view) {
  std::string sql;
  const int rc = JoinSql(sql, 64, {"DROP", "VIEW", view});
  ForgetStatements();
  return rc != Result::Ok ? rc : ExecuteSql(sql);
}

int SqlDb::CopyTable(const char* copy, const char* table) {
  if (copy == nullptr || table == nullptr) return Result::BadArgument;
  std::string sql;
  const int rc = JoinSql(sql, 128, {"CREATE", "TABLE", copy, "AS", "SELECT * FROM", table});
  return rc != Result::Ok ? rc : ExecuteSql(sql);
}

int SqlDb::MakeTempTableName(std::string& out, std::size_t capacity, const char* table) {
  out.clear();
  if (table == nullptr || capacity < 1) return Result::BadArgument;
  out = std::string(table) + "Temp";
  if (out.size() + 1 > capacity) {
    out.resize(capacity - 1);
    return Result::TooLong;
  }
  return Result::Ok;
}

int SqlDb::InsertFromTable(const char* target, const char* source) {
  if (target == nullptr || source == nullptr) return Result::BadArgument;
  std::string sql;
  const int rc = JoinSql(sql, 128, {"INSERT INTO", target, "SELECT * FROM", source});
  return rc != Result::Ok ? rc : ExecuteSql(sql);
}

int SqlDb::CreateSchema(bool inTransaction) {
  if (db_ == nullptr) return Result::NotOpen;
  WriteScope scope(*this, inTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  for (const char* statement : config_.creationStatements) {
    if (statement == nullptr) return Result::BadArgument;
    const int rc = ExecuteSql(statement);
    if (rc != Result::Ok) return rc;
  }
  int rc = WriteVersion();
  if (rc == Result::Ok) rc = WriteByteOrderMark();
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

int SqlDb::StepTable(const std::string& sql, const std::function<bool(Statement&)>& bind) {
  Statement statement;
  if (statement.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (bind && !bind(statement)) return Result::SqliteFailed;
  return statement.StepDone();
}

}  // namespace MapsDb
