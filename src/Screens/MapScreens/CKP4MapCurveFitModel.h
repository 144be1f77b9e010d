#pragma once
// The arrange-points screen's model and the steps its buttons take over the survey layer's
// points: their mean position, or a polyline or polygon whose members are the points in order.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Coordinates/SystemKeyForms.h"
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

// The keys the current map gives its system `system`: system and zone, then the vertical system
// and zone. The WGS-84 system the map does not hold is "CSG_WGS_84$" alone; any other system the
// map does not hold has "$" and "$".
CS::KeyPair MapSystemKeys(const GUID& system);
// The system of the current map (its own or a layer's, or the fixed WGS-84 one) that has these
// keys; false when none has.
bool FindMapSystemOfKeys(const CS::KeyPair& keys, GUID& system);
// The mean into the memory storage's shared coordinate record, named by its system's keys.
void StoreMeanInSharedRecord(const MeanPosition& mean);

// A new shape of `type` (polyline or polygon) on `layer` whose members are the points,
// numbered from 0 in list order.
boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> BuildConnectedShape(
    _DB_Specs_::EMapObjectType type, const std::vector<_MapAnticorruptionLayer_::ShapeObject>& points,
    const std::wstring& name, const GUID& layer);

// The next free point name of the current map into the add-point model's name; unchanged when
// there is no map controller.
void FillNextPointName(AddPointModel& model);

}  // namespace SCREEN_MODEL
