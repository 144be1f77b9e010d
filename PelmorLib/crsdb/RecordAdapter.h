#pragma once

#include <string>

#include "crsdb/Statement.h"

namespace SpacialReferencing::CrsAdapters {

// The common shape of the adapters: one compiled statement over the catalogue, walked row by row
// into a record. A family's base class selects all rows; its keyed subclasses replace the text
// and bind their keys. Without a statement (not prepared, or the text did not compile) every
// operation gives false and fetch leaves the record as it was.
template <typename Record>
class RecordAdapter {
 public:
  virtual ~RecordAdapter() = default;

  virtual bool prepare(sqlite3* connection) { return statement_.prepare(connection, sql()); }
  virtual bool reset() { return statement_.reset(); }

  // Steps once; on a row fills every field of the record and returns true.
  bool fetch(Record& record) {
    if (!statement_.step()) return false;
    readRow(statement_, record);
    return true;
  }

  bool hasStatement() const { return statement_.valid(); }
  void finalize() { statement_.finalize(); }

 protected:
  virtual std::string sql() const = 0;
  bool bindKeys(std::initializer_list<std::string_view> keys) { return statement_.bindTexts(keys); }

 private:
  Statement statement_;
};

}  // namespace SpacialReferencing::CrsAdapters
