#include "Screens/HydroGuidanceScreens/CKP4HGActionScreen.h"

#include "GuiKit/Object/CGUICompositeObject.h"
#include <algorithm>

#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Enumerations/StyleEnumerations.h"
#include "Guidance/EngineParameters.h"
#include "Commands/HydroCommands/NearestObjectCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Commands/HydroCommands/ViewCommands.h"
#include "Guidance/Hydro/ReceiverListeners.h"
#include "Guidance/VehicleSimulator.h"
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"
#include "Guidance/Hydro/SettingsSnapshot.h"
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"
#include "Screens/HydroGuidanceScreens/HydroColours.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanel.h"
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanelLeft.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Screens/HydroGuidanceScreens/HydroSymbols.h"
#include "Utils/OpenGL/TrackPointRing.h"

namespace {

constexpr float kColumn = 40;

HydroGuidanceScreens::HydroSession& Session() { return HydroGuidanceScreens::HydroSession::Instance(); }

WQRM::ReceiverModelPtr CurrentReceiverModel() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = devices != nullptr ? devices->GetReceiver() : nullptr;
  return receiver != nullptr ? receiver->GetReceiverManager().GetReceiverModel() : WQRM::ReceiverModelPtr();
}

}  // namespace

CKP4HGActionScreen::CKP4HGActionScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), right_(std::make_unique<CKP4HGControlPanel>()), left_(std::make_unique<CKP4HGControlPanelLeft>()) {
  HydroGuidance::ReceiverListeners::SetProgramModelLookup(&CurrentReceiverModel);
  HydroGuidance::InitDisplayDefaults(Session().State().settings);
  Session().State().ResetState();
  SetCacheable(true);
  Guidance::LoadAllSettings();

  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  bottomLine.right.caption = eC_String();
  bottomLine.left.caption = eC_String();
  bottomLine.right.imageId = IMG_BOTTOMLINE_ICONS_ZOOMRIGHT;
  bottomLine.left.imageId = IMG_BOTTOMLINE_ICONS_ZOOMLEFT;
  bottomLine.right.SetCommand(CGUICommandPtr(new HydroGuidanceCommands::ZoomInCommand()));
  bottomLine.left.SetCommand(CGUICommandPtr(new HydroGuidanceCommands::ZoomOutCommand()));

  // The view lies between the two 40-pixel columns, from just under the status bar to the
  // screen's bottom; the columns stand at the screen's left bound from either edge.
  const float width = GetWidth();
  const float bound = layout.GetLeftBoundActionScreen();
  const float gap = layout.GetHorizontalGap();
  const float bar = layout.GetStatusBarHeight();
  // Each column is a grid of its own over the screen's area: one button a row, the keys moving
  // up and down within it and on from the last button to the first.
  GetBuilder().GetGrid().Clear();
  GetBuilder().InitGrid(width, GetHeight());
  left_->Init(*this, GetBuilder());
  // The viewport's origin in window pixels: this screen's place plus the view's.
  field_ = new CKP4HGFieldControl(this, width - 2 * kColumn - 2 * bound - 2 * gap, GetHeight() - bar,
                                  static_cast<int>(GetAbsXPos() + bound + gap + kColumn),
                                  static_cast<int>(GetAbsYPos() + bar - layout.GetUpBound()),
                                  GetBuilder().GetIdGenerator().Reserve(1));
  field_->SetXPos(bound + gap + kColumn);
  field_->SetYPos(bar - layout.GetUpBound());
  field_->onViewMode = [this](int mode) { left_->ShowViewMode(mode); };
  field_->SetScreen(this);
  GetBuilder().GetGrid().Clear();
  GetBuilder().InitGrid(width, GetHeight());
  right_->Init(*this, GetBuilder());

  HydroGuidance::LoadColors();
  Session().RenewStore();
  auto& environment = Session().Environment();
  environment.view = field_;
  HydroGuidanceCommands::SetEnvironment(&environment);
  HydroGuidance::Task::SetEditorOpener(&HydroGuidanceCommands::OpenEditorOf);
  // The file screens start from the guidance folder after every construction.
  HydroGuidanceCommands::WriteSetting(HydroGuidanceCommands::kCurrentFolder, HydroGuidanceCommands::DataFolder() + L"\\Guidance");
}

CKP4HGActionScreen::~CKP4HGActionScreen() {
  listeners_.reset();
  // The view goes with the screen: commands run later find no view and do nothing.
  auto& environment = Session().Environment();
  if (environment.view == field_) environment.view = nullptr;
  if (HydroGuidanceCommands::GetEnvironment() == &environment) HydroGuidanceCommands::SetEnvironment(nullptr);
}

