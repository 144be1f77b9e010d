#pragma once
// The survey setting of a polygon or polyline drawn on the map. The point's own values (name,
// comment, feature code, symbol, attributes) are the block the add-point commands fill before
// each point (Commands::DrawPolyPointValues, which they look for); the shape's name is asked of the
// draw state each time, so a rename reaches the stored shape. Layer, averaging and antenna come
// from the same places as for any survey.

#include <functional>
#include <string>

#include "Commands/MapCommands/DrawPolyPointValues.h"

namespace MapControl {

class DrawPolySetting : public Commands::DrawPolyPointValues {
 public:
  // Gives the draw state's current shape name; raises std::runtime_error("Invalid controller")
  // when the controller is not drawing.
  using ParcelNameSource = std::function<std::wstring()>;

  explicit DrawPolySetting(ParcelNameSource parcelName);

  GUID GetLayerId() override;
  // The system of the survey layer; nil when the layer is nil or unknown.
  GUID GetCoordinateSystemId() override;
  std::wstring GetParcelName() override;
  GUID GetShapeLayerId() override { return GetLayerId(); }
  // Read as the settings read an integer: a text that is not exactly one gives 2147483647.
  int GetAverageTime() override;
  double GetDeltaDistance() override { return common_.GetDeltaDistance(); }
  void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) override {
    common_.GetAntennaInfo(name, height, heightMode);
  }

 private:
  ParcelNameSource parcelName_;
  // Averaging, distance step and antenna are the survey-wide settings; no per-type keys are read.
  SURVEY::SurveySettingKeys noKeys_;
  SURVEY::SurveySetting common_{&noKeys_};
};

}  // namespace MapControl
