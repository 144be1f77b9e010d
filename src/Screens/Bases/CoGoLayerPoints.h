#pragma once
// The points of one layer of the current map as the CoGo tasks take them: in list order
// (alphabetical or by creation), each position from the point's surveyed record (the first one
// when no later record is a surveyed one), given in the layer's own system. Shared by the task
// screens and by `yq-tool cogo`, so that both work on the same points.

#include <cstddef>
#include <functional>

#include "Coordinates/CoordPoint.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/Guid.h"

namespace CoGoScreens {

// The shape (with the SQL stores only its identifier, name, time, type and layer, and of each
// record its identifier, time, types, system and values are read), the index of the record the
// position was read from, and the position: keys of the
// layer's system (its braced id) with the values in it, or, when the record cannot be converted
// into it, the keys of the record's own system with the record's values.
using LayerPointVisitor =
    std::function<void(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record, const CoordPoint& point)>;

// Every point of layer 0..9 to the visitor; false when the layer's list cannot be read (an index
// outside 0..9 selects no layer: nothing is visited). One query with the SQL stores; the domain
// model reads shape by shape.
bool VisitLayerPoints(int layerIndex, bool alphabetical, const GUID& layerSystem, const LayerPointVisitor& visit);

// The position of one shape as above, and the index of the record it was read from; false for a
// shape without coordinates.
bool ShapePoint(const _MapAnticorruptionLayer_::ShapeObject& shape, const GUID& layerSystem, CoordPoint& point,
                std::size_t& record);

// The braced text of a map system id, as point keys hold it.
std::wstring SystemKeyText(const GUID& system);

}  // namespace CoGoScreens
