#pragma once
// The survey setting of a single point added on the map in the view mode: the name, comment and
// feature code of the add-point screen's model, copied when the setting is made; the layer as
// for every survey. The position is taken from a list, typed in or read off the map, never
// measured: no averaging, and no antenna, whose height would otherwise be recorded against a
// position it never applied to.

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

  int GetAverageTime() override { return 0; }
  // The whole text is the number: "12abc" is no distance step.
  double GetDeltaDistance() override;
  void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) override {
    name.clear();
    height = 0.0;
    heightMode = 0;
  }
};

// A point model's code record (the ids of the settings its fields are bound to) as the drawing's
// settings block takes it: the ids, and the texts of the attributes.
Commands::PointAttributeBlock PointAttributeBlockOf(const CodeRecord& code);

// Over the add-point model of the program's model storage, or of the process's own where none is
// installed: the model the add-point screens edit.
std::shared_ptr<SURVEY::ISurveySetting> MakeAddPointModelSurveySettings();

}  // namespace MapControl
