#pragma once
// The survey setting of a single point added on the map in the view mode: the name, comment and
// feature code of the add-point screen's model, copied when the setting is made; layer,
// averaging and antenna as for every survey.

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/DrawPolySetting.h"

struct CodeRecord;

namespace SCREEN_MODEL {
class AddPointModel;
}

namespace MapControl {

class AddPointModelSurveySettings : public DrawPolySetting {
 public:
  explicit AddPointModelSurveySettings(const SCREEN_MODEL::AddPointModel& model);
};

// A point model's code record (the ids of the settings its fields are bound to) as the drawing's
// settings block takes it: the ids, and the texts of the attributes.
Commands::PointAttributeBlock PointAttributeBlockOf(const CodeRecord& code);

// Over the add-point model of the program's model storage; null without a storage.
std::shared_ptr<SURVEY::ISurveySetting> MakeAddPointModelSurveySettings();

}  // namespace MapControl
