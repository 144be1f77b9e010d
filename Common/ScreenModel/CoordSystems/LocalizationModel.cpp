/*
 * Sets up a localization for two layers and copies point pairs out of their candidates, so a pair
 * does not follow later changes to them.
 */
#include "ScreenModel/CoordSystems/LocalizationModel.h"

#include <memory>

#include "ScreenModel/Core/ProgramModel.h"

namespace SCREEN_MODEL {

IdenticalPoint::IdenticalPoint(const IdenticalPointCandidate& local, const IdenticalPointCandidate& wgs)
    : wgsName(wgs.name),
      localName(local.name),
      wgsLatitude(wgs.point.GetLatitude()),
      wgsLongitude(wgs.point.GetLongitude()),
      wgsHeight(wgs.point.GetHeight()),
      localNorth(local.point.GetNorth()),
      localEast(local.point.GetEast()),
      localHeight(local.point.GetHeight()) {}

void LocalizationModel::Start(const GUID& wgsLayer, const GUID& localLayer) {
  wgsLayerId = wgsLayer;
  localLayerId = localLayer;
  // A fresh record also drops the earlier pairs and marks the parameters as not fitted.
  localization = LocalizationRecord();
  initialized = true;
  pairChoicePending = true;
  selectedPair = -1;
}

LocalizationModel& GetLocalizationModel() { return *GetProgramScreenModel<LocalizationModel>(); }

}  // namespace SCREEN_MODEL
