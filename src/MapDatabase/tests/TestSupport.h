#pragma once
// Temporary map folders and direct looks into the files the stores write.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDbTest {

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }
  std::wstring Wide(const std::string& child = "") const;

 private:
  std::filesystem::path path_;
};

// A separate connection onto a database file, as another program would see it.
class FileLook {
 public:
  explicit FileLook(const std::filesystem::path& file);
  ~FileLook();
  void Exec(const std::string& sql);
  // First column of the first row as text ("" for none/NULL).
  std::string Text(const std::string& sql);
  long long Int(const std::string& sql);
  std::vector<std::string> Column(const std::string& sql);
  std::vector<unsigned char> Blob(const std::string& sql);
  // "ok" and no foreign key violations.
  bool Consistent();
  sqlite3* Db() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// X'..' literal of an identifier in its stored byte order.
std::string BlobLiteral(const MapsDb::Guid& id);

}  // namespace MapsDbTest
