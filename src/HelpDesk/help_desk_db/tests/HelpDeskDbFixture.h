#pragma once
// A temporary data folder, the built template, and raw sqlite3 access to check what the code
// wrote independently of the wrapper.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace HelpDeskDbTest {

class DataFolder {
 public:
  DataFolder() {
    std::random_device random;
    root = std::filesystem::temp_directory_path() / ("yq-helpdesk-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(root);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::wstring Wide() const { return root.wstring(); }
  std::filesystem::path DbFile() const { return root / "HelpDesk" / "HelpDesk.db3"; }

  std::filesystem::path root;
};

// Runs SQL on the file with the sqlite3 library directly; returns the first column of every row
// joined by "|" (NULL as "<null>").
inline std::string Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = sql.c_str();
    while (tail != nullptr && *tail != '\0' && sqlite3_prepare_v2(db, tail, -1, &statement, &tail) == SQLITE_OK &&
           statement != nullptr) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        if (!out.empty()) out += "|";
        const unsigned char* text = sqlite3_column_text(statement, 0);
        out += text == nullptr ? "<null>" : reinterpret_cast<const char*>(text);
      }
      sqlite3_finalize(statement);
      statement = nullptr;
    }
  }
  sqlite3_close(db);
  return out;
}

}  // namespace HelpDeskDbTest
