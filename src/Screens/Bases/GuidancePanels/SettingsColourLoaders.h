#pragma once
// The colour settings ("r;g;b", each number's low 8 bits) read into the tractor drawing: the
// engine's field colours, the ground and grid, and the view's own (sky, vehicle, texts). An
// unreadable value keeps the colour it replaces.

#include <functional>
#include <string>

#include "Guidance/GuidanceColours.h"
#include "Guidance/SettingsAppliers.h"

namespace Guidance {

struct ViewColours {
  Rgba sky{0.55f, 0.75f, 0.95f, 1};
  Rgba wheels{0.1f, 0.1f, 0.1f, 1};
  Rgba implement{0.5f, 0.5f, 0.5f, 1};
  Rgba body{0.85f, 0.1f, 0.1f, 1};
  Rgba info{1, 1, 1, 1};
  Rgba debugInfo{1, 1, 0, 1};
};

class SettingsColourLoaders : public IColourLoaders {
 public:
  // read: a setting's text by id (the program: the settings model).
  using Reader = std::function<std::wstring(const std::string& id)>;
  SettingsColourLoaders(GuidanceColours& field, ViewColours& view, Reader read = {});

  void LoadFieldColors() override;
  void LoadVehicleColors() override;
  // The hydro colours of the hydro session's state, through its hook; before the hydro session
  // exists there is no hydro table to fill (it loads its colours when it opens).
  void LoadHydroColors() override;

 private:
  void Load(const char* id, Rgba& colour) const;

  GuidanceColours& field_;
  ViewColours& view_;
  Reader read_;
};

// Every guidance colour into its table: the tractor field colours, the vehicle colours, then the
// hydro ones (the colour editor's apply). An empty reader reads the settings model.
void ApplyColorSettings(const SettingsColourLoaders::Reader& read = {});

}  // namespace Guidance
