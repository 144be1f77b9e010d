#pragma once
// Which command records which database event, per implementation: the table the subscribers rely
// on, kept as data so that every command is checked against the same rows.

#include <string>
#include <vector>

namespace _MapAnticorruptionLayer_ {

enum class CommandSide { SqlStore, Domain };

// When the event is recorded.
enum class EventTiming {
  OnSuccess,            // only after the store call succeeded
  Always,               // whatever the store call answered
  WhenMapChanges,       // only when another map becomes current
  WhenIdNotNil,         // before the store call, for a non-nil identifier
  WhenShapeRead,        // once the shape was read, before the delete
  WhenCurrentMapExists  // when a map is current, after the call whatever it answered
};

// Where a parent identifier or the object identifiers come from.
enum class EventSource {
  None,
  CurrentMap,
  OwningMap,        // the map that holds the shape (not necessarily the current one)
  CoordinateShape,  // the shape that owns the coordinate
  ResourceOwner,    // the object the resource belongs to
  PolyShape,        // the poly-shape the point was appended to
  EachParent,       // one event per poly-shape that contains the shape (else one naming the map)
  TheObject,        // the command's own object (shape, layer, style, point)
  FromStore,        // the new row's identifier as the store answered it
  LayerOfStyle      // the layer that uses the style
};

constexpr int kShapesOwnType = -1;  // the shape record's own OType

struct DatabaseEventRow {
  const char* command;
  CommandSide side;
  EventTiming timing;
  int eventType;
  int objectType;  // 0 = not given
  int parentType;  // 0 = not given
  EventSource parentId;
  EventSource objectIds;
};

const std::vector<DatabaseEventRow>& DatabaseEventTable();

// The rows of one command of one side (several for a command that records more than one event).
std::vector<DatabaseEventRow> EventRowsOf(const std::string& command, CommandSide side);

}  // namespace _MapAnticorruptionLayer_
