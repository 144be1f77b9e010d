/*
 * Reads setting texts through the injected reader and pushes them into one control's renderer
 * core, where it also builds the CoGo preview from the controller's selection. ApplyAll is the
 * full pass: the view comes first, from the preview or from the auto-scale mode, then the layer
 * flags, snap radius, pan step and render parameters. OnChanged runs the auto-scale part alone.
 * Both routes share autoScaleApplied_, which tells the preview whether the core's fit flag has
 * already been taken from the setting. A core result passed to ThrowIfFailed ends the pass on
 * failure, so the steps after it are not carried out.
 */
#include "MapControl/Control/MapControlSettingsAdapter.h"

#include "Coordinates/CoordPoint.h"
#include "Core/Settings/SettingValueReaders.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Text/TextConversion.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "MapControl/Control/MapControl.h"
#include "MapAccess/IdentifierForms.h"
#include "MapControl/Loading/CoordSystemCache.h"
#include "MapControl/MapData/MeasurementTexts.h"
#include "MapControl/MapData/Wgs84Conversion.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Library/AutoReleasePool.h"
#include "Settings/Interfaces/ISettingObject.h"

#include <boost/lexical_cast.hpp>

#include <climits>
#include <exception>
#include <cmath>
#include <limits>
#include <utility>

