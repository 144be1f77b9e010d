/*
 * Shows the map tile of the action screen: the map with its survey overlay, the scale, the
 * distance to a stake target and the current position in two coordinate systems. On each refresh
 * Update takes the model's requests, passes them to the map, then works out the labels and images
 * from the settings, the survey and the receiver's last solution. The coordinates step also writes
 * the result of the layer check back to the model and keeps the blocks that the test properties
 * report.
 */
#include "Screens/ActionScreen/Controls/CKP4AS_MapControl.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/LengthUnits.h"
#include "Core/Units/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/LayerSystemCheck.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/CKP4CompassNorth.h"
#include "Screens/ActionScreen/Map/KP4AS_Map.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

// The images reach 2 px into the position line's row (68 + 393 = 461); its text starts at 462.
constexpr eC_Value kWidth = 382, kHeight = 393;

// Sets changed but never clears it, so one flag can collect the result of several calls.
void Hide(CGUIObject& object, bool hidden, bool& changed) {
  if (object.IsInvisible() == hidden) return;
  object.SetInvisible(hidden);
  changed = true;
}

// Any mode other than idle counts as armed.
bool StartDelayArmed() {
  const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  return delay->Read().mode != SURVEY::SurveyDelay::kIdle;
}

// The map's current system: the coordinate-systems manager's; empty lines when it does not
// transform the position (latitude and longitude in radians).
CoordinateBlock MapBlock(double latitude, double longitude, double height) {
  CoordinateBlock block;
  CoordinateSystemsManager* manager = GetCoordinateSystemsManager();
  if (manager == nullptr) return block;
  const CoordinateSystem& system = manager->GetCurrent();
  block.name = system.GetName();
  double x = 0, y = 0, z = 0;
  // When the transformation fails the block keeps the system's name and only its lines stay empty;
  // without a manager the name is empty too.
  if (system.Forward(latitude, longitude, height, x, y, z))
    FormatCoordinateText(x, y, z, block.lines[0], block.lines[1], block.lines[2], system.GetType(), true);
  return block;
}

// The survey layer's system (the manager's slot of the layer index), or the reason why a survey
// cannot start in it (latitude and longitude in radians). The check is the model's start flags'.
CoordinateBlock LayerBlock(const SCREEN_MODEL::LayerSystemState& state) {
  const CoordinateSystem& system = SCREEN_MODEL::SurveyLayerSystem();
  CoordinateBlock block;
  block.name = system.GetName();
  // An unknown system wins over a position out of zone. It also drops the name, while the out of
  // zone case keeps it above the reason.
  if (state.unknown) {
    block.name.clear();
    block.lines = {Tr(L"Cannot Start"), Tr(L"Unknown System"), L""};
  } else if (state.outOfZone) {
    block.lines = {Tr(L"Cannot Start"), Tr(L"Out of Zone"), L""};
  } else {
    FormatCoordinateText(state.x, state.y, state.z, block.lines[0], block.lines[1], block.lines[2], system.GetType(),
                         true);
  }
  return block;
}

}  // namespace

CKP4AS_MapControl::CKP4AS_MapControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                     const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, kWidth, kHeight, templates) {
  SetName(L"Map");
  SetDrawBackground(false);
  auto image = [this](eC_Value ix, eC_Value iy, eC_Value w, eC_Value h, ImageResource_t id) {
    auto* made = new CKP4Image(this, ix, iy, w, h, id, true);
    made->SetClickThrough(true);
    made->SetDisabled(true);
    return made;
  };
  background_ = image(0, 0, kWidth, kHeight, IMG_CONTROLS_ACTIONSCREEN_BACKGROUND);
  centre_ = image(0, 0, kWidth, kHeight, IMG_CONTROLS_ACTIONSCREEN_CENTER);
  // Centred on the map: 174 + 34 / 2 = 191 is half the width of 382, and 174 + 33 / 2 = 190.5 is
  // half the map's height of 381.
  accuracyCircle_ = image(174, 174, 34, 33, IMG_CONTROLS_ACTIONSCREEN_ACCURACY_CIRCLE_CIRCLE3);
  map_ = new KP4AS_Map(this, kWidth, 381);
  scale_ = image(0, 0, kWidth, kHeight, IMG_CONTROLS_ACTIONSCREEN_SCALE);
  scaleLabel_ = AddTileLabel(*this, 0, 373, kWidth, 30, templates.GetAS_MapScaleLabel().Storage());
  north_ = new CKP4CompassNorth(this, 0, -6, kWidth, kHeight, IMG_CONTROLS_ACTIONSCREEN_COMPASS_NORTH);
  distanceLabel_ = AddTileLabel(*this, 5, 5, kWidth, 30, templates.GetAS_MapDistanceLabel().Storage());
  // Starts hidden, which lets UpdateDistanceLabel return early until a stake survey is chosen.
  distanceLabel_->SetInvisible(true);
  coordinatesLabel_ = AddTileLabel(*this, 0, 32, kWidth, 355, templates.GetAS_MapCoordinatesLabel().Storage());
  // The two coordinate blocks are a column of lines (name, then three coordinates each); on one
  // line they run far off the panel with their line breaks drawn as boxes.
  coordinatesLabel_->GetLabel()->SetMultiLine(true);
  // Done here as well as in Update, which skips the label when there is no model.
  UpdateScaleLabel();
  // Must stay last: Update uses the map, images and labels made above. Called from a constructor,
  // it runs this class's version even if a derived class overrides it.
  Update();
}

