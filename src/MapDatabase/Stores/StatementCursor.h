#pragma once
// A prepared statement that a caller keeps between a first-row call and the next-row calls.
// The kind tells which query the cursor serves; a cursor handed to a query of another kind is
// refused (13) and left alone.

#include <memory>

#include "MapDatabase/Stores/Statement.h"

namespace MapsDb {

namespace CursorKind {
constexpr int CoordSystems = 1;
constexpr int Maps = 2;
constexpr int Layers = 512;
constexpr int Resources = 515;
}  // namespace CursorKind

class StatementCursor {
 public:
  explicit StatementCursor(int kind) : kind_(kind) {}
  virtual ~StatementCursor() = default;

  int Kind() const { return kind_; }
  Statement& Query() { return statement_; }
  bool IsOpen() const { return statement_.IsOpen(); }

  // 0, or 1 when SQLite could not reset the statement.
  int Reset() { return statement_.Reset(); }
  // 0, or 1 when finalizing reported an error.
  int Close() { return statement_.Finalize(); }

  // The layers cursor remembers which filter it was opened with.
  int filter = 0;

 private:
  int kind_;
  Statement statement_;
};

using CursorHolder = std::unique_ptr<StatementCursor>;

// The first step of every first-row operation: 13 for a held cursor of another kind, otherwise
// the held cursor closed for reuse, or a new one.
int PrepareCursor(CursorHolder& holder, int kind, bool& madeHere);

}  // namespace MapsDb
