/*
 * Tests whether a position can be expressed in the survey layer's coordinate system and stores the
 * answer as two flags in the action-screen model. UpdateLayerSystemFlags takes the receiver's last
 * solution, CheckLayerSystem tries the transformation, and WriteLayerSystemFlags copies the
 * outcome. The check touches no model, so it also serves a caller that brings its own position.
 */
#include "ScreenModel/Action/LayerSystemCheck.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace SCREEN_MODEL {

const CoordinateSystem& SurveyLayerSystem() {
  // Static, because a reference to it is returned and must stay valid after the call.
  static const CoordinateSystem kUndefined;
  CoordinateSystemsManager* manager = GetCoordinateSystemsManager();
  return manager != nullptr ? manager->GetSlot(static_cast<unsigned>(SURVEY::GetSurveyLayerIndex())) : kUndefined;
}

LayerSystemState CheckLayerSystem(const CoordinateSystem& system, double latitude, double longitude, double height) {
  LayerSystemState state;
  state.unknown = system.GetFlag() != 0;
  state.outOfZone = !system.Forward(latitude, longitude, height, state.x, state.y, state.z);
  return state;
}

void WriteLayerSystemFlags(CActionScreenModel& model, const LayerSystemState& state) {
  model.noTransformationModel = state.unknown;
  model.positionNotConvertible = state.outOfZone;
}

void UpdateLayerSystemFlags(CActionScreenModel& model) {
  const SURVEY::SurveyDelay* delay = GetStartDelayTimer();
  // A missing delay timer counts as idle.
  if (SURVEY::IsSurveyStarted() || (delay != nullptr && delay->Read().mode != SURVEY::SurveyDelay::kIdle)) return;
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution solution;
  if (receiver == nullptr || !receiver->GetLastSolution(solution) || !solution.hasPosition) return;
  constexpr double kRadians = 0.017453292519943295;
  // The solution's angles are in degrees and Forward takes radians: 45 becomes about 0.7854. The
  // height passes unscaled.
  WriteLayerSystemFlags(model, CheckLayerSystem(SurveyLayerSystem(), solution.latitude * kRadians,
                                                solution.longitude * kRadians, solution.height));
}

}  // namespace SCREEN_MODEL
