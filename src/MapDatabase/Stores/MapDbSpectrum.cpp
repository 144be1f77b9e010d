// Environment tests of the receiver (SpectrumTests, SpectrumTestMeas, SpectrumTestMeasData).
#include <cmath>

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace {

// Run condition flags in their column order (InbandInt to GSM).
constexpr std::uint8_t kRunFlags[] = {SpectrumRunFlag::InbandInt, SpectrumRunFlag::Uhf,
                                      SpectrumRunFlag::ComBoard,  SpectrumRunFlag::Bluetooth,
                                      SpectrumRunFlag::WiFi,      SpectrumRunFlag::Gsm};

// A value group that cannot be used is stored as zeros with its valid bit off.
void RepairMeasData(SpectrumMeasData& d) {
  // One NaN spoils the whole group; SQLite would store a bound NaN as NULL. The mask keeps only
  // the code and phase bits, so the Agc bit goes, along with any bit outside the three. A usable
  // group sets its bit whatever the caller passed. With agcRms NaN and all three bits on, the
  // three values become 0 and only code and phase stay on.
  if (std::isnan(d.agcNom) || std::isnan(d.agcMeas) || std::isnan(d.agcRms)) {
    d.agcNom = d.agcMeas = d.agcRms = 0.0;
    d.dataFlags &= SpectrumDataFlag::CodeSignal | SpectrumDataFlag::PhaseSignal;
  } else {
    d.dataFlags |= SpectrumDataFlag::Agc;
  }
  // A satellite count of zero voids the group too, even with good numbers: cSnr 45, cRms 1.2 and
  // cSats 0 are stored as three zeros with the CodeSignal bit off.
  if (std::isnan(d.cSnr) || std::isnan(d.cRms) || d.cSats == 0) {
    d.cSnr = d.cRms = 0.0;
    d.cSats = 0;
    d.dataFlags &= SpectrumDataFlag::Agc | SpectrumDataFlag::PhaseSignal;
  } else {
    d.dataFlags |= SpectrumDataFlag::CodeSignal;
  }
  // The phase group is judged apart from the code group, so a row can keep one and lose the other.
  if (std::isnan(d.pSnr) || std::isnan(d.pRms) || d.pSats == 0) {
    d.pSnr = d.pRms = 0.0;
    d.pSats = 0;
    d.dataFlags &= SpectrumDataFlag::Agc | SpectrumDataFlag::CodeSignal;
  } else {
    d.dataFlags |= SpectrumDataFlag::PhaseSignal;
  }
}

// Column indexes start at zero, one below the parameter numbers that AddSpectrumMeas binds:
// antConnection is parameter 5 there and column 4 here.
void ReadRunColumns(const Statement& s, MapsDbSpectrumMeasRecord& run) {
  run.SetID(s.ColumnGuid(0));
  run.SetName(s.ColumnText(1));
  run.SetCTime(s.ColumnDouble(2));
  run.testId = s.ColumnGuid(3);
  const std::int64_t connection = s.ColumnInt(4);
  // Compared as 64 bits before it is narrowed, so a huge stored number cannot wrap into the
  // accepted range. A value above the limit reads as 0.
  run.antConnection = connection > kMaxAntennaConnection ? 0 : static_cast<int>(connection);
  run.antId = s.ColumnText(5);
  run.cableName = s.ColumnText(6);
  run.cableLength = s.ColumnDouble(7);
  run.elevMask = static_cast<int>(s.ColumnInt(8));
  run.ags = s.ColumnDouble(9);
  // Only the run condition bits are cleared. Other bits in the record survive, so a caller who
  // wants none of them has to start from a cleared record.
  run.flags = static_cast<std::uint8_t>(run.flags & ~SpectrumRunFlag::All);
  // Columns 10 to 15 follow the order of kRunFlags, so nonzero values in columns 10 and 14 give
  // InbandInt and WiFi.
  for (int i = 0; i < 6; ++i) {
    if (s.ColumnInt(10 + i) != 0) run.flags |= kRunFlags[i];
  }
  run.sampleCount = static_cast<int>(s.ColumnInt(16));
}

// The where text must hold ?1, which takes id. COUNT(*) gives a row even for no match, so anything
// but SQLITE_ROW is a failure, and count is then left alone. The readers use the number just to
// reserve room, so it need not match the rows they read afterwards.
int CountRows(sqlite3* db, int* last, const char* table, const char* where, const Guid& id,
              std::size_t& count) {
  std::string sql;
  const int rc = JoinSql(sql, 128, {"SELECT COUNT(*) FROM", table, where});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(db, sql, last) != Result::Ok || !s.BindGuidOrNull(1, id) || s.Step() != SQLITE_ROW)
    return Result::SqliteFailed;
  count = static_cast<std::size_t>(s.ColumnInt(0));
  return Result::Ok;
}

}  // namespace

