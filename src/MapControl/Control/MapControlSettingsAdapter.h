#pragma once
// Carries the map settings into the renderer core of one map control.

#include "Cartavel/ILayer.h"

#include <functional>
#include <string>

namespace MapControl {

class MapControl;

// The text of a setting by its id.
using SettingTextReader = std::function<std::wstring(const std::string& id)>;

class MapControlSettingsAdapter {
 public:
  static constexpr const char* kAutoScaleId = "Stng/Maps/Draw/AutoScale";

  MapControlSettingsAdapter(MapControl& control, SettingTextReader readSetting);

  // "AutoFit" turns fitting on and fits the view; any other mode turns it off. The UI variant's
  // view listener is silenced meanwhile and listens again afterwards, also when a step throws.
  void ApplyAutoScale();
  // Auto-scale, the variant's buttons shown, the point presentation of every vector layer, the
  // snap radius, the render settings record and the presentation parameters.
  void ApplyAll();

 private:
  // "on" is true; a text that is not a number reads as NaN, or as the fallback for integers.
  bool ReadBool(const std::string& id) const;
  double ReadReal(const std::string& id) const;
  int ReadInt(const std::string& id, int fallback) const;
  void ApplyToAllLayers(void (Cartavel::ILayerAttributes::*setter)(bool), bool value);

  MapControl& control_;
  SettingTextReader readSetting_;
};

}  // namespace MapControl