void CKP4AS_MapControl::GetFocus() {
  CKP4BaseActionScreenControl::GetFocus();
  scale_->SetImage(IMG_CONTROLS_ACTIONSCREEN_SCALE_ACTIVE);
}

void CKP4AS_MapControl::LoseFocus(CGUIObject* next) {
  CKP4BaseActionScreenControl::LoseFocus(next);
  scale_->SetImage(IMG_CONTROLS_ACTIONSCREEN_SCALE);
}

void CKP4AS_MapControl::Update() {
  bool changed = false;
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) {
    // Each exchange reads and clears its request in one step, so a request raised while this
    // refresh is working is kept for the next one.
    if (model->mapRefreshRequested.exchange(false)) map_->Activate();
    if (model->mapResetRequested.exchange(false)) map_->ResetOverlay();
    // The exchange stands first so that the request is used up even when the overlay is missing.
    // On the first refresh the missing overlay alone is enough to select one. The selection comes
    // before UpdateOverlay below, which then works on the new overlay.
    if (model->surveyTypeChanged.exchange(false) || !map_->HasOverlay()) map_->SelectOverlay(model->lastSurveyType);
    UpdateScaleLabel();
    // The flag is cleared only when SetScale returns true; otherwise the same scale is tried again
    // at the next refresh.
    if (model->scaleChanged)
      model->scaleChanged = !map_->SetScale(Settings::GetValueDoubleById("Stng/ActionScreen/ScaleValue"));
    changed |= UpdateDistanceLabel();
    changed |= UpdateCoordinatesLabel();
    map_->UpdateOverlay();
    changed |= UpdateAccuracyCircle();
    Hide(*background_, model->overlayActive, changed);
  }
  // The overlay draws the survey as it grows: the whole panel is redrawn on every refresh (under
  // the test switch), changed or not.
  InvalidateIfChanged(true);
}

void CKP4AS_MapControl::UpdateScaleLabel() {
  std::wstring number, unit;
  // One decimal, as every distance the action screen shows in a scaled unit.
  FormatDistanceWithPrecision(LengthToMeters(Settings::GetValueDoubleById("Stng/ActionScreen/ScaleValue")),
                              number, unit, 1);
  SetLabelText(*scaleLabel_, number + unit);
}

// Only types 7 and 9 show a distance; type 8 counts as stake-out for the coordinates but not here.
// When the type changes away from these, the label is still visible, so one more pass runs to hide
// it, and later calls return at once.
bool CKP4AS_MapControl::UpdateDistanceLabel() {
  const int type = SURVEY::GetCurrentSurveyActionType();
  const bool stakeType = type == 7 || type == 9;
  if (distanceLabel_->IsInvisible() && !stakeType) return false;
  // The label's final state is worked out first, so that an unchanged one is not touched.
  auto* stake = dynamic_cast<SURVEY::CStakePoint*>(SURVEY::GetSurveyAction());
  const bool shown = stakeType && stake != nullptr && stake->HasTarget();
  bool changed = false;
  if (shown) {
    const CoordPoint delta = stake->GetStakeDelta();
    // Horizontal distance only: 3 north and 4 east give 5, whatever the difference in height.
    const double distance = std::hypot(delta.GetNorth(), delta.GetEast());
    std::wstring number = L"--", unit;
    // No figure before the action has a position (the offsets are NaN then).
    if (!std::isnan(distance)) FormatDistance(distance, number, unit);
    changed |=
        SetLabelText(*distanceLabel_, Tr(L"Distance:") + L" " + number + (unit.empty() ? L"" : L" " + unit));
  }
  // The text is set before the label is shown, so the old distance does not reappear with it.
  Hide(*distanceLabel_, !shown, changed);
  return changed;
}

