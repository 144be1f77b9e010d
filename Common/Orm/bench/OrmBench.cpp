// Inserts and reads of 100 000 rows through the mapping against the same work done with the bare
// SQLite C interface, each inside one transaction on a fresh file.

#include "BenchIterations.h"
#include "../tests/TestSupport.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Write/WriteStatements.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <boost/uuid/random_generator.hpp>

namespace {

using namespace OrmTest;

const int kRows = 100000;

// Holds the values directly, with the stamp left as the column's integer. Note has no field here
// because the bare read does not select it.
struct PlainRow {
  std::int64_t id;
  std::string name;
  std::int64_t stamp;
  double ratio;
  std::vector<unsigned char> data;
  boost::uuids::uuid ref;
};

// Apart from ref, a row depends on i alone: 3 gives "point 3", stamp 1600000003 and ratio 1.5. The
// static ref is drawn once per process, so random generation is not paid per row. The insert loops
// call this inside the timed part, so its cost is in the bare and the mapped figures alike.
Sample::object_type MakeRow(int i) {
  static const boost::uuids::uuid ref = boost::uuids::random_generator()();
  Sample::object_type row;
  row.SetName("point " + std::to_string(i));
  row.SetStamp(uorm::TDateTime::FromSeconds(1600000000 + i));
  row.SetRatio(i * 0.5);
  row.SetData({1, 2, 3, 4});
  row.SetRef(ref);
  return row;
}

boost::shared_ptr<uorm::sqlite::DbWrapper> FreshFile(TempFolder& folder) {
  std::error_code ignored;
  // The error is ignored because on the first call there is no file to remove.
  std::filesystem::remove(folder.File("bench.db3"), ignored);
  auto db = OpenDb(folder.File("bench.db3"));
  db->ExecuteSql(Sample::Schema());
  return db;
}

void InsertRaw(sqlite3* db) {
  // One transaction spans all rows; without it SQLite would commit, and sync, after every insert.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Sample (Data, Name, Note, Ratio, Ref, Stamp) VALUES (?, ?, ?, ?, ?, ?)",
                     -1, &statement, nullptr);
  for (int i = 0; i < kRows; ++i) {
    const Sample::object_type row = MakeRow(i);
    // A statement that has been stepped must be reset before it takes new bindings; on the first
    // pass this does nothing. Reset keeps the old bindings, but all six parameters are bound again
    // below.
    sqlite3_reset(statement);
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so nothing bound refers to row
    // after it dies at the end of the pass.
    sqlite3_bind_blob(statement, 1, row.data.data(), static_cast<int>(row.data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, row.name.data(), static_cast<int>(row.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_null(statement, 3);
    sqlite3_bind_double(statement, 4, *row.ratio);
    sqlite3_bind_blob(statement, 5, row.ref.data, 16, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 6, row.stamp.seconds);
    sqlite3_step(statement);
  }
  sqlite3_finalize(statement);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Insert prepares and finalizes its own statement, so this run pays for 100 000 prepares where
// BM_InsertMappedPrepared pays for one. The row is not const because Insert may write a generated
// key into it.
void InsertMappedPerRow(uorm::sqlite::DbWrapper& db) {
  db.BeginTransaction();
  for (int i = 0; i < kRows; ++i) {
    Sample::object_type row = MakeRow(i);
    Mapper::DB::Insert<Sample::table>(db, row);
  }
  db.CommitTransaction();
}

// Times insertAll(db) on a fresh file each iteration; making the file is not timed.
template <class InsertAll>
void TimeInserts(benchmark::State& state, InsertAll insertAll) {
  // Declared before any database so that it is destroyed after the last one.
  TempFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = FreshFile(folder);
    state.ResumeTiming();
    insertAll(*db);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRaw(benchmark::State& state) {
  TimeInserts(state, [](uorm::sqlite::DbWrapper& db) { InsertRaw(db.Handle()); });
}

void BM_InsertMappedPrepared(benchmark::State& state) {
  TimeInserts(state, [](uorm::sqlite::DbWrapper& db) {
    db.BeginTransaction();
    // One statement for all rows, from the library's own parts.
    Sample::table table;
    Sample::table::primary_key_info keyInfo;
    const boost::shared_ptr<uorm::IDbCommand> insert = Mapper::DB::MakeInsertCommand(db, table);
    for (int i = 0; i < kRows; ++i) {
      Sample::object_type row = MakeRow(i);
      // Same order as in the bare loop: reset first, then bind. Clearing ensures no value of the
      // previous row stays behind.
      insert->Reset();
      insert->ClearBindings();
      Mapper::DB::BindInsertValues(*insert, row, table);
      // Insert writes the key back too, so the two mapped runs differ in the preparing and not in
      // the work per row.
      if (insert->ExecuteNonQuery()) Mapper::DB::StoreGeneratedKey(table, keyInfo, row, insert->LastInsertRowId());
    }
    db.CommitTransaction();
  });
}

void BM_InsertMappedPerRow(benchmark::State& state) {
  TimeInserts(state, InsertMappedPerRow);
}

// The bare and the mapped per-row insert in turns, each on a fresh file and timed apart, so that
// both see the same load of the machine: the counter "ratio" (mapped over bare, medians of the
// iterations) is the figure, the wall time only their sum.
void BM_InsertPerRowOverRaw(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  TempFolder folder;
  std::vector<double> raw, mapped;
  // The clock starts after the file is made and is read before db goes out of scope, so neither
  // setup nor closing counts.
  const auto timed = [&folder](auto insertAll) {
    auto db = FreshFile(folder);
    const auto start = Clock::now();
    insertAll(*db);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    raw.push_back(timed([](uorm::sqlite::DbWrapper& db) { InsertRaw(db.Handle()); }));
    mapped.push_back(timed(InsertMappedPerRow));
  }
  // Takes its vector by value because nth_element reorders it. The element at size / 2 is the
  // fourth smallest of 7, or the upper middle one of an even count; the vector must not be empty.
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  state.counters["raw_ms"] = median(raw);
  state.counters["mapped_ms"] = median(mapped);
  // A quotient of the two medians, not a median of the quotients per pass: 300 ms mapped over 200
  // ms bare gives 1.5.
  state.counters["ratio"] = median(mapped) / median(raw);
}

// Times readAll(db), which answers the rows it read, against a file filled once with kRows rows.
template <class ReadAll>
void TimeReads(benchmark::State& state, ReadAll readAll) {
  TempFolder folder;
  auto db = FreshFile(folder);
  // The bare insert fills the file for both read benchmarks, so they read equally made data.
  InsertRaw(db->Handle());
  for (auto _ : state) {
    const auto rows = readAll(*db);
    benchmark::DoNotOptimize(rows.data());
    // A wrong number of rows marks the run as failed, so a read that stopped early does not pass
    // for a fast one.
    if (rows.size() != static_cast<std::size_t>(kRows)) state.SkipWithError("row count");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRaw(benchmark::State& state) {
  TimeReads(state, [](uorm::sqlite::DbWrapper& db) {
    std::vector<PlainRow> rows;
    sqlite3_stmt* statement = nullptr;
    // The order of this list fixes the column indexes below, which count from 0, while bound
    // parameters count from 1.
    sqlite3_prepare_v2(db.Handle(), "SELECT ID, Name, Stamp, Ratio, Data, Ref FROM Sample", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      PlainRow row;
      row.id = sqlite3_column_int64(statement, 0);
      row.name.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                      sqlite3_column_bytes(statement, 1));
      row.stamp = sqlite3_column_int64(statement, 2);
      row.ratio = sqlite3_column_double(statement, 3);
      // Pointers from the column calls last only until the next step, so the bytes are copied into
      // the row. An empty blob comes as null with length 0, which leaves data empty.
      const unsigned char* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 4));
      row.data.assign(data, data + sqlite3_column_bytes(statement, 4));
      const unsigned char* ref = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 5));
      std::copy(ref, ref + 16, row.ref.begin());
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
  });
}

void BM_ReadMapped(benchmark::State& state) {
  typedef Queryable::Helper::TableEx<Sample::TableResultHandler> Handler;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<Sample::object_type>>,
                                                          Sample::detail::interface_type>
      Iterator;
  TimeReads(state, [](uorm::sqlite::DbWrapper& db) {
    std::vector<boost::shared_ptr<Sample::object_type>> rows;
    // The iterator keeps the address of rows and appends an object made by the factory for each
    // new row, so rows must outlive the query's execution. A discarded row would still count in
    // rows.size(), as an empty pointer.
    auto handler = boost::make_shared<Handler>(
        boost::make_shared<Iterator>(&rows, &boost::make_shared<Sample::object_type>));
    Queryable::QueryableEx query(
        boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler));
    query.Execute(db);
    return rows;
  });
}

// A fixed iteration count replaces the library's own search for one, which suits runs that each
// handle 100 000 rows.
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));
BENCHMARK(BM_InsertMappedPrepared)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));
BENCHMARK(BM_InsertMappedPerRow)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));
BENCHMARK(BM_InsertPerRowOverRaw)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(7));
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));
BENCHMARK(BM_ReadMapped)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(5));

}  // namespace
