#pragma once
// The composite conversions: shapes with their coordinates, members and attributes; coordinates;
// spectrum tests with their measurements and channels. Same rules as RecordConversions.h; the
// spectrum writers take their lists whatever the lists' states.

#include "MapAccess/CoordObject.h"
#include "MapAccess/DrawnPoints.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/SpectrumObjects.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapDatabase/Stores/MapsDbSpectrumRecords.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

void RecordToObject(const MapsDb::MapsDbCoordRecord& record, CoordObject& object);
// An assigned accuracy list of fewer than ten values throws std::out_of_range once the values it
// has are in the record.
void ObjectToRecord(const CoordObject& object, MapsDb::MapsDbCoordRecord& record);

void RecordToObject(const MapsDb::ObjectSetLink& link, PolyShapeComponentObject& object);
void ObjectToRecord(const PolyShapeComponentObject& object, MapsDb::ObjectSetLink& link);

void RecordToObject(const MapsDb::MapsDbShapeRecord& record, ShapeObject& object);
// Always 0; a short accuracy list of an assigned coordinate throws (see the coordinate writer).
int ObjectToRecord(const ShapeObject& object, MapsDb::MapsDbShapeRecord& record);
// What a map draws of a shape record, in place: identifier, name,
// type, layer, length, area, sign, resource flags and each coordinate's identifier, shape, type,
// system and position are loaded; the other fields stay Empty (never read, so never written).
void DrawnRecordToObject(const MapsDb::MapsDbShapeRecord& record, ShapeObject& object);
// The point of such a record as a drawn record at the end of the batch (its name copied into the
// batch's text block): the coordinate the map places it by, as `AddDrawnPoint` of a shape object
// chooses it from the same record's coordinates.
void AddDrawnPoint(const MapsDb::MapsDbShapeRecord& record, DrawnPointBatch& batch);

void RecordToObject(const MapsDb::MapsDbSpectrumMeasRecord& record, SpectrumMeas& object);
void ObjectToRecord(const SpectrumMeas& object, MapsDb::MapsDbSpectrumMeasRecord& record);
void RecordToObject(const MapsDb::MapsDbSpectrumTestRecord& record, SpectrumTestObject& object);
void ObjectToRecord(const SpectrumTestObject& object, MapsDb::MapsDbSpectrumTestRecord& record);

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
