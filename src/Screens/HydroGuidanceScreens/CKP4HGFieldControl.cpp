#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"

#include "Screens/HydroGuidanceScreens/HydroSession.h"

CKP4HGFieldControl::CKP4HGFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {}

void CKP4HGFieldControl::ZoomIn() {
  HydroGuidanceScreens::HydroSession::Instance().State().autoScale = false;
  if (viewMode_ == 0) {
    if (scale_ < kMaxScale) scale_ *= scaleStep_;
  } else {
    factor3d_ *= 1.05f;
  }
}

void CKP4HGFieldControl::ZoomOut() {
  HydroGuidanceScreens::HydroSession::Instance().State().autoScale = false;
  if (viewMode_ == 0) {
    if (scale_ > kMinScale) scale_ /= scaleStep_;
  } else {
    factor3d_ *= 0.95f;
  }
}
