/*
 * Resolves stake-out targets in one routine, Resolve, which the public functions call for the
 * stake point, the line's start or the line's end. An id moves from the choice's pending field to
 * the shape read from the map and then into the action, so a later run with nothing pending finds
 * the target again through the action's stored id. The shape's coordinate is converted and handed
 * over once its layer has passed. A target needs a current action to receive it, which is why
 * ApplySurveyTypeSetting creates the action first.
 */
#include "Survey/StakeTargetResolution.h"

#include "Survey/SurveyScreenHooks.h"

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Coordinates/SystemKeys.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Time/Mjd.h"

namespace SURVEY {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

enum class Variant { kPoint, kLineStart, kLineEnd };

bool IsNull(const GUID& id) { return id == GUID{}; }

bool ReadShape(const GUID& id, MapsDb::MapsDbShapeRecord& shape) {
  ISurveyMapStore* map = GetSurveyEnvironment().map;
  return map != nullptr && map->ReadShape(shape, MapsDb::Guid::FromGUID(id), true);
}

// A nil id marks a record that nothing was read into; Resolve uses this test to choose between the
// pending shape, the stored one and giving up.
bool HoldsShape(const MapsDb::MapsDbShapeRecord& shape) { return !IsNull(shape.ID().ToGUID()); }

// The design coordinate converted to a WGS-84 target record; false when there is none or the
// conversion failed.
bool DesignTarget(MapsDb::MapsDbShapeRecord& shape, CoordPoint& target) {
  const MapsDb::MapsDbCoordRecord* design = nullptr;
  // There is no break, so with entered rows at positions 0 and 2 the one at 2 wins.
  for (const MapsDb::MapsDbCoordRecord& row : shape.coordinates)
    if (row.CoordsType() == kEnteredCoordinate) design = &row;
  if (design == nullptr) {
    if (shape.coordinates.empty()) return false;
    // A point measured only: its first coordinate becomes its design coordinate, in the map too.
    shape.coordinates.front().SetCoordsType(kEnteredCoordinate);
    if (ISurveyMapStore* map = GetSurveyEnvironment().map) map->UpdateCoordinate(shape.coordinates.front());
    design = &shape.coordinates.front();
  }
  CS::ICoordSysDescriptionReader* reader = GetSurveyEnvironment().coordSystems;
  if (reader == nullptr) return false;
  double lat = 0, lon = 0, h = 0;
  if (!ConvertCoordinatesToRadians(*reader, design->r[0], design->r[1], design->r[2], design->coordSysId.ToGUID(),
                                   CS::Wgs84SystemId, lat, lon, h))
    return false;
  CoordPoint record;
  CS::MakeHorizontalOnlyKey(record.Keys, CS::Wgs84SystemKey);
  record.Time = Util::MjdToSystemTime(shape.CTime());
  // The conversion gives radians and the record takes degrees: 0.5 becomes about 28.648. The
  // height passes through unscaled.
  record.SetLatitude(lat * kDegreesPerRadian).SetLongitude(lon * kDegreesPerRadian).SetHeight(h);
  target = record;
  return true;
}

void Resolve(Variant variant, StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  const std::shared_ptr<ISurveyAction> current = GetSurveyActionShared();
  const auto line = std::dynamic_pointer_cast<CSurveyStakeLine>(current);
  // Null unless the current action is a line stake-out; for the two line variants action is then
  // null too, so testing action also guards the uses of line below.
  std::shared_ptr<ISurveyAction> action = variant == Variant::kPoint ? current : line;
  GUID& pending = variant == Variant::kLineEnd ? choice.pendingSecond : choice.pendingFirst;

  MapsDb::MapsDbShapeRecord shape;
  if (!IsNull(pending)) {
    const bool read = ReadShape(pending, shape);
    if (!read && variant != Variant::kPoint) return;  // the line keeps its pending end for the next run
    // An unreadable point id is dropped, and the record is reset so that nothing a failed read
    // left in it can pass HoldsShape; the action's stored id is tried next.
    if (!read) shape = MapsDb::MapsDbShapeRecord();
    pending = GUID{};
  }
  // Dereferences action or line, so call it only after action was found non-null.
  const auto storedId = [&]() -> GUID {
    if (variant == Variant::kPoint) return action->GetObjectId();
    return variant == Variant::kLineStart ? line->GetStartPointId() : line->GetEndPointId();
  };
  if (HoldsShape(shape)) {
    if (action) {
      // The id is stored before the layer is checked, so a shape refused further down is tried
      // again on the next run.
      const GUID id = shape.ID().ToGUID();
      if (variant == Variant::kPoint)
        action->SetObjectId(id);
      else if (variant == Variant::kLineStart)
        line->SetStartPointId(id);
      else
        line->SetEndPointId(id);
    }
  } else if (action && !IsNull(storedId())) {
    if (!ReadShape(storedId(), shape)) {
      action->Clear();
      return;
    }
  }
  if (!HoldsShape(shape)) return;

  const int layerIndex = FindLayerIndexByID(shape.layer);
  const CoordinateSystem* system = systems ? systems(layerIndex) : nullptr;
  // Ends the run before the target or its name changes when the layer is unknown, has no system,
  // or has a system whose flag is not 0.
  if (layerIndex < 0 || system == nullptr || system->GetFlag() != 0) return;

  const int type = GetCurrentSurveyActionType();
  // For the point variant action is whatever is current, so the type is checked before
  // DesignTarget, which may write to the map.
  const bool ownType = variant == Variant::kPoint ? (type == 7 || type == 9) : type == 8;
  CoordPoint target;
  if (ownType && action && DesignTarget(shape, target)) {
    if (variant == Variant::kLineStart) {
      line->SetStartPoint(target);
    } else if (variant == Variant::kLineEnd) {
      line->SetEndPoint(target);
    } else if (auto survey = std::dynamic_pointer_cast<StakeSurvey>(action)) {
      // StakeSurvey derives from CStakePoint, so it is tested first; in the other order the target
      // would be set without its point id.
      survey->SetTargetPointId(shape.ID().ToGUID());
      survey->SetTarget(target);
    } else if (auto stake = std::dynamic_pointer_cast<CStakePoint>(action)) {
      stake->SetTarget(target);
    }
  }
  choice.targetName = shape.Name();
}

}  // namespace

