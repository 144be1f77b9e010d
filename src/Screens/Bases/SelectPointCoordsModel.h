#pragma once
// The model of the point picker (screen 245), one in the program's model storage: the input
// point the picker was last started for, whether its next build starts afresh from that point
// (a point row sets it before it opens the picker; the build that starts afresh clears it), and
// a point record. The picker is the screen of this model; the rows of the CoGo base only set the
// flag, so the base does not depend on the picker.

#include <memory>

#include "Coordinates/CoordPoint.h"
#include "ScreenModel/Core/BaseScreenModel.h"

struct CoordinatesParameters;

namespace SCREEN_MODEL {

class SelectPointCoordsModel : public BaseScreenModel {
 public:
  std::shared_ptr<CoordinatesParameters> parameters;
  bool reinitialize = true;
  CoordPoint point;
};

}  // namespace SCREEN_MODEL
