#pragma once
// Colour settings hold "r;g;b", three decimal numbers; the drawing keeps four floats 0..1. The
// readers take the setting's text by id, so the parsing is tested without the settings model.

#include <cstdint>
#include <functional>
#include <string>

#include "Guidance/Hydro/SettingsSnapshot.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace Guidance {

using SettingReader = std::function<std::wstring(const std::string& id)>;

struct ColourBytes {
  std::uint8_t red = 0, green = 0, blue = 0;
};

// At least two ";" are needed; a fourth number is ignored, each number keeps its low 8 bits.
bool ParseColorText(const std::wstring& text, ColourBytes& colour);
bool ParseColor(const std::string& id, ColourBytes& colour, const SettingReader& read = {});
// r, g, b as byte / 255, a = 1; false leaves the outputs as they were.
bool ColorToFloats(const std::string& id, float& r, float& g, float& b, float& a, const SettingReader& read = {});
// 0xFFrrggbb, or 0x00FFFFFF (transparent white) when the text does not parse.
std::uint32_t ColorToRgb(const std::string& id, const SettingReader& read = {});

// The tractor loaders, and the hydro colours of the shared hydro state for the third group.
class AllColourLoaders : public SettingsColourLoaders {
 public:
  explicit AllColourLoaders(const SettingReader& read = {});
  void LoadHydroColors() override;

 private:
  SettingReader read_;
};

// The tractor field and vehicle colours, then the hydro ones (the colour screens' apply).
void ApplyColorSettings(const SettingReader& read = {});

}  // namespace Guidance

namespace HydroGuidance {

// The twelve hydro colours in table order; an entry whose text does not parse keeps its value.
void LoadColors(SettingsSnapshot& snapshot, const Guidance::SettingReader& read = {});
// The ids of the twelve hydro colour settings, in table order.
const char* ColourSettingId(int index);

}  // namespace HydroGuidance
