#pragma once
// The survey setting of a single point added on the map in the view mode: the name, comment and
// feature code of the add-point screen's model, copied when the setting is made; layer,
// averaging and antenna as for every survey.

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/DrawPolySetting.h"

namespace SCREEN_MODEL {
class AddPointModel;
}

namespace MapControl {

class AddPointModelSurveySettings : public DrawPolySetting {
 public:
  explicit AddPointModelSurveySettings(const SCREEN_MODEL::AddPointModel& model);
};

// The add-point model's code as the drawing's settings block takes it: the ids of its settings
// and the texts of its attributes.
Commands::PointAttributeBlock AddPointAttributeBlock(const SCREEN_MODEL::AddPointModel& model);

// Over the add-point model of the program's model storage; null without a storage.
std::shared_ptr<SURVEY::ISurveySetting> MakeAddPointModelSurveySettings();

}  // namespace MapControl
