#pragma once
// Common base of the SQL stores of the map databases. It owns one SQLite connection, knows the
// file's folder and name, its creation statements, its resource sub-folders, the current schema
// version and the upgrade steps of older versions. Every operation answers a result code of
// ResultCodes.h and never throws. One thread at a time uses a store.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "MapDatabase/Stores/Guid.h"
#include "MapDatabase/Stores/MapRow.h"
#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"
#include "MapDatabase/Stores/ParamValue.h"
#include "MapDatabase/Stores/Statement.h"
#include "MapDatabase/Stores/StatementCursor.h"

namespace MapsDb {

class SqlDb;

// One step of the schema upgrade: the version it starts from and the work that brings the file to
// the next version (writing that version). Steps run inside the upgrade's transaction with
// foreign keys off.
struct UpgradeStep {
  const char* fromVersion;
  std::function<int(SqlDb&)> run;
  // A failed step answers for the switch back of the foreign keys: their code when they do not
  // come back on, else 1, in place of the failure's own code.
  bool failureTellsForeignKeys = false;
};

// Optional key parts of a coordinate-system query; an absent part is not compared.
struct CoordSysFilter {
  std::optional<std::wstring> sys;
  std::optional<std::wstring> zone;
  std::optional<std::wstring> vsys;
  std::optional<std::wstring> vzone;
  std::optional<std::wstring> transform;
};

struct SqlDbConfig {
  std::wstring fileName;
  std::vector<std::wstring> subFolders;
  std::vector<const char*> creationStatements;
  std::string currentVersion;
  std::vector<UpgradeStep> upgradeSteps;
};

// The longest folder path a store takes, in UTF-16 units (the device's path limit less its end).
constexpr std::size_t kMaxPathUnits = 259;

class SqlDb {
 public:
  virtual ~SqlDb();
  SqlDb(const SqlDb&) = delete;
  SqlDb& operator=(const SqlDb&) = delete;

  // --- lifecycle -------------------------------------------------------------------------------
  // Fills a newly created file: statements, version and byte-order mark.
  virtual int CreateSchema(bool inTransaction);
  // 0; 2 a file is open; 4 an empty path. Trailing separators are dropped.
  virtual int SetFolder(const std::wstring& path);
  // 0; 2; 11 no file; 5; 1; 40 busy; 41 damaged; 7/8 and the upgrade's codes. A file that cannot
  // be used is never changed; the connection stays open until the caller closes it.
  virtual int Open();
  virtual int Close();
  // Folders, then a new file with its schema. A failed creation removes the file it made.
  virtual int Create();
  int DeleteFile();

  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Connection() const { return db_; }
  // The open connection's reusable statements; null while no file is open.
  const std::shared_ptr<StatementCache>& Statements() const { return statements_; }
  // Drops every kept statement: statements in use finalize when they go instead of coming back.
  // Done on close and after schema changes, so no statement outlives the shape it was made for.
  void ForgetStatements();
  const std::wstring& Folder() const { return folder_; }
  const std::wstring& FileName() const { return config_.fileName; }
  std::wstring FilePath() const;
  // The store's file in another folder.
  std::wstring FileIn(const std::wstring& folder) const;
  const std::string& CurrentVersion() const { return config_.currentVersion; }
  const std::vector<std::wstring>& SubFolders() const { return config_.subFolders; }
  int LastSqliteResult() const { return lastSqlite_; }
  // What a store may remember of the file's rows (a set's end, its layer) holds only while this
  // connection has changed no row (changes), taken back none (epoch: every rollback of any level,
  // explicit or SQLite's own, every text run through ExecuteSql, every schema change, close and
  // open) and, unless it is still inside the write transaction it learnt them in (commits, and
  // the transaction open), no other connection has committed since (OtherCommits).
  struct KnownState {
    std::uint64_t epoch = 0;
    std::int64_t changes = -1;
    std::uint64_t commits = 0;
    bool inWriteTransaction = false;
  };
  KnownState CurrentState() const;
  // SQLite's count of commits by other connections to the file (PRAGMA data_version, which takes
  // the file's read lock, so it is current); -1 when it cannot be read.
  std::int64_t OtherCommits();
  // Whether nothing can have changed in the file but through this connection since `known`: the
  // same write transaction is still open (it holds the file's write lock).
  bool SameWriteTransaction(const KnownState& known) const;
  int* LastSqliteSlot() { return &lastSqlite_; }
  bool upgradeOnOpen = true;

