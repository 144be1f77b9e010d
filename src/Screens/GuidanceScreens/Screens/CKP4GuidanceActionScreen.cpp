/*
 * Shows the guidance field with its panel buttons and light bar, and turns bottom line presses and
 * keys into changes of the view or of the simulated tractor. The constructor lays out the field
 * view first and the panel afterwards in a fresh grid. It also publishes the field view through
 * Guidance::CurrentFieldControl, by which other screens' commands reach it, and the destructor
 * withdraws it. The tractor's pose lives in the field view, so key handling and the test
 * properties both work on that one object.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"

#include <algorithm>
#include <cmath>

#include "Controls/BottomLine/BottomLineButtons.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Guidance/EngineParameters.h"
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"
#include "Guidance/VehicleSimulator.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceLightBarControl.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace {

constexpr double kSteeringStep = 0.05235988;

Guidance::GuidanceSession& Session() { return Guidance::GuidanceSession::Instance(); }

double Wide(float value) { return static_cast<double>(value); }

}  // namespace

CKP4GuidanceActionScreen::CKP4GuidanceActionScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), panel_(std::make_unique<CKP4GuidanceControlPanel>()) {
  SetCacheable(true);
  // Comes before the field view and the panel are created, so that both start from the loaded
  // guidance settings.
  Guidance::LoadAllSettings();

  // The empty record: no captions, the zoom icons.
  bottomLine = BottomLineButtons::MakeEmpty();
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  // The zoom commands hold a reference to this screen, with zooming in on the right button and
  // zooming out on the left.
  bottomLine.right.SetCommand(CGUICommandPtr(new GuidanceCommands::ZoomInCommand(*this)));
  bottomLine.left.SetCommand(CGUICommandPtr(new GuidanceCommands::ZoomOutCommand(*this)));

  // The field view fills the builder's grid area beside the column of panel buttons: the
  // column's width, the two bounds and a gap between view and column come off the width; the
  // status bar and the bottom line off the height.
  ScreenBuilder& builder = GetBuilder();
  // The row height has to be set before InitGrid, and the grid must exist before its area can be
  // read for the view's origin below.
  builder.PushRowHeight(layout.GetButtonHeight());
  builder.InitGrid(GetWidth(), GetHeight());
  const float width = GetWidth();
  const float fieldWidth = width - GuidancePanelBase::kButtonSize - 2 * layout.GetLeftBound() - layout.GetHorizontalGap();
  const float fieldHeight = GetHeight() - layout.GetStatusBarHeight() - layout.GetBottomLineHeight();
  // The viewport's origin in window pixels: this screen's place plus the view's place in the grid.
  const CGUIRect& area = builder.GetGrid().area;
  field_ = new CKP4GuidanceFieldControl(this, fieldWidth, fieldHeight, static_cast<int>(GetAbsXPos() + area.x1),
                                        static_cast<int>(GetAbsYPos() + area.y1),
                                        builder.GetIdGenerator().Reserve(1));
  field_->SetScreen(this);
  builder.GetGrid().SetRowAlignment(0);
  builder.GetGrid().AddCell(field_);
  builder.GetGrid().Arrange();
  Guidance::CurrentFieldControl = field_;

  // The bottom line or its label may be missing. lightBar_ then stays null, which is why
  // GetAutoTestProperties tests it before each use.
  if (CKP4BottomLine* line = GetBottomLine()) {
    if (CKP4Label* label = line->GetCaptionLabel()) {
      lightBar_ = new CKP4GuidanceLightBarControl(this, label->GetWidth(), 40, static_cast<int>(label->GetAbsXPos()),
                                                  0, 0);
      // Over the bottom line's centre label, whatever this screen's own offset.
      lightBar_->SetXPos(label->GetAbsXPos() - GetAbsXPos());
      // Positions are relative to this screen, so its own offset is taken off to land at 440 in
      // window pixels. With the screen at 40 the relative position is 400.
      lightBar_->SetYPos(440 - GetAbsYPos());
    }
  }
  // The field view has been arranged by now. Starting the grid anew lets the panel place its
  // buttons from the beginning instead of after the view's cell.
  builder.GetGrid().Clear();
  builder.InitGrid(GetWidth(), GetHeight());
  panel_->Init(*this, builder);
}

CKP4GuidanceActionScreen::~CKP4GuidanceActionScreen() {
  // Another instance of this screen may have published its own view in the meantime; clearing the
  // pointer without the comparison would cut that one off.
  if (Guidance::CurrentFieldControl == field_) Guidance::CurrentFieldControl = nullptr;
}

void CKP4GuidanceActionScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // Applied at each initialisation and not in the constructor, because the screen is cacheable and
  // the simulator may have been switched since it was built.
  ApplySimulatorMode(Guidance::IsSimulatorOn());
}

// With the simulator on, the field is made usable and redrawn at once. With it off, the state is
// left to the panel's first button, which is only refreshed.
void CKP4GuidanceActionScreen::ApplySimulatorMode(bool simulatorOn) {
  if (simulatorOn) {
    field_->SetGrayedOut(false);
    field_->SetDisabled(false);
    field_->InvalidateArea();
  } else {
    panel_->RefreshFirstButton();
  }
}

eC_String CKP4GuidanceActionScreen::GetTitle() const {
  return eC_String(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"));
}

AutoTests::PropertyMap CKP4GuidanceActionScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  auto& engine = Session().Engine();
  properties.emplace("Deviation", field_->DeviationText());
  properties.emplace("Message", field_->CentreMessage());
  properties.emplace("BoundaryPoints", std::to_string(engine.RecordedBoundary().size()));
  properties.emplace("HasBoundary", engine.HasBoundary() ? "1" : "0");
  properties.emplace("HasABLine", engine.HasABLine() ? "1" : "0");
  properties.emplace("Rows", std::to_string(engine.SwathStrips().size()));
  properties.emplace("Tracking", panel_->Toggles().tracking ? "1" : "0");
  properties.emplace("CoverQuads", std::to_string(Session().GetCoverage().SavedQuadCount()));
  properties.emplace("LitGreen", lightBar_ ? std::to_string(lightBar_->Model().Green().size()) : "0");
  // The lit LEDs by colour, "green|yellow|red", each a comma list of LED numbers.
  std::string lit;
  if (lightBar_) {
    const auto& model = lightBar_->Model();
    // The bar is written before yellow and red even if a group is empty, so the three places can
    // be told apart. Green 4 and 5 with red 9 give "4,5||9"; a bar with nothing lit gives "||",
    // and no light bar an empty text.
    for (const auto* leds : {&model.Green(), &model.Yellow(), &model.Red()}) {
      if (leds != &model.Green()) lit += '|';
      for (std::size_t i = 0; i < leds->size(); ++i) lit += (i ? "," : "") + std::to_string((*leds)[i]);
    }
  }
  properties.emplace("LitLeds", lit);
  const Guidance::TractorPose& pose = field_->Pose();
  properties.emplace("Position", std::to_string(pose.x) + " " + std::to_string(pose.y));
  properties.emplace("Speed", std::to_string(pose.speed));
  // The pose keeps the heading in radians; the factor is 180 divided by pi, so the property is in
  // degrees.
  properties.emplace("Heading", std::to_string(pose.heading * 57.29577951308232));
  return properties;
}

void CKP4GuidanceActionScreen::ToggleViewMode() {
  // Switches between 0 and 1: 0 becomes 1, and 1 or anything above goes back to 0.
  const int mode = Guidance::ViewMode < 1 ? Guidance::ViewMode + 1 : 0;
  Guidance::ViewMode = mode;
  // On entering mode 1 a pan in progress is ended and the buttons are reset, unless the panel is
  // busy, in which case both are left alone. Going back to mode 0 skips this step.
  if (mode == 1 && !field_->IsPanelBusy()) {
    field_->EndPan();
    panel_->UpdateButtons(0);
  }
  panel_->ShowViewMode(mode);
  field_->InvalidateArea();
}

bool CKP4GuidanceActionScreen::DoButtonDown(eC_Value absX, eC_Value absY) {
  // The pressed button is found through the focus system and not from the coordinates, which is
  // why they go unused. The press counts as handled even if no panel button was hit.
  if (panel_->SelectPressedButton(CGUIFocus::GetPressedObject())) panel_->HighlightPressed();
  (void)absX;
  (void)absY;
  return true;
}

// Keys belong to this screen while the focus is on it or on something inside it. Without any focus
// the answer is no, and OnKeyDown passes the key to the base class.
bool CKP4GuidanceActionScreen::HandlesKeys() const {
  const CGUIObject* focus = CGUIFocus::GetFocussedObject();
  return focus && (focus == this || focus->IsDescendantOf(this));
}

bool CKP4GuidanceActionScreen::OnKeyDown(int key) {
  if (!HandlesKeys()) return CKP4BaseScreen::OnKeyDown(key);
  const bool simulator = Guidance::IsSimulatorOn();
  // A reference on purpose: the changes below must reach the field view's own pose and not a copy.
  Guidance::TractorPose& pose = field_->Pose();
  auto& sim = Guidance::VehicleSimulator::Instance();
  // These keys work with or without the simulator. Only the reset does more when it is on: it also
  // puts the tractor back to its initial pose and restarts the simulator's time.
  switch (key) {
    case kZoomOutKey: field_->ZoomOut(); return true;
    case kZoomInKey: field_->ZoomIn(); return true;
    case kResetKey:
      field_->ResetZoom();
      if (simulator) {
        pose = {};
        sim.ResetSimulatorTime();
      }
      return true;
    default: break;
  }
  // From here on the keys drive the simulated tractor. Without the simulator they go to the base
  // class, so they cannot alter a pose that is not simulated.
  if (!simulator) return CKP4BaseScreen::OnKeyDown(key);
  switch (key) {
    // The steps and the limit are reckoned in double, the results kept in single precision.
    case kSlowerKey:
      // A step that would make the speed negative is not taken at all: 0.5 goes to 0, while 0.3
      // stays 0.3. The tractor therefore cannot be made to reverse with this key.
      if (Wide(pose.speed) - 0.5 >= 0) pose.speed = static_cast<float>(Wide(pose.speed) - 0.5);
      return true;
    case kFasterKey: pose.speed = static_cast<float>(Wide(pose.speed) + 0.5); return true;
    case kLeftKey:
      // Steering to the left raises the angle and steering to the right lowers it, with the
      // simulator's maximum used as the bound on both sides, once as it is and once negated.
      if (Wide(pose.steeringAngle) < sim.GetMaxSteeringAngle())
        pose.steeringAngle = static_cast<float>(Wide(pose.steeringAngle) + kSteeringStep);
      return true;
    case kRightKey:
      if (Wide(pose.steeringAngle) > -sim.GetMaxSteeringAngle())
        pose.steeringAngle = static_cast<float>(Wide(pose.steeringAngle) - kSteeringStep);
      return true;
    default: return CKP4BaseScreen::OnKeyDown(key);
  }
}
