/*
 * Translates field by field between database records and access objects for maps, layers, styles,
 * coordinate systems and resources. The layer, style, coordinate system and resource overloads
 * first pass their common part to the MapsDbRecord and Object pair, then handle their own fields.
 * Identifiers go through StoreKey into a record and through FromStore out of it, so those two must
 * stay inverse. Maps are converted in the reading direction only. No state is kept between calls:
 * the source is const and the result lands in the second argument.
 */
#include "MapAccess/SqlStore/RecordConversions.h"

#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

// For plain record members whose type accepts the field's value directly; members behind a setter
// test IsAssigned at the place of use instead.
template <class T, class V>
void WriteIfAssigned(const DBRecord<T>& field, V& target) {
  if (field.IsAssigned()) target = field.Value;
}

// Identifiers need their own helper because the value has to pass through StoreKey and cannot
// simply be assigned.
void WriteIdIfAssigned(const ObjectID& field, MapsDb::Guid& target) {
  if (field.IsAssigned()) target = StoreKey(field.Value);
}

}  // namespace

void RecordToObject(const MapsDb::MapsDbRecord& record, Object& object) {
  // A record without identifier leaves the object's own identifier alone.
  if (!record.ID().IsNil()) object.ID.Load(FromStore(record.ID()));
  object.Name.Load(record.Name());
  object.CTime.Load(record.CTime());
  object.OType.Load(static_cast<_DB_Specs_::EMapObjectType>(record.Type()));
}

// Also serves as the common step of the derived overloads, so a field added here reaches layers,
// styles, coordinate systems, resources and the shape conversions as well.
void ObjectToRecord(const Object& object, MapsDb::MapsDbRecord& record) {
  if (object.ID.IsAssigned()) record.SetID(StoreKey(object.ID.Value));
  if (object.Name.IsAssigned()) record.SetName(object.Name.Value);
  if (object.CTime.IsAssigned()) record.SetCTime(object.CTime.Value);
  if (object.OType.IsAssigned()) record.SetType(object.OType.Value);
}

void CurrentMapToObject(const MapsDb::MapDb& map, MapObject& object) {
  object.ID.Load(FromStore(map.MapId()));
  object.ID.Flag = true;
  object.Name.Load(map.Name());
  object.Name.Flag = true;
  object.BriefName.Load(map.BriefName());
}

void RecordToObject(const MapsDb::MapBrief& record, MapObject& object) {
  object.ID.Load(FromStore(record.id));
  object.Name.Load(record.name);
  object.BriefName.Load(record.briefName);
}

void RecordToObject(const MapsDb::MapsDbLayerRecord& record, LayerObject& object) {
  // The cast selects the base overload; without it the call would match this same function and
  // recurse without end.
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(record), object);
  object.CoordSysID.Load(FromStore(record.coordSysId));
  object.LayerNum.Load(record.layerNum);
  object.LayerType.Load(record.LayerType());
  object.StyleID.Load(FromStore(record.StyleID()));
  // Only bit 0 decides visibility: a state of 5 loads as true, a state of 4 as false. The
  // remaining bits are not passed on to the object.
  object.State.Load((record.state & 1) != 0);
}

void ObjectToRecord(const LayerObject& object, MapsDb::MapsDbLayerRecord& record) {
  ObjectToRecord(static_cast<const Object&>(object), record);
  WriteIdIfAssigned(object.CoordSysID, record.coordSysId);
  WriteIfAssigned(object.LayerNum, record.layerNum);
  // The layer's type and its map are the map's own: a layer update never moves a layer out of the
  // ordinary layers (type 1) that the layer list reads, nor into another map.
  if (object.StyleID.IsAssigned()) {
    const MapsDb::Guid style = StoreKey(object.StyleID.Value);
    record.SetStyleID(&style);
  }
  // Visible keeps the other state bits; hidden clears the whole state, as the layer switch does.
  if (object.State.IsAssigned()) record.SetVisible(object.State.Value);
}