// Stores the test row and then its runs through AddSpectrumMeas, which writes each run's data in
// turn. The runs get false for their transaction argument because they belong to the scope opened
// here, and the first that fails returns before the commit. An ID or time filled in here stays in
// the caller's record.
int MapDb::AddSpectrumTest(MapsDbSpectrumTestRecord& test, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  if (test.ID().IsNil()) test.NewID();
  if (test.CTime() == 0.0) test.SetTimeNow();
  std::string sql;
  // Built before the scope is opened, so a failure at this point has nothing to undo.
  int rc = BuildInsertStatement(sql, 128, "SpectrumTests", 6, kInsertPlain);
  if (rc != Result::Ok) return rc;
  WriteScope scope(*this, useTransaction);
  rc = scope.Started();
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, test.ID()) ||
        !s.BindText(2, test.Name()) || !s.BindDouble(3, test.CTime()) || !s.BindGuidOrNull(4, test.objId) ||
        !s.BindText(5, test.rcvName) || !s.BindText(6, test.rcvId)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  for (MapsDbSpectrumMeasRecord& run : test.runs) {
    rc = AddSpectrumMeas(test.ID(), run, false);
    if (rc != Result::Ok) return rc;
  }
  rc = scope.Commit();
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectAdded(test, MapId());
  return Result::Ok;
}

