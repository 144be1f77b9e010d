#pragma once
// The coordinates a survey action took since the last call: the action keeps its epochs and
// counts them, so the intake remembers the count it has seen and hands over the newer ones.
// A new action, or a count that went back (cleared, restarted), starts over from its first.

#include <memory>
#include <vector>

#include "Coordinates/CoordPoint.h"

namespace SURVEY {
class ISurveyAction;
}

namespace ActionScreen {

class NewCoordinateIntake {
 public:
  void TakeNewCoordinates(SURVEY::ISurveyAction* action, std::vector<CoordPoint>& out);
  void Forget() { seen_ = 0; }

 private:
  const SURVEY::ISurveyAction* action_ = nullptr;
  int seen_ = 0;
  std::vector<CoordPoint> all_;
};

}  // namespace ActionScreen