void RecordToObject(const MapsDb::MapsDbStyleRecord& record, MapStyleObject& object) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(record), object);
  // The mask drops the top byte and keeps the lower 24 bits, so 0xFF102030 loads as 0x102030.
  object.Color.Load(record.color.value & 0x00FFFFFFu);
  object.Font.Load(record.Font());
  object.Line.Load(record.GetLinePattern());
  object.LineWidth.Load(record.GetLineWidth());
  // The two lowest bits become separate booleans: flags of 2 load as false here and true for
  // FlagsBit1.
  object.FlagsBit0.Load((record.flags & 1) != 0);
  object.FlagsBit1.Load((record.flags & 2) != 0);
}

void ObjectToRecord(const MapStyleObject& object, MapsDb::MapsDbStyleRecord& record) {
  ObjectToRecord(static_cast<const Object&>(object), record);
  if (object.Color.IsAssigned()) record.color.value = object.Color.Value;
  if (object.Font.IsAssigned()) record.SetFont(object.Font.Value);
  // Text and width share one column, so either one rewrites both from the object.
  if (object.Line.IsAssigned() || object.LineWidth.IsAssigned()) {
    record.SetLine(object.Line.Value, object.LineWidth.Value);
  }
  // Each assignment changes its own bit and keeps the others. With flags of 6, assigning true here
  // gives 7, and assigning false to FlagsBit1 then gives 5; bit 2 survives both.
  if (object.FlagsBit0.IsAssigned()) record.flags = object.FlagsBit0.Value ? (record.flags | 1) : (record.flags & ~1);
  if (object.FlagsBit1.IsAssigned()) record.flags = object.FlagsBit1.Value ? (record.flags | 2) : (record.flags & ~2);
}

void RecordToObject(const MapsDb::MapsDbCoordSysRecord& record, CoordSysObject& object) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(record), object);
  object.Sys.Load(record.Sys());
  object.Zone.Load(record.Zone());
  object.VSys.Load(record.VSys());
  object.VZone.Load(record.VZone());
  object.CoordSysType.Load(static_cast<_DB_Specs_::ECoordSysType>(record.CoordSysType()));
  object.Transform.Load(record.Transform());
}

void ObjectToRecord(const CoordSysObject& object, MapsDb::MapsDbCoordSysRecord& record) {
  ObjectToRecord(static_cast<const Object&>(object), record);
  // The key's first part may not be empty: an empty text keeps the stored one.
  if (object.Sys.IsAssigned() && !object.Sys.Value.empty()) record.SetSys(object.Sys.Value);
  // Unlike Sys, the fields from here on are written even when the assigned text is empty, so a
  // caller can clear them.
  if (object.Zone.IsAssigned()) record.SetZone(object.Zone.Value);
  if (object.VSys.IsAssigned()) record.SetVSys(object.VSys.Value);
  if (object.VZone.IsAssigned()) record.SetVZone(object.VZone.Value);
  if (object.CoordSysType.IsAssigned()) record.SetCoordSysType(static_cast<unsigned>(object.CoordSysType.Value));
  if (object.Transform.IsAssigned()) record.SetTransform(object.Transform.Value);
}

void RecordToObject(const MapsDb::MapsDbResourceRecord& record, ResourceObject& object) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(record), object);
  object.Path.Load(record.path);
  // Loaded without a nil test, unlike the record's own identifier in the base overload: a nil
  // ObjID replaces whatever the object held.
  object.ObjID.Load(FromStore(record.objId));
  object.StorePlace.Load(static_cast<_DB_Specs_::EResourceStorePlace>(record.StorePlace()));
}

void ObjectToRecord(const ResourceObject& object, MapsDb::MapsDbResourceRecord& record) {
  ObjectToRecord(static_cast<const Object&>(object), record);
  WriteIfAssigned(object.Path, record.path);
  WriteIdIfAssigned(object.ObjID, record.objId);
  if (object.StorePlace.IsAssigned()) record.SetStorePlace(object.StorePlace.Value);
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
