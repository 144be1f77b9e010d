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

// An offset value whose first write counts as a change even when it equals the starting 0, so
// that completing a form with a zero always recomputes the other form.
class OffsetProperty : public Settings::TModelProperty<double> {
 public:
  void SetValue(const double& value) override {
    const bool first = !IsInitialised();
    const bool same = value == GetValue();
    TModelProperty<double>::SetValue(value);
    if (first && same) Raise();
  }
};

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

  OffsetProperty north;
  OffsetProperty east;
  OffsetProperty up;
  OffsetProperty horizontalDistance;
  OffsetProperty horizontalAngle;
  OffsetProperty verticalAngle;

 private:
  void PlaneToPolar();
  void PolarToPlane();

  MoveCallback moveCallback_;
  bool updating_ = false;
};

}  // namespace SCREEN_MODEL