  // --- statements and transactions -------------------------------------------------------------
  int ExecuteSql(const std::string& sql);
  // The same for the few fixed texts run on every write (transactions, savepoints): their
  // statements are kept for reuse.
  int ExecuteKept(const char* sql);
  // 26 on, 27 off, 1, 3.
  int GetForeignKeys();
  int SetForeignKeys(bool on);
  int EnableForeignKeys() { return SetForeignKeys(true); }
  int DisableForeignKeys() { return SetForeignKeys(false); }
  int BeginTransaction();
  int CommitTransaction();
  int RollbackTransaction();
  bool InTransaction() const;
  bool TableExists(const char* table);
  bool ColumnExists(const char* table, const char* column);
  // Rows of PRAGMA foreign_key_check; -1 when it cannot run.
  int CountForeignKeyViolations();

  // A multi-row write. With its own transaction it is one BEGIN ... COMMIT, and without Commit
  // everything since the BEGIN is rolled back; a BEGIN inside a running transaction is refused as
  // SQLite refuses it. Without one, each statement stands on its own: the rows written before a
  // failure stay, and a caller that began a transaction decides what becomes of them.
  class WriteScope {
   public:
    WriteScope(SqlDb& db, bool ownTransaction);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;
    int Started() const { return startCode_; }
    int Commit();

   private:
    SqlDb& db_;
    bool own_ = false;
    bool open_ = false;
    int startCode_ = 0;
  };

  // A run of reads the caller wants to see one state of the file: the first read begins a read
  // transaction that the reads of the store (GetShape and what it reads with a shape) join until
  // the last scope goes, instead of taking and dropping the file's lock for each. Other
  // connections can read meanwhile but cannot commit a write, so open one only around the run.
  // A write on this store inside the scope first ends that read transaction and then commits as
  // it would outside (a later read begins a new one); inside a caller's transaction the scope does
  // nothing. Scopes nest; the store must outlive them.
  class ReadScope {
   public:
    explicit ReadScope(SqlDb& db) : db_(db) {
      ++db_.readScopes_;
      db_.JoinRead();
    }
    ~ReadScope() {
      if (--db_.readScopes_ == 0) db_.EndRead();
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    SqlDb& db_;
  };

  int RenameTable(const char* from, const char* to);
  int DropTable(const char* table);
  int DropView(const char* view);
  int CopyTable(const char* copy, const char* table);
  static int MakeTempTableName(std::string& out, std::size_t capacity, const char* table);
  int InsertFromTable(const char* target, const char* source);
  static const char* ParamsTableName() { return "Params"; }

  // --- parameters ------------------------------------------------------------------------------
  int GetParam(ParamValue& value);
  int GetParam(ParamValue& value, const std::string& name, const Guid& id);
  int GetParam(ParamValue& value, const std::wstring& name, const Guid& id);
  int SetParam(const ParamValue& value);
  int GetTextParam(const std::string& name, std::wstring& text, const Guid& id);
  int SetTextParam(const std::string& name, const std::wstring& text, const Guid& id);
  int ReadVersion(std::string& version);
  int SetVersion(const std::string& version);
  int WriteVersion();
  int WriteByteOrderMark();
  int ReadByteOrderMark(std::int64_t& value);
  // 0 same; 7 older; 8 newer; 18 no current version.
  int CheckVersion();
  // SQLite's quick_check of the whole file: Ok, FileDamaged when it finds damage, or the SQLite
  // failure that kept it from reading.
  int CheckIntegrity();
  int GetOrganization(std::wstring& text) { return GetTextParam("Organization", text, Guid{}); }
  int GetDivision(std::wstring& text) { return GetTextParam("Division", text, Guid{}); }
  int GetOperator(std::wstring& text) { return GetTextParam("Operator", text, Guid{}); }
  int GetReceiverName(std::wstring& text) { return GetTextParam("ReceiverName", text, Guid{}); }
  int GetSystemID(std::wstring& text) { return GetTextParam("SystemID", text, Guid{}); }
  int SetOrganization(const std::wstring& text) { return SetTextParam("Organization", text, Guid{}); }
  int SetDivision(const std::wstring& text) { return SetTextParam("Division", text, Guid{}); }
  int SetOperator(const std::wstring& text) { return SetTextParam("Operator", text, Guid{}); }
  int SetReceiverName(const std::wstring& text) { return SetTextParam("ReceiverName", text, Guid{}); }
  int SetSystemID(const std::wstring& text) { return SetTextParam("SystemID", text, Guid{}); }

