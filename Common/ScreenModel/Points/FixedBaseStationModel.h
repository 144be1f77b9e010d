#pragma once
// The reference (base) position of the fixed-base survey. Kept in the survey layer's coordinate
// system, converted to WGS-84 for the survey action, stored in the setting
// "FixedBaseStationModel_Position" (text form of PositionWithSystem) so that it survives a
// restart, and re-expressed in the new layer's system when the survey layer changes.
//
// A position that is not valid (nothing stored, an unparsable text, a failed conversion) is never
// handed to the survey action.

#include <string>

#include "Coordinates/CoordPoint.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "ScreenModel/Points/RefStationPositionModel.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class FixedBaseStationModel : public BaseScreenModel {
 public:
  // 0 none, 1 from the list of points, 2 typed in, 3 calculated (averaging), 4 the receiver's
  // current position.
  enum Source : int { kNone = 0, kFromList = 1, kTypedIn = 2, kCalculated = 3, kReceiver = 4 };

  FixedBaseStationModel();
  ~FixedBaseStationModel() override;

  void Load();
  void Save();
  // The apply handler of the base position screen.
  void SetBasePosition(const BasePositionInfo& info);
  // The survey's averaged base becomes the model's (source 4) and is stored (the reference step's
  // end).
  void TakeReceiverPosition();
  bool SetFromWgsPoint(const CoordPoint& point);
  // False when the conversion fails; `out` then holds NaN coordinates.
  static bool ComputeWgsPosition(int source, const PositionWithSystem& position, CoordPoint& out);
  void ApplyToSurveyAction();
  static GUID GetSurveyLayerCoordinateSystemId();
  static Settings::SettingObjectPtr GetPositionSetting();
  static int MapPositionSource(int source);
  void OnSurveyLayerChanged();

  // A base given as a position (sources 1 and 2) needs a valid WGS-84 position; averaging and the
  // receiver's position need none. On refusal `error` says why.

  int positionSource = kCalculated;
  PositionWithSystem position;
  CoordPoint wgsPosition;
  int averageCount = 10;

 private:
  bool wgsValid_ = false;
};

}  // namespace SCREEN_MODEL
