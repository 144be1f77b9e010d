/*
 * Holds one constant table of the events that commands record, with separate rows for the SQL
 * stores and the domain model, and a lookup by command name and side. The two sides are listed
 * apart because they differ for the same command: AddShapeCommand_CurMap records its event only on
 * success on the SQL side, but always on the domain side. Nothing here records an event; the rows
 * only describe when one is due and where its identifiers come from.
 */
#include "MapAccess/DatabaseEventTable.h"

#include "MapAccess/IDatabaseEvent.h"

namespace _MapAnticorruptionLayer_ {

namespace {

using S = EventSource;
using T = EventTiming;
constexpr CommandSide kSql = CommandSide::SqlStore;
constexpr CommandSide kDomain = CommandSide::Domain;
// Stands in the object type column for a type known only from the shape record. It is negative
// because 0 already means that no type is given, so a reader of the rows must handle both values
// before comparing types.
constexpr int kShape = kShapesOwnType;

}  // namespace

const std::vector<DatabaseEventRow>& DatabaseEventTable() {
  // Built on the first call and shared by later ones, so references to it stay valid. The columns
  // are filled by position: event, object and parent type are all int, and the last two columns
  // are both EventSource with the parent's first, so swapped values would still compile. For
  // example, the domain row of UpdateMapStyleCommand_CurMap names object type 2 with the
  // identifier of the layer that uses the style, while the SQL row names type 12 with the style
  // itself.
  static const std::vector<DatabaseEventRow> rows = {
      // --- SQL stores ------------------------------------------------------------------------------
      {"AddMapCommand", kSql, T::Always, ObjectAdded, 21, 0, S::None, S::None},
      {"AddMapStyleCommand_CurMap", kSql, T::OnSuccess, ObjectAdded, 12, 21, S::CurrentMap, S::None},
      {"AddShapeCommand_CurMap", kSql, T::OnSuccess, ObjectAdded, kShape, 0, S::None, S::TheObject},
      {"AddCoordCommand_CurMap", kSql, T::OnSuccess, ObjectAdded, 4, 15, S::CoordinateShape, S::FromStore},
      {"AddCoordSysCommand_CurMap", kSql, T::OnSuccess, ObjectAdded, 3, 21, S::CurrentMap, S::FromStore},
      {"AddResourceCommand_CurMap", kSql, T::OnSuccess, ObjectAdded, 7, 18, S::ResourceOwner, S::FromStore},
      {"LinkPointToTheEndOfPolyShapeCommand_CurMap", kSql, T::OnSuccess, PointLinked, 0, 0, S::PolyShape,
       S::TheObject},
      {"UpdateShapeCommand", kSql, T::OnSuccess, ObjectChanged, kShape, 0, S::EachParent, S::TheObject},
      {"UpdateShapeExCommand_CurMap", kSql, T::OnSuccess, ObjectChanged, kShape, 21, S::None, S::TheObject},
      {"UpdateLayerCommand_CurMap", kSql, T::OnSuccess, ObjectChanged, 2, 21, S::CurrentMap, S::TheObject},
      {"UpdateMapStyleCommand_CurMap", kSql, T::OnSuccess, ObjectChanged, 12, 21, S::CurrentMap, S::TheObject},
      {"UpdateCoordCommand_CurMap", kSql, T::OnSuccess, ObjectChanged, 4, 18, S::CoordinateShape, S::TheObject},
      {"RenameMapCommand", kSql, T::Always, ObjectChanged, 21, 0, S::None, S::None},
      {"ChooseCurMapByPointCommand", kSql, T::WhenMapChanges, ObjectChanged, 0, 0, S::None, S::None},
      {"ChooseCurMapByNameCommand", kSql, T::WhenMapChanges, ObjectChanged, 0, 0, S::None, S::None},
      {"SetMapCoordSysCommand_CurMap", kSql, T::OnSuccess, ObjectChanged, 3, 21, S::CurrentMap, S::None},
      {"AttachPendingResourcesCommand", kSql, T::Always, ObjectChanged, 18, 21, S::CurrentMap, S::TheObject},
      {"DeleteResourceCommand_CurMap", kSql, T::WhenIdNotNil, ObjectDeleted, 7, 0, S::None, S::TheObject},
      {"DeleteMapCommand", kSql, T::Always, ObjectDeleted, 21, 0, S::None, S::None},
      {"DeleteContentsOfLayersCommand_CurMap", kSql, T::Always, ObjectDeleted, 0, 0, S::None, S::None},
      {"DeleteCoordSysCommand", kSql, T::OnSuccess, ObjectDeleted, 3, 0, S::None, S::None},
      {"DeleteShapeCommand", kSql, T::WhenShapeRead, ObjectDeleted, kShape, 0, S::EachParent, S::TheObject},
      // --- domain model ----------------------------------------------------------------------------
      {"AddMapCommand", kDomain, T::Always, ObjectAdded, 21, 0, S::None, S::None},
      {"AddMapStyleCommand_CurMap", kDomain, T::OnSuccess, ObjectAdded, 12, 21, S::CurrentMap, S::None},
      {"AddShapeCommand_CurMap", kDomain, T::Always, ObjectAdded, kShape, 0, S::None, S::TheObject},
      {"AddCoordCommand_CurMap", kDomain, T::OnSuccess, ObjectAdded, 4, 15, S::CoordinateShape, S::TheObject},
      {"AddCoordSysCommand_CurMap", kDomain, T::OnSuccess, ObjectAdded, 3, 21, S::CurrentMap, S::TheObject},
      {"LinkPointToTheEndOfPolyShapeCommand_CurMap", kDomain, T::Always, PointLinked, 0, 0, S::PolyShape,
       S::TheObject},
      {"UpdateShapeCommand", kDomain, T::Always, ObjectChanged, 0, 0, S::None, S::TheObject},
      {"UpdateLayerCommand_CurMap", kDomain, T::OnSuccess, ObjectChanged, 2, 21, S::CurrentMap, S::TheObject},
      {"UpdateMapStyleCommand_CurMap", kDomain, T::OnSuccess, ObjectChanged, 2, 21, S::CurrentMap, S::LayerOfStyle},
      {"UpdateCoordCommand_CurMap", kDomain, T::OnSuccess, ObjectChanged, 4, 18, S::CoordinateShape, S::TheObject},
      {"RenameMapCommand", kDomain, T::Always, ObjectChanged, 21, 0, S::None, S::None},
      {"ChooseCurMapByNameCommand", kDomain, T::WhenMapChanges, ObjectChanged, 0, 0, S::None, S::None},
      {"ChooseCurMapByPointCommand", kDomain, T::WhenMapChanges, ObjectChanged, 0, 0, S::None, S::None},
      {"SetMapCoordSysCommand_CurMap", kDomain, T::WhenCurrentMapExists, ObjectChanged, 3, 21, S::CurrentMap,
       S::None},
      {"DeleteMapCommand", kDomain, T::Always, ObjectDeleted, 21, 0, S::None, S::None},
      {"DeleteContentsOfLayersCommand_CurMap", kDomain, T::Always, ObjectDeleted, 0, 0, S::None, S::None},
      {"DeleteCoordSysCommand", kDomain, T::OnSuccess, ObjectDeleted, 3, 0, S::None, S::None},
      {"DeleteShapeCommand", kDomain, T::Always, ObjectDeleted, 0, 0, S::None, S::TheObject},
  };
  return rows;
}

// Scans the whole table and returns copies in table order. A command without a row on the given
// side yields an empty list, not an error: AddResourceCommand_CurMap has an SQL row but no domain
// row. The name must match exactly, including case and any _CurMap ending.
std::vector<DatabaseEventRow> EventRowsOf(const std::string& command, CommandSide side) {
  std::vector<DatabaseEventRow> found;
  for (const DatabaseEventRow& row : DatabaseEventTable()) {
    // The std::string operand makes this a comparison of characters; two plain char pointers would
    // compare addresses.
    if (row.side == side && command == row.command) found.push_back(row);
  }
  return found;
}

}  // namespace _MapAnticorruptionLayer_
