/*
 * Gives each test its own SQLite file: the constructor makes the folder and runs the schema
 * through Exec, the Add helpers turn their arguments into inserts for Exec, and the destructor
 * removes the folder. Exec and Value open and close a connection per call, so the code under test
 * can open the same file through WidePath between them.
 */
#pragma once
// A small antenna database for one test: the real schema in a file of its own temporary folder,
// filled with the rows a test names through plain SQL.

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace AntennaTest {

// A file that cannot be opened gives an empty text.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TempDatabase {
 public:
  TempDatabase() {
    char pattern[] = "/tmp/yq-antenna-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern is a local array and not a
    // literal.
    folder_ = ::mkdtemp(pattern);
    path_ = folder_ + "/antennas.db3";
    Exec(ReadText(ANTENNA_SCHEMA));
  }
  ~TempDatabase() { std::filesystem::remove_all(folder_); }
  // A copy would share the folder, and the first destructor to run would delete it under the
  // other.
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  void Exec(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the buffer, because the assertion below still prints it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message << " in " << sql;
  }
  // The first column of the first row as text ("" without a row).
  std::string Value(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
  }

  // Two calibration kinds, three frequencies and the antennas of a test.
  void AddKindsAndFrequencies(bool withL5 = true, bool withAbsolute = true) const {
    // Without the absolute kind, number 1 stays in use under another name: AddAntenna's offsets
    // still refer to it.
    Exec(std::string(withAbsolute ? "insert into tab_CalibrationTypes values(1,'Absolute Calibration','');"
                                  : "insert into tab_CalibrationTypes values(1,'Other Calibration','');") +
         "insert into tab_CalibrationTypes values(2,'Relative Calibration','');"
         "insert into tab_Frequencies values(1,'L1','');insert into tab_Frequencies values(2,'L2','');" +
         (withL5 ? "insert into tab_Frequencies values(3,'L5','');" : ""));
  }
  // Offsets are stored for kind 1 only: L1 takes Dn and Du from the caller, L2 is fixed at 1, 2,
  // 3, and L5 gets no row. Texts are not escaped, so an apostrophe must arrive doubled.
  void AddAntenna(const std::string& id, double dnL1, double duL1, const std::string& manufacturer = "ACME",
                  int internal = 0) const {
    std::ostringstream sql;
    sql << "insert into tab_Antennas(Id,Manufacturer,Radius,MeasurePointHeight,Internal) values('" << id
        << "','" << manufacturer << "',120.5,30.25," << internal << ");"
        << "insert into tab_ElectricParameters values('" << id << "',1,1," << dnL1 << ",0.5," << duL1 << ");"
        << "insert into tab_ElectricParameters values('" << id << "',1,2,1.0,2.0,3.0);";
    Exec(sql.str());
  }
  void AddAlias(const std::string& alias, const std::string& id) const {
    Exec("insert into tab_Aliases values('" + alias + "','" + id + "')");
  }

  const std::string& Path() const { return path_; }
  std::wstring WidePath() const { return std::filesystem::path(path_).wstring(); }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace AntennaTest
