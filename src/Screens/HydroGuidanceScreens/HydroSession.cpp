#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace HydroGuidanceScreens {

HydroSession& HydroSession::Instance() {
  static HydroSession session;
  return session;
}

HydroSession::HydroSession() : state_(grid_, grid_) {
  environment_.state = &state_;
  environment_.grid = &grid_;
}

}  // namespace HydroGuidanceScreens
