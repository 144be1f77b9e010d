#pragma once
// Error sink that writes one date-stamped line per report (UTF-8) to a C stream, stderr by default.

#include "SqliteWrapper/IError.h"

#include <cstdio>

class StderrLog : public IError {
 public:
  explicit StderrLog(std::FILE* out = stderr) : out(out) {}

  void error(Database& database, Query& query, const std::wstring& text) override;
  void error(Database& database, const std::wstring& text) override;

 private:
  std::FILE* out;
};
