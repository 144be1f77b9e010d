#pragma once
// An error sink that keeps every report the database gives it, for the tests to read.

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"

#include <string>
#include <vector>

struct RecordingErrors : IError {
  void error(Database&, Query&, const std::wstring& text) override { reports.push_back(text); }
  void error(Database&, const std::wstring& text) override { reports.push_back(text); }
  std::vector<std::wstring> reports;
};
