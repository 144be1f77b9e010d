/*
 * Finds the running survey's stake-out target and turns it into earth-centred coordinates: the
 * second function picks the target out of the survey manager, and the first checks and converts
 * it.
 */
#include "Screens/ActionScreen/SecondaryScreen/VisualStakeOutTarget.h"

#include <cmath>
#include <cstring>

#include "Coordinates/SystemKeys.h"
#include "ScreenModel/Points/XYZTransformer.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Utils/Text/Guid.h"

namespace ActionScreen {

namespace {

constexpr int kStakeOutType = 7;

GUID Wgs84GeographicId() {
  // Storage order, as the maps keep it.
  const unsigned char bytes[16] = {0x09, 0xcd, 0x61, 0x9c, 0x40, 0x7b, 0x4e, 0x0e,
                                   0xb0, 0x2e, 0x19, 0x5f, 0xc3, 0x3c, 0x80, 0x3d};
  GUID id;
  // A raw copy swaps no bytes, so the array must keep the id's order in memory.
  std::memcpy(&id, bytes, sizeof id);
  return id;
}

}  // namespace

bool StakeOutTargetEcef(const CoordPoint& target, double& x, double& y, double& z) {
  // Only the first key is compared; the second has no say.
  if (target.Keys.first != CS::Wgs84SystemKey || !target.IsValid()) return false;
  const TransformationHelper::XYZTransformer transformer(Wgs84GeographicId());
  // NAN marks a value the converter left unwritten, which the finite check then refuses.
  double ex = NAN, ey = NAN, ez = NAN;
  if (!transformer.ToXYZ(target.GetLatitude(), target.GetLongitude(), target.GetHeight(), ex, ey, ez)) return false;
  if (!std::isfinite(ex) || !std::isfinite(ey) || !std::isfinite(ez)) return false;
  // Written last, so a caller's 7, 7, 7 survives any refusal above.
  x = ex, y = ey, z = ez;
  return true;
}

bool CurrentStakeOutTargetEcef(double& x, double& y, double& z) {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  SURVEY::ISurveyAction* action = manager ? manager->GetCurrentAction() : nullptr;
  // Tested before the cast, so a stake line, type 8, is refused whatever its class derives from.
  if (!action || action->GetType() != kStakeOutType) return false;
  const auto* stake = dynamic_cast<const SURVEY::CSurveyStakeOut*>(action);
  if (!stake || !stake->HasTarget()) return false;
  return StakeOutTargetEcef(stake->GetTarget(), x, y, z);
}

}  // namespace ActionScreen
