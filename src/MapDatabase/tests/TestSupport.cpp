/*
 * Gives tests a private folder on disk and a second SQLite connection for checking what the stores
 * wrote. FileLook's Int and Consistent build on Text and Column, so they share their treatment of
 * NULL and of empty results. SQL errors are reported as non-fatal test failures, and the readers
 * then return empty values.
 */
#include "TestSupport.h"

#include <unistd.h>
#include <atomic>
#include <cstdio>

#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info != nullptr ? std::string(info->test_suite_name()) + "_" + info->name() : "mapdb";
  // Parameterized tests have slashes in their names, which would create nested folders:
  // "EveryOlderVersion/MapUpgrade" becomes "EveryOlderVersion_MapUpgrade".
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  path_ = fs::temp_directory_path() /
          ("mapdb_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + name);
  // Process numbers are reused, so a folder left by an earlier run could have the same name.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code form does not throw on a file system error, which in a destructor would end the
  // process.
  fs::remove_all(path_, ec);
}

std::wstring TempFolder::Wide(const std::string& child) const {
  return Util::Utf8ToWide((child.empty() ? path_ : path_ / child).string());
}

FileLook::FileLook(const fs::path& file) {
  // Without SQLITE_OPEN_CREATE a wrong path fails here instead of producing a new empty database.
  EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr)) << file;
}

FileLook::~FileLook() { sqlite3_close(db_); }

void FileLook::Exec(const std::string& sql) {
  char* error = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error))
      << (error ? error : "") << "\n"
      << sql;
  sqlite3_free(error);
}

std::vector<std::string> FileLook::Column(const std::string& sql) {
  std::vector<std::string> out;
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr)) << sqlite3_errmsg(db_) << "\n"
                                                                              << sql;
  while (s != nullptr && sqlite3_step(s) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(s, 0);
    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(s);
  return out;
}

std::string FileLook::Text(const std::string& sql) {
  const auto rows = Column(sql);
  return rows.empty() ? std::string() : rows.front();
}

long long FileLook::Int(const std::string& sql) {
  const std::string text = Text(sql);
  // No row, NULL and empty text all give 0, so an expected 0 does not prove that a row exists.
  // Text that is no number makes stoll throw.
  return text.empty() ? 0 : std::stoll(text);
}

std::vector<unsigned char> FileLook::Blob(const std::string& sql) {
  std::vector<unsigned char> out;
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr)) << sqlite3_errmsg(db_);
  if (s != nullptr && sqlite3_step(s) == SQLITE_ROW) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
    // The bytes belong to the statement and must be copied before it is finalized.
    out.assign(bytes, bytes + sqlite3_column_bytes(s, 0));
  }
  sqlite3_finalize(s);
  return out;
}

bool FileLook::Consistent() {
  return Text("PRAGMA integrity_check") == "ok" && Column("PRAGMA foreign_key_check").empty();
}

std::string BlobLiteral(const MapsDb::Guid& id) {
  std::string out = "X'";
  char hex[3];
  for (unsigned char b : id.ToBlob()) {
    // Two digits per byte, zero padded: 0x0A gives "0A". A dropped zero would change the literal's
    // length.
    std::snprintf(hex, sizeof hex, "%02X", b);
    out += hex;
  }
  return out + "'";
}

}  // namespace MapsDbTest