bool CKP4AS_MapControl::UpdateCoordinatesLabel() {
  bool changed = false;
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution solution;
  // The order matters: the receiver is tested for null before it is asked, and the solution is
  // read only after it was filled. Leaving here keeps the stored blocks and the model's layer
  // flags as they were.
  if (SURVEY::IsSurveyStarted() || StartDelayArmed() || receiver == nullptr || !receiver->GetLastSolution(solution) ||
      !solution.hasPosition) {
    Hide(*coordinatesLabel_, true, changed);
    return changed;
  }
  // Pi / 180, as the solution is in degrees and the transformations take radians: 45 degrees
  // become about 0.785.
  constexpr double kRadians = 0.017453292519943295;
  const double latitude = solution.latitude * kRadians, longitude = solution.longitude * kRadians;
  const CoordinateBlock map = MapBlock(latitude, longitude, solution.height);
  // Checked once for both the model's start flags and the text, so the panel cannot give a reason
  // that disagrees with the flags.
  const SCREEN_MODEL::LayerSystemState check =
      SCREEN_MODEL::CheckLayerSystem(SCREEN_MODEL::SurveyLayerSystem(), latitude, longitude, solution.height);
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) SCREEN_MODEL::WriteLayerSystemFlags(*model, check);
  const bool layerFailed = check.unknown || check.outOfZone;
  const CoordinateBlock layer = LayerBlock(check);
  const int type = SURVEY::GetCurrentSurveyActionType();
  const bool stakeOut = type == 7 || type == 8 || type == 9;
  // These blocks feed only the test properties; the label is built from the fresh map and layer.
  // In a stake-out (7, 8 or 9) they keep their earlier values while the layer system works. If it
  // fails, the map block is emptied and the layer block carries the reason.
  if (!stakeOut) {
    mapBlock_ = map;
    layerBlock_ = layer;
  } else if (layerFailed) {
    mapBlock_ = CoordinateBlock{};
    layerBlock_ = layer;
  }
  changed |= SetLabelText(*coordinatesLabel_, CoordinatesPanelText(map, layer, type, layerFailed));
  Hide(*coordinatesLabel_, false, changed);
  return changed;
}

bool CKP4AS_MapControl::UpdateAccuracyCircle() {
  const std::optional<AccuracyCircle> circle =
      AccuracyCircleFor(Settings::GetValueTextById("Stng/Gnss/ReceiveData/AcceptPosition"));
  // A setting with no matching circle leaves the present image in place, and an unchanged type
  // does not load the image again.
  if (!circle || accuracyType_ == circle->type) return false;
  accuracyType_ = circle->type;
  accuracyCircle_->SetImage(circle->image);
  return true;
}

// Scale and distance are read from the labels, so a hidden distance label still reports its last
// text. Coordinates come from the stored blocks because their label holds both systems in one
// text.
AutoTests::PropertyMap CKP4AS_MapControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["CompassAngle"] = Util::ToString(north_->GetAngle());
  properties["Scale"] = Util::WideToUtf8(LabelText(*scaleLabel_));
  properties["Distance"] = Util::WideToUtf8(LabelText(*distanceLabel_));
  const std::pair<const char*, const CoordinateBlock*> blocks[] = {{"Map", &mapBlock_}, {"Layer", &layerBlock_}};
  for (const auto& [label, block] : blocks) {
    // Gives keys such as "Coordinates Map CS" and "Coordinates Layer Z".
    const std::string prefix = std::string("Coordinates ") + label + " ";
    properties[prefix + "CS"] = Util::WideToUtf8(block->name);
    properties[prefix + "X"] = Util::WideToUtf8(block->lines[0]);
    properties[prefix + "Y"] = Util::WideToUtf8(block->lines[1]);
    properties[prefix + "Z"] = Util::WideToUtf8(block->lines[2]);
  }
  properties["AccuracyType"] = accuracyType_;
  return properties;
}

}  // namespace ActionScreen
