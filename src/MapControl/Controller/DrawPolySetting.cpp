/*
 * Answers the survey engine's questions about a drawn shape: the layer comes from the survey
 * environment, the coordinate system from that layer, and the name from the callback given at
 * construction.
 */
#include "MapControl/Controller/DrawPolySetting.h"

#include <stdexcept>
#include <utility>

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Generic/WideToInt.h"

namespace MapControl {

DrawPolySetting::DrawPolySetting(ParcelNameSource parcelName) : parcelName_(std::move(parcelName)) {}

GUID DrawPolySetting::GetLayerId() { return SURVEY::GetSurveyLayerID(); }

GUID DrawPolySetting::GetCoordinateSystemId() {
  const GUID layer = GetLayerId();
  if (layer == GUID{}) return GUID{};
  return _MapAnticorruptionLayer_::GetLayerCoordSysID(layer);
}

int DrawPolySetting::GetAverageTime() { return Util::WideToInt(SURVEY::SettingText("Stng/Common/Survey/AverageTime")); }

std::wstring DrawPolySetting::GetParcelName() {
  // Calling an empty std::function would raise std::bad_function_call; this gives the same error
  // as a controller that is not drawing.
  if (!parcelName_) throw std::runtime_error("Invalid controller");
  return parcelName_();
}

}  // namespace MapControl
