#pragma once
// The survey results written into the current map: points with their coordinate rows (and a
// base row for a valid base position), polylines and parcels with their header, length and area,
// and the small layer and name queries of the survey. A vertex is its point, then its link: a
// point whose link fails stays stored as a lone point. A re-measure writes each measured and
// base row with a row update of its own, then the shape with its rows; what was written before a
// failed step stays. Ids come and go as platform GUIDs.

#include <bitset>
#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "Survey/SurveySetting.h"
#include "Utils/Receiver/GeodeticPosition.h"
#include "Utils/Text/Guid.h"

namespace SURVEY {

// The coordinate row of a measured point (kind and owner are the caller's).
void FillCoordObject(ISurveySetting* setting, const CoordPoint& point, MapsDb::MapsDbCoordRecord& record);
void FillShapeCode(ISurveySetting* setting, MapsDb::MapsDbShapeRecord& shape);
// Appends the base row (kind 3) when the base position is valid.
void AppendBaseCoordinate(MapsDb::MapsDbShapeRecord& shape, const Util::GeodeticPosition& base,
                          const SYSTEMTIME& pointTime);

// kind 0 stores nothing. A nil object id gets a new random id.
bool StoreNewPoint(ISurveySetting* setting, const GUID& objectId, const CoordPoint& point, int kind,
                   const Util::GeodeticPosition& base, const GUID& parentId);
bool UpdateRemeasuredPoint(ISurveySetting* setting, const CoordPoint& point, const GUID& objectId,
                           const Util::GeodeticPosition& base);
// The measured position written into the existing target point of a stake survey; its name,
// layer and code stay, no resources are attached.
bool UpdateStakeSurveyPoint(ISurveySetting* setting, const CoordPoint& point, const GUID& objectId,
                            const Util::GeodeticPosition& base);
// The empty polyline (type 5) vertices are linked to; nil when the add failed.
GUID CreatePolyShape(ISurveySetting* setting);
// The empty trajectory (type 15) vertices are added to; nil when the add failed.
GUID CreateTrajectoryShape(ISurveySetting* setting);
// One coordinate row added to an existing shape.
bool AddShapeVertex(ISurveySetting* setting, const GUID& shapeId, const CoordPoint& point, int kind);
// Name and layer from the setting; type 6 for survey type 2, 5 for 3, 15 for 4.
void UpdatePolyShapeHeader(ISurveySetting* setting, const GUID& shapeId, int surveyType);
// Nothing for NaN (or, for the length, a nil id).
void SetShapeLength(const GUID& shapeId, double length);
void SetShapeArea(const GUID& shapeId, double area);
void QueuePendingResource(const std::wstring& path, int type, int place);
void AttachPendingResources(const GUID& objectId);
void ClearPendingResources();
// False when the file is not pending (or there is no map).
bool RemovePendingResource(const std::wstring& path);

bool ReadShapeName(const GUID& shapeId, std::wstring& name);
int CountShapeCoordinates(const GUID& shapeId);
bool ReadCurrentLayerSet(std::vector<MapsDb::MapsDbLayerRecord>& layers);
// The id as the layer record holds it; nil when the set cannot be read or has no such layer.
MapsDb::Guid GetLayerIDByIndex(int index);
// The position of the layer whose stored id is this one, compared as stored; -1 when none is or
// the set cannot be read.
int FindLayerIndexByID(const MapsDb::Guid& id);
std::bitset<10> GetLayerStateBits();
GUID NewObjectGuid();

}  // namespace SURVEY
