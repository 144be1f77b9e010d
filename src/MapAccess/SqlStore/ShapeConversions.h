#pragma once
// The composite conversions: shapes with their coordinates, members and attributes; coordinates;
// spectrum tests with their measurements and channels. Same rules as RecordConversions.h; the
// spectrum writers take their lists whatever the lists' states.

#include "MapAccess/CoordObject.h"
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

void RecordToObject(const MapsDb::MapsDbSpectrumMeasRecord& record, SpectrumMeas& object);
void ObjectToRecord(const SpectrumMeas& object, MapsDb::MapsDbSpectrumMeasRecord& record);
void RecordToObject(const MapsDb::MapsDbSpectrumTestRecord& record, SpectrumTestObject& object);
void ObjectToRecord(const SpectrumTestObject& object, MapsDb::MapsDbSpectrumTestRecord& record);

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
