#include "ScreenModel/Action/LayerSystemCheck.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveySetting.h"

namespace SCREEN_MODEL {

namespace {

bool IsNil(const GUID& id) { return id == GUID{}; }

bool IsDescribed(const GUID& id) {
  if (id == Ids::kWgs84Geodetic) return true;
  CS::ICoordSysDescriptionReader* reader = CS::GetCoordSysDescriptionReader();
  CoordinateSystem system;
  return reader != nullptr && reader->ReadCoordSysDescription(id, system);
}

}  // namespace

LayerSystemState CheckLayerSystem() {
  LayerSystemState state;
  const GUID system = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  state.unknown = IsNil(system) || !IsDescribed(system);
  if (state.unknown) return state;
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution solution;
  if (receiver == nullptr || !receiver->GetLastSolution(solution) || !solution.hasPosition) return state;
  double x = 0, y = 0, z = 0.1;
  state.outOfZone = !ConvertCoordinates(solution.latitude, solution.longitude, solution.height, Ids::kWgs84Geodetic,
                                        system, x, y, z);
  return state;
}

void UpdateLayerSystemFlags(CActionScreenModel& model) {
  const LayerSystemState state = CheckLayerSystem();
  model.noTransformationModel = state.unknown;
  model.positionNotConvertible = state.outOfZone;
}

}  // namespace SCREEN_MODEL
