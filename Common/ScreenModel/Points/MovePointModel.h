#pragma once
// The model of the "Move Point" screen: the shift of the edited point as plane offsets (north,
// east, up) and as polar values (horizontal distance, azimuth, vertical angle). Completing one
// form recomputes the other; Apply hands the offsets to the callback the opener installed (the
// point editor's move). The values stay between showings, so the screen opens with the last
// vector entered. GUI thread only.

#include <boost/function.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Settings/Objects/TModelProperty.h"

namespace SCREEN_MODEL {

class MovePointModel : public BaseScreenModel {
 public:
  struct MoveVector {
    double north = 0;
    double east = 0;
    double up = 0;
  };
  using MoveCallback = boost::function<void(const MoveVector&)>;

  MovePointModel();
  ~MovePointModel() override;

  // Without a callback nothing happens; never fails.
  bool Apply() override;
  void SetMoveCallback(const MoveCallback& callback) { moveCallback_ = callback; }

  // Shifts a geodetic position (degrees, metres) of the system its id names by the vector in
  // that system's plane, through the converter of the map systems. False, the position
  // unchanged, when a conversion fails.
  static bool ApplyMoveVector(const MoveVector& vector, PositionWithSystem& position);

  Settings::TModelProperty<double> north;
  Settings::TModelProperty<double> east;
  Settings::TModelProperty<double> up;
  Settings::TModelProperty<double> horizontalDistance;
  Settings::TModelProperty<double> horizontalAngle;
  Settings::TModelProperty<double> verticalAngle;

 private:
  void PlaneToPolar();
  void PolarToPlane();

  MoveCallback moveCallback_;
  bool updating_ = false;
};

}  // namespace SCREEN_MODEL
