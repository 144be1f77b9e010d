#pragma once
// The temporary settings that hold the style of the layer being edited.

namespace EditLayerSettings {

inline constexpr const char* kColor = "Stng/Temporary/EditLayer/Color";
inline constexpr const char* kFont = "Stng/Temporary/EditLayer/Font";
inline constexpr const char* kLineWidth = "Stng/Temporary/EditLayer/LineWidth";
inline constexpr const char* kPreset = "Stng/Temporary/EditLayer/LayerDrawingPreset";

}  // namespace EditLayerSettings
