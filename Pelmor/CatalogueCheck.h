#pragma once

#include <string>

#include "RequestFile.h"

namespace PelmorTool {

enum class CatalogueStatus {
  Usable,
  Unreadable,     // missing, not a file, cannot be opened, or not an SQLite database
  MissingTables,  // a database, but without the tables the list is built from
};

struct CatalogueCheck {
  CatalogueStatus status = CatalogueStatus::Usable;
  std::string message;  // one line naming what was wrong, for a caller's own use; empty when usable
};

// Looks at the catalogue the request names before any list is built, so that a catalogue that
// cannot answer is told apart from a catalogue that knows no route between the two systems (the
// library answers both with "No transformation", and creates a missing catalogue empty). The
// catalogue is opened read-only and never created. Which systems it knows is the library's to
// answer.
CatalogueCheck checkCatalogue(const Request& request);

}  // namespace PelmorTool
