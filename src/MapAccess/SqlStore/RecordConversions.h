#pragma once
// Between the SQL stores' records and the access records. RecordToObject copies what the store
// read and marks it Loaded; ObjectToRecord merges into the record exactly the fields the caller
// assigned and leaves every other field of the record as it was (an update reads the record
// first, so fields the caller did not set keep their stored values). Texts are never cut: the
// stores keep them whole.

#include "MapAccess/CoordSysObject.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ResourceObject.h"
#include "MapDatabase/Stores/MapDb.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

void RecordToObject(const MapsDb::MapsDbRecord& record, Object& object);
void ObjectToRecord(const Object& object, MapsDb::MapsDbRecord& record);

// The open map's identity; the Flag of ID and Name is set.
void CurrentMapToObject(const MapsDb::MapDb& map, MapObject& object);
void RecordToObject(const MapsDb::MapBrief& record, MapObject& object);

void RecordToObject(const MapsDb::MapsDbLayerRecord& record, LayerObject& object);
void ObjectToRecord(const LayerObject& object, MapsDb::MapsDbLayerRecord& record);

void RecordToObject(const MapsDb::MapsDbStyleRecord& record, MapStyleObject& object);
void ObjectToRecord(const MapStyleObject& object, MapsDb::MapsDbStyleRecord& record);

void RecordToObject(const MapsDb::MapsDbCoordSysRecord& record, CoordSysObject& object);
void ObjectToRecord(const CoordSysObject& object, MapsDb::MapsDbCoordSysRecord& record);

void RecordToObject(const MapsDb::MapsDbResourceRecord& record, ResourceObject& object);
void ObjectToRecord(const ResourceObject& object, MapsDb::MapsDbResourceRecord& record);

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
