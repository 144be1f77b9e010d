#pragma once
// "Map": the action screen's map panel. Around the map area with the survey overlay it shows the
// accuracy circle of the acceptance filter, the north arrow, the scale, the distance to a
// stake-out target and, before a survey, the receiver's position in the map's system and the
// survey layer's. The overlay is made, reset, activated and scaled only through the model's
// flags, so requests made while the panel did not exist take effect at its next update.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"
#include "Screens/ActionScreen/Map/MapPanelTexts.h"

class CKP4Image;

namespace ActionScreen {

class KP4AS_Map;
class CKP4CompassNorth;

class CKP4AS_MapControl : public CKP4BaseActionScreenControl {
 public:
  CKP4AS_MapControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

  KP4AS_Map& MapArea() { return *map_; }
  CKP4CompassNorth& NorthArrow() { return *north_; }

 private:
  void UpdateScaleLabel();
  bool UpdateDistanceLabel();
  bool UpdateCoordinatesLabel();
  bool UpdateAccuracyCircle();

  CKP4Image* background_;
  KP4AS_Map* map_;
  CKP4Image* centre_;
  CKP4Image* scale_;
  CKP4Image* accuracyCircle_;
  std::string accuracyType_;
  CKP4CompassNorth* north_;
  CKP4LabelControl* scaleLabel_;
  CKP4LabelControl* distanceLabel_;
  CKP4LabelControl* coordinatesLabel_;
  CoordinateBlock mapBlock_, layerBlock_;
};

}  // namespace ActionScreen
