#pragma once
// The arrange-points screen's model and the steps its buttons take over the survey layer's
// points: their mean position, or a polyline or polygon whose members are the points in order.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/DbSpecs.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "Settings/Objects/TModelProperty.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class AddPointModel;

class CKP4MapCurveFitModel : public BaseScreenModel {
 public:
  // The name the new polyline or polygon receives; kept between openings.
  Settings::TModelProperty<std::wstring> Name;
};

struct MeanPosition {
  double first = 0;
  double second = 0;
  double third = 0;
  // How many points went into the mean, and the system it is in.
  int count = 0;
  GUID system{};
};

// The points of the survey layer with their coordinates, in `order` (0 as stored, 1 by name,
// 2 by creation). False when the map cannot be read.
bool ReadSurveyLayerPoints(int order, std::vector<_MapAnticorruptionLayer_::ShapeObject>& points);

// The running mean of the points' surveyed records (else their target, else the first), each
// expressed in `system` first: a mean over records of different systems would mean nothing.
// Points without a record, or whose record cannot be converted, are left out. Without a `system`
// (a layer whose system cannot be read) the first point's system is the one.
MeanPosition AveragePositions(const std::vector<_MapAnticorruptionLayer_::ShapeObject>& points, const GUID& system);

// A new shape of `type` (polyline or polygon) on `layer` whose members are the points,
// numbered from 0 in list order.
boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> BuildConnectedShape(
    _DB_Specs_::EMapObjectType type, const std::vector<_MapAnticorruptionLayer_::ShapeObject>& points,
    const std::wstring& name, const GUID& layer);

// The next free point name of the current map into the add-point model's name; unchanged when
// there is no map controller.
void FillNextPointName(AddPointModel& model);

}  // namespace SCREEN_MODEL