void ResolveStakePointTarget(StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  Resolve(Variant::kPoint, choice, systems);
}

void ResolveStakeLineStart(StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  Resolve(Variant::kLineStart, choice, systems);
}

void ResolveStakeLineEnd(StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  Resolve(Variant::kLineEnd, choice, systems);
}

void ResolveStakeLine(StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  // The end goes last: when both ends get their targets, the plane's origin is at the end point
  // and the target name is the end's.
  ResolveStakeLineStart(choice, systems);
  ResolveStakeLineEnd(choice, systems);
}

void ApplySurveyTypeSetting(StakeTargetChoice& choice, const LayerSystemLookup& systems) {
  if (IsSurveyStarted()) return;
  const int type = GetSurveyTypeFromSetting();
  if (type == 15) return;
  // An action that already has this type is kept, so its stored ids are still there for the
  // resolution below.
  CreateSurveyAction(type);
  // Goes by the type that is now current, not by the setting: without a manager it is 0 and
  // nothing is resolved.
  switch (GetCurrentSurveyActionType()) {
    case 7:
    case 9: ResolveStakePointTarget(choice, systems); break;
    case 8:
      ResolveStakeLineStart(choice, systems);
      ResolveStakeLineEnd(choice, systems);
      break;
    case 10:
      if (auto prepare = GetSurveyScreenHooks().prepareFixedBase) prepare();
      break;
    default: break;
  }
}

}  // namespace SURVEY