// The run row goes in before its data rows, as these carry its ID. A run without data is stored
// alone.
int MapDb::AddSpectrumMeas(const Guid& testId, MapsDbSpectrumMeasRecord& run, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  std::string runSql;
  std::string dataSql;
  int rc = BuildInsertStatement(runSql, 128, "SpectrumTestMeas", 17, kInsertPlain);
  if (rc == Result::Ok) rc = BuildInsertStatement(dataSql, 128, "SpectrumTestMeasData", 13, kInsertPlain);
  if (rc != Result::Ok) return rc;
  WriteScope scope(*this, useTransaction);
  rc = scope.Started();
  if (rc != Result::Ok) return rc;
  if (run.ID().IsNil()) run.NewID();
  if (run.CTime() == 0.0) run.SetTimeNow();
  // A run that already names a test keeps it; testId serves only where none is set.
  if (run.testId.IsNil()) run.testId = testId;
  {
    Statement s;
    // Parameters 1 to 10 and 17 are bound here and 11 to 16 by the loop below, which stores 0 or 1
    // for each flag: i = 0 puts InbandInt at 11 and i = 5 puts Gsm at 16.
    bool ok = s.Prepare(Statements(), runSql, LastSqliteSlot()) == Result::Ok &&
              s.BindGuidOrNull(1, run.ID()) && s.BindText(2, run.Name()) && s.BindDouble(3, run.CTime()) &&
              s.BindGuidOrNull(4, run.testId) && s.BindInt(5, run.antConnection) &&
              s.BindText(6, run.antId) && s.BindText(7, run.cableName) && s.BindDouble(8, run.cableLength) &&
              s.BindInt(9, run.elevMask) && s.BindDouble(10, run.ags) && s.BindInt(17, run.sampleCount);
    for (int i = 0; ok && i < 6; ++i) ok = s.BindInt(11 + i, (run.flags & kRunFlags[i]) != 0 ? 1 : 0);
    if (!ok) return Result::SqliteFailed;
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  // Prepared once for all data rows. The run's ID is bound once as well, since sqlite3_reset keeps
  // bindings; parameters 2 to 13 are bound anew for each row.
  Statement s;
  if (s.Prepare(Statements(), dataSql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, run.ID()))
    return Result::SqliteFailed;
  for (SpectrumMeasData& d : run.data) {
    // The caller's records are changed here, so after the call they show the values as they were
    // stored.
    d.measId = run.ID();
    RepairMeasData(d);
    if (!s.BindInt(2, d.satSys) || !s.BindInt(3, d.frqBand) || !s.BindDouble(4, d.agcNom) ||
        !s.BindDouble(5, d.agcMeas) || !s.BindDouble(6, d.agcRms) || !s.BindDouble(7, d.cSnr) ||
        !s.BindDouble(8, d.cRms) || !s.BindInt(9, d.cSats) || !s.BindDouble(10, d.pSnr) ||
        !s.BindDouble(11, d.pRms) || !s.BindInt(12, d.pSats) || !s.BindInt(13, d.dataFlags)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
    // SQLite refuses new binds on a statement that has been stepped and not reset, so the next row
    // depends on this.
    if (s.Reset() != Result::Ok) return Result::SqliteFailed;
  }
  // This statement shares a block with the scope, so it is finalized by hand to be gone before the
  // commit.
  s.Finalize();
  return scope.Commit();
}

// Gives the test and its runs without their measured data; GetSpectrumMeas reads that for one run
// at a time.
int MapDb::GetSpectrumTest(const Guid& testId, MapsDbSpectrumTestRecord& test) {
  if (!IsOpen()) return Result::NotOpen;
  {
    Statement s;
    if (s.Prepare(Statements(), "SELECT * FROM SpectrumTests WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, testId)) {
      return Result::SqliteFailed;
    }
    const int step = s.Step();
    if (step == SQLITE_DONE) return Result::NotFound;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    test.SetID(s.ColumnGuid(0));
    test.SetName(s.ColumnText(1));
    test.SetCTime(s.ColumnDouble(2));
    test.rcvName = s.ColumnText(4);
    test.rcvId = s.ColumnText(5);
  }
  std::size_t count = 0;
  const int rc =
      CountRows(Connection(), LastSqliteSlot(), "SpectrumTestMeas", "WHERE TestID=?1", testId, count);
  if (rc != Result::Ok) return rc;
  // Earlier runs are dropped only after the test row was found, so NotFound leaves them in place.
  test.runs.clear();
  test.runs.reserve(count);
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM SpectrumTestMeas WHERE TestID=?1", LastSqliteSlot()) !=
          Result::Ok ||
      !s.BindGuidOrNull(1, testId)) {
    return Result::SqliteFailed;
  }
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    MapsDbSpectrumMeasRecord run;
    ReadRunColumns(s, run);
    run.testId = testId;
    test.runs.push_back(run);
  }
  // An end other than SQLITE_DONE is a failure, and the runs read until then remain in the record.
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

int MapDb::GetSpectrumMeas(const Guid& runId, MapsDbSpectrumMeasRecord& run) {
  if (!IsOpen()) return Result::NotOpen;
  {
    Statement s;
    if (s.Prepare(Statements(), "SELECT * FROM SpectrumTestMeas WHERE ID=?1", LastSqliteSlot()) !=
            Result::Ok ||
        !s.BindGuidOrNull(1, runId)) {
      return Result::SqliteFailed;
    }
    const int step = s.Step();
    if (step == SQLITE_DONE) return Result::NotFound;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    // Cleared once the row is known to exist and before its columns are read, because
    // ReadRunColumns keeps flag bits outside SpectrumRunFlag::All.
    run.Clear();
    ReadRunColumns(s, run);
    run.SetID(runId);
  }
  std::size_t count = 0;
  const int rc =
      CountRows(Connection(), LastSqliteSlot(), "SpectrumTestMeasData", "WHERE MeasID=?1", runId, count);
  if (rc != Result::Ok) return rc;
  run.data.clear();
  run.data.reserve(count);
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM SpectrumTestMeasData WHERE MeasID=?1", LastSqliteSlot()) !=
          Result::Ok ||
      !s.BindGuidOrNull(1, runId)) {
    return Result::SqliteFailed;
  }
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    SpectrumMeasData d;
    d.measId = runId;
    // Column 0 is not read, as the query already fixed the run's ID. Values and flags are taken as
    // stored; RepairMeasData works on the way in only.
    d.satSys = static_cast<int>(s.ColumnInt(1));
    d.frqBand = static_cast<int>(s.ColumnInt(2));
    d.agcNom = s.ColumnDouble(3);
    d.agcMeas = s.ColumnDouble(4);
    d.agcRms = s.ColumnDouble(5);
    d.cSnr = s.ColumnDouble(6);
    d.cRms = s.ColumnDouble(7);
    d.cSats = static_cast<int>(s.ColumnInt(8));
    d.pSnr = s.ColumnDouble(9);
    d.pRms = s.ColumnDouble(10);
    d.pSats = static_cast<int>(s.ColumnInt(11));
    d.dataFlags = static_cast<int>(s.ColumnInt(12));
    run.data.push_back(d);
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

// The statement names SpectrumTests only, so what becomes of the test's runs and their data is
// left to the schema. The number of deleted rows is not looked at, and SQLite does not treat a
// DELETE that matches nothing as an error.
int MapDb::DeleteSpectrumTest(const Guid& testId, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  std::string sql;
  int rc = JoinSql(sql, 128, {"DELETE FROM", "SpectrumTests", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  WriteScope scope(*this, useTransaction);
  rc = scope.Started();
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, testId))
      return Result::SqliteFailed;
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  rc = scope.Commit();
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectDeleted(testId, MapId());
  return Result::Ok;
}

}  // namespace MapsDb
