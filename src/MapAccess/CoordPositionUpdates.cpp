/*
 * Wraps the whole list of positions in one map command and runs it against the store of the
 * current map. The command reports through the caller's outcome variable, which tells three cases
 * apart where the result of Execute has only two. It moves that variable forward as it passes each
 * stage, so an early return leaves the right answer behind.
 */
#include "MapAccess/CoordPositionUpdates.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/Statement.h"

namespace {

using _MapAnticorruptionLayer_::SqlStore::GetStoreWithCurrentMap;
using _MapAnticorruptionLayer_::SqlStore::StoreKey;
using MapAccess::CoordPosition;
using MapAccess::PositionWrite;

class UpdateCoordPositionsCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  UpdateCoordPositionsCommand(const std::vector<CoordPosition>& positions, PositionWrite* outcome)
      : positions_(positions), outcome_(outcome) {}

  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

  bool Execute() override {
    *outcome_ = PositionWrite::Unavailable;
    auto store = GetStoreWithCurrentMap(context_);
    if (!store) return false;
    *outcome_ = PositionWrite::Refused;
    // The outcome is already Refused here, so each later failure needs only to return false.
    MapsDb::MapDb& map = store->CurrentMap();
    MapsDb::Statement s;
    if (map.Connection() == nullptr ||
        s.Prepare(map.Statements(), "UPDATE Coords SET R1=?,R2=?,R3=? WHERE ID=?", map.LastSqliteSlot()) !=
            MapsDb::Result::Ok)
      return false;
    // An empty list skips the loop and ends as Written, provided the statement could be prepared.
    for (const CoordPosition& p : positions_) {
      // The store keeps no position that is not a number (a record write refuses it too).
      if (!std::isfinite(p.r1) || !std::isfinite(p.r2) || !std::isfinite(p.r3)) return false;
      // The statement is shared by all records, so it is reset before new values are bound.
      // Parameters 1 to 3 are R1 to R3 and 4 is the ID, in the order of the SQL text.
      if (s.Reset() != MapsDb::Result::Ok || !s.BindDouble(1, p.r1) || !s.BindDouble(2, p.r2) ||
          !s.BindDouble(3, p.r3) || !s.BindGuid(4, StoreKey(p.coordinate)) || s.Step() != SQLITE_DONE ||
          // An unknown record changes no row: told apart from a write by the count.
          sqlite3_changes(map.Connection()) != 1)
        return false;
      // Added only after the row has changed, so a refused record gets no event.
      static_cast<_MapAnticorruptionLayer_::DatabaseEvent*>(AddEvent(_MapAnticorruptionLayer_::ObjectChanged))
          ->SetObjectType(_DB_Specs_::e_Coordinate)
          .SetParent(_DB_Specs_::e_GeometryObject, p.shape)
          .AddObjectID(p.coordinate);
    }
    *outcome_ = PositionWrite::Written;
    return true;
  }

 private:
  // Borrowed, like the outcome pointer: both must outlive the run of the command.
  const std::vector<CoordPosition>& positions_;
  PositionWrite* outcome_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

}  // namespace

namespace MapAccess {

PositionWrite UpdateCoordPositions(const std::vector<CoordPosition>& positions) {
  // This value stands if the command never gets as far as Execute.
  PositionWrite outcome = PositionWrite::Unavailable;
  ExecuteMapCommand(boost::make_shared<UpdateCoordPositionsCommand>(positions, &outcome));
  return outcome;
}

}  // namespace MapAccess