void CKP4HGActionScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  if (Guidance::IsSimulatorOn()) {
    // The arrow keys steer the simulated vessel: the view holds the focus.
    field_->SetFocussable(true);
    field_->RequestFocus();
  } else {
    right_->RefreshFirstButton();
  }
}

void CKP4HGActionScreen::OnActivate() {
  auto& state = Session().State();
  Guidance::ModelSettingValues values;
  // The debug centring needs a receiver model the device manager holds, beside its two switches.
  HydroGuidance::LoadSettings(state.settings, values, CurrentReceiverModel() != nullptr);
  // The recorded path's ring keeps points at least this far apart (0.01 to 5 m, no 0.1 m floor).
  MinTrackPointDistance = state.settings.minRecPathPointsDist;
  HydroGuidance::BuildBoatSymbol();
  // The colour editor may have changed them while this screen waited in the cache.
  HydroGuidance::LoadColors();
  state.CreateStateLock();
  // One listener set at a time, however often the screen is activated.
  listeners_.reset();
  listeners_ = std::make_unique<HydroGuidance::ReceiverListeners>();
  state.UpdateTitle();
  field_->ResetViewCenter();
  field_->UpdateScaleBarFully();
  if (state.settings.centerOnLoadedTask) state.CentreVesselOnTask();
  Session().CheckSystemName();
}

void CKP4HGActionScreen::OnDeactivate() {
  // No receiver message reaches the engine while another screen is shown; the lock goes after
  // the listeners, which were subscribed under it.
  listeners_.reset();
  Session().State().DeleteStateLock();
}

eC_String CKP4HGActionScreen::GetTitle() const {
  // The manager shows this before activation; activation then puts the task's title in the bar.
  return eC_String(Settings::GetValueTextById("Stng/Guidance/Field/FieldName"));
}

AutoTests::PropertyMap CKP4HGActionScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties.emplace("Solution", eC_String(field_->SolutionText()).ToUtf8());
  return properties;
}

bool CKP4HGActionScreen::DoClick(eC_Value, eC_Value) {
  right_->SelectPressedButton(CGUIFocus::GetPressedObject());
  return true;
}

void CKP4HGActionScreen::SwitchViewMode() { field_->SwitchViewMode(); }

bool CKP4HGActionScreen::HandlesKeys() const {
  const CGUIObject* focus = CGUIFocus::GetFocussedObject();
  return focus && (focus == this || focus->IsDescendantOf(this));
}

HydroGuidanceScreens::SimulatedVessel CKP4HGActionScreen::TakeVessel() const {
  const auto& state = Session().State();
  return {state.velocity, state.heading, state.simulatorSteeringAngle};
}

void CKP4HGActionScreen::PutVessel(const HydroGuidanceScreens::SimulatedVessel& vessel) {
  auto& state = Session().State();
  state.velocity = vessel.velocity;
  state.simulatorSteeringAngle = vessel.steeringAngle;
}

bool CKP4HGActionScreen::OnKeyDown(int key) {
  if (!HandlesKeys()) return CKP4BaseScreen::OnKeyDown(key);
  auto& simulator = Guidance::VehicleSimulator::Instance();
  const bool simulatorOn = Guidance::IsSimulatorOn();
  switch (key) {
    case kEventKey: HydroGuidanceCommands::PlaceEventCommand().Do(); return true;
    case kZoomOutKey: field_->ZoomOut(); return true;
    case kZoomInKey: field_->ZoomIn(); return true;
    case kResetKey:
      field_->ResetZoom();
      if (simulatorOn) {
        Session().State().simulatorRestart = true;
        simulator.ResetSimulatorTime();
      }
      return true;
    default: break;
  }
  if (!simulatorOn) return CKP4BaseScreen::OnKeyDown(key);
  HydroGuidanceScreens::SimulatedVessel vessel = TakeVessel();
  const auto limit = static_cast<float>(simulator.GetMaxSteeringAngle());
  switch (key) {
    case kFasterKey: HydroGuidanceScreens::Faster(vessel); break;
    case kSlowerKey: HydroGuidanceScreens::Slower(vessel); break;
    case kRightKey: HydroGuidanceScreens::SteerRight(vessel, limit); break;
    case kLeftKey: HydroGuidanceScreens::SteerLeft(vessel, limit); break;
    default: return CKP4BaseScreen::OnKeyDown(key);
  }
  PutVessel(vessel);
  return true;
}
