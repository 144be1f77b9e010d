#pragma once
// The arrange-points screen's buttons: the survey layer's mean into the shared record, then the
// average point screen; or the layer's points joined into a polyline or polygon, then the map.

#include "Commands/SwitchToScreen.h"

namespace SCREEN_MODEL {
class CKP4MapCurveFitModel;
}

class CSinglePointCommand : public Commands::SwitchToScreen {
 public:
  CSinglePointCommand();
  void Do() override;
};

class CConnectPolyCommand : public Commands::SwitchToScreen {
 public:
  // `type` 5 polyline or 6 polygon; `order` 2 by creation, 1 by name.
  CConnectPolyCommand(SCREEN_MODEL::CKP4MapCurveFitModel& model, int type, int order);
  void Do() override;

 private:
  SCREEN_MODEL::CKP4MapCurveFitModel& model_;
  int type_;
  int order_;
};
