#pragma once
// The only road from the tractor settings to the engine: every value of a group is range-checked,
// all violations go into one message, and a refused group writes the engine's values back.

#include <string>

#include "Guidance/EngineParameters.h"
#include "Guidance/VehicleSimulator.h"

namespace Guidance {

// Setting texts by id; the program's adapter is ModelSettingValues.
class ISettingValues {
 public:
  virtual ~ISettingValues() = default;
  virtual std::wstring Get(const std::string& id) = 0;
  virtual void Set(const std::string& id, const std::wstring& text) = 0;
  virtual void Commit() = 0;
};

class IMessageSink {
 public:
  virtual ~IMessageSink() = default;
  virtual void Show(const std::string& text) = 0;
};

// Over the program's settings model (pending changes committed).
class ModelSettingValues : public ISettingValues {
 public:
  std::wstring Get(const std::string& id) override;
  void Set(const std::string& id, const std::wstring& text) override;
  void Commit() override;
};

// The colour loaders arrive with the drawing; until then this seam does nothing.
class IColourLoaders {
 public:
  virtual ~IColourLoaders() = default;
  virtual void LoadFieldColors() {}
  virtual void LoadVehicleColors() {}
  virtual void LoadHydroColors() {}
};

class SettingsAppliers {
 public:
  // The values go to the program's engine parameters through the operations of
  // EngineParameters.h. An accepted tractor group also sets the simulator's wheelbase from the
  // turning radius, so a simulated tractor turns as tight as the vehicle the settings describe.
  SettingsAppliers(ISettingValues& settings, IMessageSink& messages,
                   VehicleSimulator& simulator = VehicleSimulator::Instance())
      : settings_(settings), messages_(messages), simulator_(simulator) {}

  bool ApplyTractorSettings();
  void RevertTractorSettings();
  bool ApplyLightBarSettings();
  void RevertLightBarSettings();
  bool ApplyDebugSettings();
  void RevertDebugSettings();
  void LoadAllSettings(IColourLoaders& colours);

 private:
  float ReadFloat(const char* id);
  int ReadInt(const char* id);
  bool ReadBool(const char* id);

  ISettingValues& settings_;
  IMessageSink& messages_;
  VehicleSimulator& simulator_;
};

}  // namespace Guidance