  // --- schema upgrade --------------------------------------------------------------------------
  // Brings an older file to the current version step by step: each step runs in its own
  // transaction with foreign keys off and a foreign-key check before its commit, so a failed step
  // leaves the file at the version the steps before it reached (the next open goes on from there).
  // The indices of a new file are put back once the last step is done.
  int Upgrade();

  // --- the Maps table --------------------------------------------------------------------------
  int InsertMap(const MapRow& row);
  int UpdateMap(const MapRow& row);
  int SetCurrentMap(const Guid& id);
  int ReadCurrentMap(MapRow& row);
  int ReadMapByID(MapRow& row, const Guid& id);
  int ReadMapByName(MapRow& row, const std::wstring& name);
  int ReadMapRow(Statement& statement, MapRow& row);
  int OpenMaps(Statement& holder, MapRow& row, int mapType);
  int FirstMap(CursorHolder& cursor, MapRow& row, int mapType);
  int NextMap(StatementCursor* cursor, MapRow& row);
  int ReadMapList(std::vector<MapRow>& list, int mapType);
  int ReadMapNames(std::vector<std::string>& names, int mapType);

  // --- coordinate systems ----------------------------------------------------------------------
  int GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id);
  int OpenCoordSysQuery(Statement& holder, const CoordSysFilter& filter);
  int ReadCoordSysRow(Statement& statement, MapsDbCoordSysRecord& record);
  int FindFirstCoordSys(Statement& holder, MapsDbCoordSysRecord& record, const CoordSysFilter& filter);
  int FindCoordSys(CursorHolder& cursor, MapsDbCoordSysRecord& record, const CoordSysFilter& filter);
  int NextCoordSys(StatementCursor* cursor, MapsDbCoordSysRecord& record);
  // Inserts the system, or takes over the stored one with the same key (the record comes back
  // with the stored ID and time).
  int InsertCoordSys(MapsDbCoordSysRecord& record);
  // Name, type and script of the row with the record's ID; the key cannot change (1).
  int UpdateCoordSys(const MapsDbCoordSysRecord& record);
  int RewriteCoordSys(const MapsDbCoordSysRecord& record);
  // 36 while rows still refer to the system.
  int DeleteCoordSys(const Guid& id);
  int GetCoordSysList(std::vector<MapsDbRecord>& list, const CoordSysFilter& filter);
  int AddDefaultCoordSys();
  // The system keeps its definition and every reference under the new identifier.
  int ChangeCoordSysId(const Guid& oldId, const Guid& newId, bool ownTransaction);

 protected:
  explicit SqlDb(SqlDbConfig config);

  // Maps a failed first read of a file onto busy or damaged, when that is what SQLite said.
  int ClassifyOpenFailure(int code) const;

  // Every transaction and every write savepoint is one write level, so that a derived store can
  // keep state that lives and dies with the rows of that level. Ended(true) follows a commit or
  // release, Ended(false) a rollback; InTransaction() already tells the outcome of the outermost.
  virtual void WriteLevelStarted() {}
  virtual void WriteLevelEnded(bool /*committed*/) {}
  // Anything remembered against CurrentState() is forgotten (rows were taken back, or changed in
  // a way the stores did not follow).
  void ForgetKnownState() { ++stateEpoch_; }

 private:
  int CreateFolders();
  int OpenConnection(bool create);
  // Once the file is taken as the store's, a write that finds another connection reading (a PC
  // reading the card, a tool looking at the map) waits for it instead of failing.
  void WaitForOtherReaders();
  int RunUpgradeSteps();
  int RunUpgradeStep(const UpgradeStep& step);
  int StepTable(const std::string& sql, const std::function<bool(Statement&)>& bind);
  // Read scopes: begins their read transaction when the connection is outside any; ends it.
  void JoinRead();
  void EndRead();
  // Ends a read scope's transaction before a write starts: 0, or 1 when it could not end.
  int LeaveReadForWrite();

  SqlDbConfig config_;
  std::wstring folder_;
  sqlite3* db_ = nullptr;
  std::shared_ptr<StatementCache> statements_;
  int lastSqlite_ = SQLITE_OK;
  int readScopes_ = 0;
  std::uint64_t stateEpoch_ = 0;
  std::uint64_t commits_ = 0;
};

}  // namespace MapsDb
