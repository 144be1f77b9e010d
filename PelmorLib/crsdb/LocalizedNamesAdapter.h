#pragma once

#include <string>
#include <string_view>

#include "crsdb/Statement.h"

namespace SpacialReferencing::CrsAdapters {

// Display names of catalogue objects.
class LocalizedNamesAdapter {
 public:
  virtual ~LocalizedNamesAdapter() = default;

  // Does nothing without a connection.
  void prepare(sqlite3* connection);
  bool hasStatement() const { return statement_.valid(); }
  void finalize() { statement_.finalize(); }

  // The name in the language, else in "en-US", else the object ID itself; empty without a
  // statement. A row whose name is NULL gives the empty name (no fallback). Every path leaves the
  // statement reset.
  std::string getName(std::string_view objectId, std::string_view languageId);

 private:
  bool lookup(std::string_view objectId, std::string_view languageId, std::string& name);

  Statement statement_;
};

}  // namespace SpacialReferencing::CrsAdapters
