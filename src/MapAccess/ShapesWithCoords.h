#pragma once
// The shapes of the current map that a filter lets through, each with its coordinate records, in
// one query: a caller that needs every position of a layer (the CoGo tasks, the surface engine)
// would otherwise read each shape with a query of its own after the list. The order and the
// filter are the shape read's (`ReadShapes`), with the stored order after the sort key; each
// shape's records come in time order, as a whole-shape read gives them.

#include <vector>

#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"

namespace MapAccess {

// The shapes as ReadShape_CurMap reads them with their coordinates (no members, no attributes).
// False when the criteria do not keep to the current map, name no shape type, or the current map
// could not be asked; only the SQL stores answer it (with the domain model selected it fails,
// and the caller reads shape by shape).
bool ReadShapesWithCoords(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria,
                          std::vector<_MapAnticorruptionLayer_::ShapeObject>& shapes);

// The same shapes and records with only what places them: each shape's identifier, name, time,
// type and layer, each record's identifier, time, shape, coordinate type, system, data type and
// three values; every other field is left unassigned. For callers that only need positions: the
// other columns were most of the read's time.
bool ReadShapePositions(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria,
                        std::vector<_MapAnticorruptionLayer_::ShapeObject>& shapes);

}  // namespace MapAccess
