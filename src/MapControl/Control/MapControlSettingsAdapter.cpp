#include "MapControl/Control/MapControlSettingsAdapter.h"

#include "MapControl/Control/MapControl.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <limits>
#include <utility>

namespace MapControl {
namespace {

// Keeps the variant's view listener off for one scope.
class SilencedViewListener {
 public:
  explicit SilencedViewListener(MapControlUiPtr ui) : ui_(std::move(ui)) {
    if (ui_) ui_->DetachViewListener();
  }
  ~SilencedViewListener() {
    if (ui_) ui_->AttachViewListener();
  }
  SilencedViewListener(const SilencedViewListener&) = delete;
  SilencedViewListener& operator=(const SilencedViewListener&) = delete;

 private:
  MapControlUiPtr ui_;
};

constexpr const char* kDebug = "Stng/Maps/Draw/DebugParameters/";

// A whole text that is a number, or nothing.
bool ParseNumber(const std::wstring& text, double& value) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstod(text.c_str(), &end);
  return end && *end == L'\0';
}

}  // namespace

bool MapControlSettingsAdapter::ReadBool(const std::string& id) const { return readSetting_(id) == L"on"; }

double MapControlSettingsAdapter::ReadReal(const std::string& id) const {
  double value = 0.0;
  return ParseNumber(readSetting_(id), value) ? value : std::numeric_limits<double>::quiet_NaN();
}

int MapControlSettingsAdapter::ReadInt(const std::string& id, int fallback) const {
  double value = 0.0;
  if (!ParseNumber(readSetting_(id), value) || !(value >= INT_MIN && value <= INT_MAX)) return fallback;
  return static_cast<int>(value);
}

void MapControlSettingsAdapter::ApplyToAllLayers(void (Cartavel::ILayerAttributes::*setter)(bool), bool value) {
  Cartavel::IStandardVectorLayersManager* layers =
      control_.GetCore()->GetLayersDrawingManager()->GetStandardVectorLayersManager();
  if (!layers) return;
  for (std::int32_t i = 0; i < layers->GetLayerCount(); ++i)
    if (Cartavel::ILayer* layer = layers->GetLayer(i)) (layer->GetAttributes()->*setter)(value);
}

void MapControlSettingsAdapter::ApplyAll() {
  ApplyAutoScale();
  if (const MapControlUiPtr ui = control_.GetUi()) ui->ShowButtons(true);

  using A = Cartavel::ILayerAttributes;
  const std::string view = "Stng/Maps/Draw/ViewAttributes/";
  ApplyToAllLayers(&A::SetShowPointNames, ReadBool(view + "IsShowPointNames"));
  ApplyToAllLayers(&A::SetShowPointSymbols, ReadBool(view + "IsShowPointSymbols"));
  ApplyToAllLayers(&A::SetShowPointRawGnssData, ReadBool(view + "IsShowPointRawGnssData"));
  ApplyToAllLayers(&A::SetShowPointAudioData, ReadBool(view + "IsShowPointAudioData"));
  ApplyToAllLayers(&A::SetShowPointImageData, ReadBool(view + "IsShowPointImageData"));
  ApplyToAllLayers(&A::SetShowPointAltitude, ReadBool(view + "IsShowPointAltitude"));
  ApplyToAllLayers(&A::SetShowCode, ReadBool(view + "IsShowCode"));

  Cartavel::ILayersDrawingManager& manager = *control_.GetCore()->GetLayersDrawingManager();
  const double snapRadius = ReadInt("Stng/Maps/Draw/SnapToPoints", INT_MAX);
  manager.SetSnapRadius(&snapRadius);

  const std::string debug = kDebug;
  Cartavel::RenderSettings settings{};
  settings.ShowDebugInfo = ReadBool(debug + "ShowDebugInfo");
  settings.IsBufferedRenderDisabled = ReadBool(debug + "IsBufferedRenderDisabled");
  settings.IsBasicPresentationDisabled = ReadBool(debug + "IsBasicPresentationDisabled");
  settings.IsAdditionalPresentationDisabled = ReadBool(debug + "IsAdditionalPresentationDisabled");
  settings.IsRedrawForced = ReadBool(debug + "IsRedrawForced");
  settings.IsZoomOverrided = ReadBool(debug + "IsZoomOverrided");
  settings.IsDrawerToBufferVisitorDummy = ReadBool(debug + "IsDrawerToBufferVisitorDummy");
  settings.IsShapeSelectionDisabled = ReadBool(debug + "IsShapeSelectionDisabled");
  settings.IsSnapToPointDisabled = ReadBool(debug + "IsSnapToPointDisabled");
  settings.IsBackgroundDisabled = ReadBool(debug + "IsBackgroundDisabled");
  settings.IsBasicQuadTreeItemBorderVisible = ReadBool(debug + "IsBasicQuadTreeItemBorderVisible");
  settings.OverridedZoomValue = static_cast<float>(ReadReal(debug + "OverridedZoomValue"));
  settings.AvgTimeSpan = static_cast<float>(ReadReal(debug + "AvgTimeSpan"));
  Dll::ThrowIfFailed(control_.GetCore()->GetRenderConfig()->ApplySettings(settings));

  manager.SetDesiredBasicPresentationQuadSizeAbs(static_cast<float>(ReadReal(debug + "DesiredBasicPresentationQuadSizeAbs")));
  manager.SetAdditionalPresentationQuadSizeMultiplier(
      static_cast<float>(ReadReal(debug + "AdditionalPresentationQuadSizeMultiplier")));
  manager.SetMovingModeQuadSizeMultiplier(static_cast<float>(ReadReal(debug + "MovingModeQuadSizeMultiplier")));
  manager.SetZoomingModeQuadSizeMultiplier(static_cast<float>(ReadReal(debug + "ZoomingModeQuadSizeMultiplier")));
  manager.SetLodShiftThreashold(ReadInt(debug + "LodShiftThreashold", -1));
}

MapControlSettingsAdapter::MapControlSettingsAdapter(MapControl& control, SettingTextReader readSetting)
    : control_(control), readSetting_(std::move(readSetting)) {}

void MapControlSettingsAdapter::ApplyAutoScale() {
  const SilencedViewListener silenced(control_.GetUi());
  const bool autoFit = readSetting_(kAutoScaleId) == L"AutoFit";
  Cartavel::IController& controller = *control_.GetCore()->GetController();
  controller.SetFitEnabled(autoFit);
  Dll::ThrowIfFailed(controller.FitView());
}

}  // namespace MapControl
