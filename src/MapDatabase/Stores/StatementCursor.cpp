/*
 * Readies a caller's cursor for a first-row query; the kind is checked before closing, so a
 * refused cursor keeps its state.
 */
#include "MapDatabase/Stores/StatementCursor.h"

#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

int PrepareCursor(CursorHolder& holder, int kind, bool& madeHere) {
  madeHere = false;
  if (holder) {
    if (holder->Kind() != kind) return Result::BadArgument;
    holder->Close();
    return Result::Ok;
  }
  holder = std::make_unique<StatementCursor>(kind);
  madeHere = true;
  return Result::Ok;
}

}  // namespace MapsDb