namespace MapControl {
namespace {

constexpr const char* kDebug = "Stng/Maps/Draw/DebugParameters/";

}  // namespace

// The comparison is exact: "On", "true" or an empty text all read as false.
bool MapControlSettingsAdapter::ReadBool(const std::string& id) const { return readSetting_(id) == L"on"; }

double MapControlSettingsAdapter::ReadReal(const std::string& id) const { return ::WStringToDouble(readSetting_(id)); }

float MapControlSettingsAdapter::ReadFloat(const std::string& id) const {
  // The text read as a float itself: a value beyond the float range is no value either.
  try {
    const float value = boost::lexical_cast<float>(Util::WideToUtf8(readSetting_(id)));
    // The cast accepts a text such as "inf", so infinity has to be turned into NaN here as well.
    return std::isinf(value) ? std::numeric_limits<float>::quiet_NaN() : value;
  } catch (...) {
    return std::numeric_limits<float>::quiet_NaN();
  }
}

// The reader is called inside the try, so an exception from the reader itself also ends in the
// fallback; ReadBool and ReadReal let such an exception through.
int MapControlSettingsAdapter::ReadInt(const std::string& id, int fallback) const {
  try {
    return Settings::StringToIntOrThrow(Util::WideToUtf8(readSetting_(id)));
  } catch (...) {
    return fallback;
  }
}

// Calls one setter, given as a member pointer, on the attributes of each layer present at this
// moment. Without a standard layers manager nothing happens, and an index that yields no layer is
// skipped.
void MapControlSettingsAdapter::ApplyToAllLayers(void (Cartavel::ILayerAttributes::*setter)(bool), bool value) {
  Cartavel::IStandardVectorLayersManager* layers =
      control_.GetCore()->GetLayersDrawingManager()->GetStandardVectorLayersManager();
  if (!layers) return;
  for (std::int32_t i = 0; i < layers->GetLayerCount(); ++i)
    if (Cartavel::ILayer* layer = layers->GetLayer(i)) (layer->GetAttributes()->*setter)(value);
}

Cartavel::MarshalUnivCoord Wgs84CoGoPosition(const CoordPoint& point) {
  const std::wstring& key = point.Keys.first;
  if (key == CS::Wgs84SystemKey || key == CS::EmptyKey || key.empty())
    return {1, point.GetLatitude(), point.GetLongitude(), point.GetHeight()};
  // NaN goes with kind 0 because zeros would read as a real place at latitude 0, longitude 0.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {0, nan, nan, nan};
}

Cartavel::MarshalUnivCoord CoGoPointPosition(const CoordPoint& point, const CoGoPointConverter& toWgs84,
                                             CoordSystemCache& systems) {
  const Cartavel::MarshalUnivCoord plain = toWgs84(point);
  if (plain.kind != 0) return plain;
  const GUID id = Util::StringToGuid(point.Keys.first);
  // An identifier equal to GUID{} counts as no identifier, so the converter's kind 0 answer
  // stands.
  if (id == GUID{}) return plain;
  // The stored values are already degrees in the target system, so neither the cache nor a
  // conversion is needed.
  if (id == CS::Wgs84SystemId) return {PositionKind::Wgs84, point.GetLatitude(), point.GetLongitude(), point.GetHeight()};
  // The preview places every converted point; one whose conversion failed carries NaN there.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double latitude = nan, longitude = nan, height = nan;
  const CoordSystemPtr source = systems.Get(_MapAnticorruptionLayer_::ToUuid(id));
  // A system without a transformation has no way to WGS-84, whatever its type says.
  const CoordSystemPtr target =
      source && source->HasTransformation() ? systems.Get(_MapAnticorruptionLayer_::ToUuid(CS::Wgs84SystemId)) : nullptr;
  // A target exists only when the source does too, so the test of target alone guards both
  // dereferences. On failure all three values are reset together, so no half-converted position
  // gets out.
  if (!target || !ConvertCoordinatesInSystems(point.GetX(), point.GetY(), point.GetHeight(), *source, *target, latitude,
                                              longitude, height))
    latitude = longitude = height = nan;
  return {PositionKind::Wgs84, latitude, longitude, height};
}

// Only stores the three functions; the preview changes when ApplyAll or ApplyCoGoView next runs.
// An empty converter or factory is replaced by the default so that calling it later cannot fail,
// while an empty source is kept and means that there is no CoGo mode.
void MapControlSettingsAdapter::SetCoGo(CoGoSelectionSource source, CoGoPointConverter toWgs84,
                                        CoordSystemFactory systems) {
  cogoSelection_ = std::move(source);
  cogoToWgs84_ = toWgs84 ? std::move(toWgs84) : CoGoPointConverter(Wgs84CoGoPosition);
  cogoSystems_ = systems ? std::move(systems) : CoordSystemFactory(ReadCurrentMapCoordSystem);
}

void MapControlSettingsAdapter::ApplyCoGoView(const MapSelection& selection) {
  // The names and positions live until Build returns.
  struct PointList {
    std::vector<Cartavel::MarshalCoGoPoint> records;
    // An empty list is handed over as a null pointer with count 0.
    const Cartavel::MarshalCoGoPoint* Data() const { return records.empty() ? nullptr : records.data(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(records.size()); }
  };
  CoordSystemCache systems(cogoSystems_);
  const auto position = [this, &systems](const CoordPoint& point) { return CoGoPointPosition(point, cogoToWgs84_, systems); };
  const auto collect = [&position](const std::vector<NamedPoint>& points) {
    PointList list;
    // The record keeps a pointer into the selection's own name string, which is why the points are
    // taken by reference: a copied point would leave the pointer dangling. The selection must stay
    // unchanged until Build returns.
    for (const NamedPoint& p : points) list.records.push_back({position(p.coordinate), p.name.c_str()});
    return list;
  };
  const auto distance = [](double v) { return std::isnan(v) ? std::wstring() : MakeDistanceText(v); };
  const auto area = [](double v) { return std::isnan(v) ? std::wstring() : MakeAreaText(v); };
  const PointList first = collect(selection.first), second = collect(selection.second),
                  third = collect(selection.third);
  // The first two values are distances and the last two areas; NaN marks a value that is not
  // there. Values of 12.5, NaN, 300 and NaN give a distance text, an empty text, an area text and
  // an empty text.
  const std::wstring texts[4] = {distance(selection.values[0]), distance(selection.values[1]),
                                 area(selection.values[2]), area(selection.values[3])};
  Cartavel::MarshalCoGoObject object{};
  object.kind = selection.taskCode;
  // The lists change places here: the selection's second list becomes the source points and its
  // first list the target points. With three points in first and one in second, sourceCount is 1
  // and targetCount is 3.
  object.sourcePoints = second.Data();
  object.sourceCount = second.Count();
  object.targetPoints = first.Data();
  object.targetCount = first.Count();
  object.option = selection.variant;
  object.auxPoints = third.Data();
  object.auxCount = third.Count();
  object.text1 = texts[0].c_str();
  object.text2 = texts[1].c_str();
  object.text3 = texts[2].c_str();
  object.text4 = texts[3].c_str();
  Dll::AutoReleasePool pool;
  Dll::StaticResult result(0, nullptr);
  Dll::ThrowIfFailed(
      control_.GetCore()->GetLayersDrawingManager()->GetCoGoVectorLayersManager()->Build(result, &object, &pool));
  Cartavel::IController& controller = *control_.GetCore()->GetController();
  if (!autoScaleApplied_) {
    // Only the fit flag is taken from the mode here. "OneToOne" just leaves fitting off; its scale
    // is set by ApplyAutoScale alone.
    controller.SetFitEnabled(readSetting_(kAutoScaleId) == L"AutoFit");
    autoScaleApplied_ = true;
  }
  Dll::ThrowIfFailed(controller.FitView());
}

// The CoGo objects are cleared even when no preview follows, so a preview from an earlier CoGo
// task does not stay on the map once that mode has ended.
void MapControlSettingsAdapter::ApplyAll() {
  {
    // The block ends this pool before ApplyCoGoView opens its own.
    Dll::AutoReleasePool pool;
    Dll::StaticResult result(0, nullptr);
    Dll::ThrowIfFailed(control_.GetCore()->GetLayersDrawingManager()->GetCoGoVectorLayersManager()->Clear(result, &pool));
  }
  // Null both without a source and outside the CoGo mode; either way the auto-scale mode decides
  // the view.
  const MapSelection* cogo = cogoSelection_ ? cogoSelection_() : nullptr;
  if (cogo) {
    ApplyCoGoView(*cogo);
  } else {
    ApplyAutoScale();
  }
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
  // A text that is no int gives INT_MAX as the radius. The value sits in a named double because
  // the setter takes a pointer.
  const double snapRadius = ReadInt("Stng/Maps/Draw/SnapToPoints", INT_MAX);
  manager.SetSnapRadius(&snapRadius);

  // Zero and above are metres on the ground, negative values pixels. A text that is not a
  // number would make every step move the view by NaN: it steps by the setting's default, one
  // pixel.
  double motion = ReadReal(kCursorMotionId);
  if (std::isnan(motion)) motion = -1.0;
  // The sign only chooses the unit and the size is passed without it: "2.5" gives a step of 2.5
  // with flag 1 (metres), "-3" a step of 3 with flag 0 (pixels), and "abc" a step of 1 with flag
  // 0.
  control_.GetCore()->GetController()->SetPanStep(std::fabs(motion), motion >= 0.0 ? 1 : 0);

  const std::string debug = kDebug;
  // The record is filled completely before ApplySettings hands it over in one call, so a new field
  // has to be set above that call.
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

  // These parameters are not part of the record and go to the drawing manager one by one. A text
  // that is no number arrives there as NaN, or as -1 for the integer one.
  manager.SetDesiredBasicPresentationQuadSizeAbs(ReadFloat(debug + "DesiredBasicPresentationQuadSizeAbs"));
  manager.SetAdditionalPresentationQuadSizeMultiplier(ReadFloat(debug + "AdditionalPresentationQuadSizeMultiplier"));
  manager.SetMovingModeQuadSizeMultiplier(ReadFloat(debug + "MovingModeQuadSizeMultiplier"));
  manager.SetZoomingModeQuadSizeMultiplier(ReadFloat(debug + "ZoomingModeQuadSizeMultiplier"));
  manager.SetLodShiftThreashold(ReadInt(debug + "LodShiftThreashold", -1));
}

// Construction applies nothing to the core; it only subscribes. The registry is not owned and is
// used again in the destructor, so it must outlive the adapter, as must the control.
MapControlSettingsAdapter::MapControlSettingsAdapter(MapControl& control, SettingTextReader readSetting,
                                                     Settings::IObserverHandler* observers)
    : control_(control), readSetting_(std::move(readSetting)), observers_(observers) {
  if (observers_) observers_->Subscribe(kAutoScaleId, this);
}

MapControlSettingsAdapter::~MapControlSettingsAdapter() {
  if (observers_) observers_->Unsubscribe(kAutoScaleId, this);
}

void MapControlSettingsAdapter::OnChanged(Settings::ISettingObject* object) {
  if (!object || object->GetId().Text() != kAutoScaleId) return;
  // A failure reaches the writer, whose command runner reports it.
  ApplyAutoScale();
}

// Has to follow FitView, because it centres on whatever the view shows at that moment.
void MapControlSettingsAdapter::SnapToFittedCentre() {
  // A surveyor expects a fit to leave the map as a centring does: the point under the cross
  // selected. Centring on the view's own centre gives the renderer's snap rules unchanged; a map
  // without a coordinate kind has no centre to give and nothing placed to snap to.
  Cartavel::MarshalUnivCoord centre{};
  control_.GetCore()->GetMapViewer()->GetCenter(centre);
  if (centre.kind == Cartavel::CoordKind::None) return;
  Dll::ThrowIfFailed(control_.GetCore()->GetController()->CenterOn(centre));
}

// The listener is detached first because the view changes made below would otherwise reach
// MapControlUiBase::OnViewChanged, which answers a change in the "OneToOne" mode by writing
// "NoFit" and would so cancel the mode being applied.
void MapControlSettingsAdapter::ApplyAutoScale() {
  const MapControlUiPtr ui = control_.GetUi();
  if (ui) ui->DetachViewListener();
  const bool autoFit = readSetting_(kAutoScaleId) == L"AutoFit";
  Cartavel::IController& controller = *control_.GetCore()->GetController();
  controller.SetFitEnabled(autoFit);
  autoScaleApplied_ = true;
  // Called in every mode, so the fit flag must already be set.
  Dll::ThrowIfFailed(controller.FitView());
  if (autoFit) SnapToFittedCentre();
  if (readSetting_(kAutoScaleId) == L"OneToOne") {
    // The one-to-one scale is used directly as the visible width. GetCoordTextBuilder throws for a
    // coordinate kind without a builder, and the method then ends before the listener is attached
    // again.
    const double width = control_.GetCoordTextBuilder().GetOneToOneScale();
    Dll::Result result = Dll::Result::Success();
    Dll::ThrowIfFailed(control_.GetCore()->GetMapViewer()->SetVisibleWidth(result, width));
  }
  // Not reached after a failed step: the listener then stays off until a later application.
  if (ui) ui->AttachViewListener();
}

}  // namespace MapControl
