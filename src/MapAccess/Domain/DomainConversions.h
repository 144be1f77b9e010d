#pragma once
// Conversions between the access records that cross the command interface and the domain objects
// that the map manager and the repositories store. Towards the domain only Assigned fields are
// applied; from the domain every field is delivered Loaded (a NULL column leaves the record field
// as it was). Texts are UTF-8 in the domain, wide in the records.
//
// Resource counters are never written from the three Has... flags: a record read, changed and
// written back keeps the real counts, which only the resource operations maintain.

#include <boost/make_shared.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapObject.h"
#include "MapAccess/MapStyleObject.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/GeneralRows.h"
#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/Shape.h"
#include "MapDatabase/Repositories/ShapeSearch.h"

namespace _MapAnticorruptionLayer_ {

using uuid = boost::uuids::uuid;

namespace MapDomainModel {

namespace MS = ::MapDomainModel::MapStructure;

// The domain object is the caller's, shared: a record is applied to it, or read from it.
void CopyToDomain(const MapObject& record, const boost::shared_ptr<MS::Map>& map);
void CopyToDomain(const MapObject& record, const boost::shared_ptr<MS::GeneralMap>& map);
void CopyFromDomain(const boost::shared_ptr<MS::Map>& map, MapObject& record);
void CopyFromDomain(const boost::shared_ptr<MS::GeneralMap>& map, MapObject& record);

void CopyToDomain(const LayerObject& record, const boost::shared_ptr<MS::Layer>& layer);
void CopyFromDomain(const boost::shared_ptr<MS::Layer>& layer, LayerObject& record);
// The style part of a layer only; the record's ID is the layer's StyleID.
void CopyToDomain(const MapStyleObject& record, const boost::shared_ptr<MS::Layer>& layer);
void CopyFromDomain(const boost::shared_ptr<MS::Layer>& layer, MapStyleObject& record);

void CopyToDomain(const CoordSysObject& record, const boost::shared_ptr<MS::CoordinateSystem>& system);
void CopyFromDomain(const boost::shared_ptr<MS::CoordinateSystem>& system, CoordSysObject& record);
void CopyFromDomain(const boost::shared_ptr<MS::GeneralCoordinateSystem>& system, CoordSysObject& record);

void CopyFromDomain(const boost::shared_ptr<MS::Resource>& resource, ResourceObject& record);

// An assigned C of fewer than ten terms throws std::out_of_range at the first term missing; every
// other field and the terms before it are set by then.
void CopyToDomain(const CoordObject& record, const boost::shared_ptr<MS::Coordinate>& coordinate);
void CopyFromDomain(const boost::shared_ptr<MS::Coordinate>& coordinate, CoordObject& record);

// Throws as the coordinate conversion does for one of the shape's coordinates.
void CopyToDomain(const ShapeObject& record, MS::Shape& shape);
void CopyFromDomain(const MS::Shape& shape, ShapeObject& record);

// The caller's search filter in the repository's form (texts in UTF-8).
::MapDomainModel::ShapesFilterCriteria ToDomainCriteria(const ShapesFilterCriteria& criteria);

// Gives the holder a new record filled from the domain object; false, and the holder as it was,
// without one. The read commands empty their holder before they ask.
template <class Record, class Domain>
bool Deliver(const boost::shared_ptr<Domain>& domain, boost::shared_ptr<Record>* holder) {
  if (!domain) return false;
  auto record = boost::make_shared<Record>();
  CopyFromDomain(domain, *record);
  *holder = record;
  return true;
}

// The Current column of a general map row.
void SetCurrentFlag(MS::GeneralMap& map, bool current);

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
