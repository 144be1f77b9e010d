/*
 * Keeps the action screen's tiles in step with the settings, the survey, the sound input and the
 * links. ReadLayoutInputs gathers their state into one snapshot, and Refresh applies it to the
 * kind table, creating and deleting tiles in controls_. The later steps, focus, tap commands and
 * updates, find their tiles in that map, so they must run after the layout. Init has to supply the
 * parent and the model before a refresh can place tiles or serve focus requests.
 */
#include "Screens/ActionScreen/Registry/ControlRegistry.h"

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/LayerSystemCheck.h"
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"
#include "Screens/ActionScreen/Registry/TapCommands.h"
#include "Sound/SoundIn.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace ActionScreen {

namespace {

// Each name is both the last part of a settings path and the key the shown rules pass to On(). A
// rule that tests a new name needs it here as well, or it reads as off.
const char* const kTestSettings[] = {
    "timer_visibility",    "satellites_visibility",    "survey_state_visibility",  "memory_visibility",
    "epoch_number_visibility", "RTK_visibility",       "NEU_visibility",           "rec_and_trans_visibility",
    "delay_visibility",    "AS_map_visibility",        "position_visibility",      "inclinometer_values_visibility",
    "azimuth_visibility"};

// A missing device manager or sound input counts as not recording, so the Memory tile is chosen
// over the Microphone tile.
bool Recording() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  SoundIn* sound = devices != nullptr ? devices->GetSoundIn() : nullptr;
  return sound != nullptr && sound->IsRecording();
}

// The direction is the middle part of the path: "ReceiveData" with "GSMFormat" reads
// "Stng/Gnss/ReceiveData/GSMFormat". The result holds one text for each of the four links.
std::vector<std::wstring> Formats(const char* direction) {
  std::vector<std::wstring> formats;
  for (const char* link : {"UHFModemFormat", "GSMFormat", "WIFIFormat", "BluetoothFormat"})
    formats.push_back(Settings::GetValueTextById(std::string("Stng/Gnss/") + direction + "/" + link));
  return formats;
}

// The result tile's variant by the survey type.
void ChooseResult(LayoutInputs& in) {
  // The type must already be in the snapshot, which is why ReadLayoutInputs calls this last.
  const int type = in.surveyType;
  // The shared pointer keeps the action alive for the rest of the function; it may be empty and is
  // tested before use.
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  const bool parcelShown = type == 2 && action && action->IsParcelResultShown();
  // Type 2 shows the coordinate until its parcel result is shown, then changes over, so these two
  // flags are never both set.
  in.coordinate = type == 1 || type == 5 || type == 6 || (type >= 9 && type <= 14) || (type == 2 && !parcelShown);
  in.parcelResult = parcelShown;
  // Gives null when there is no action or it is not a stake point, so the next line needs no
  // separate type check.
  const auto stake = std::dynamic_pointer_cast<SURVEY::CStakePoint>(action);
  // Type 7 without a target sets none of the five flags and ends up with the Empty Coordinate
  // tile. Type 9 with a target sets both this flag and the coordinate flag.
  in.neu = (type == 7 || type == 9) && stake && stake->HasTarget();
  in.trajectory = type == 4;
  in.stakeLine = type == 8;
}

}  // namespace

LayoutInputs ReadLayoutInputs(const SCREEN_MODEL::CActionScreenModel* model) {
  LayoutInputs in;
  for (const char* name : kTestSettings)
    in.test[name] = Settings::GetValueBoolById(std::string("Stng/ActionScreen/Test/") + name);
  in.controlsVisible = Settings::GetValueBoolById("Stng/ActionScreen/Test/controls_visibility");
  in.managing = Settings::GetValueBoolById("Stng/ActionScreen/SurveyManagingControlsVisibility");
  in.mapView = Settings::GetValueBoolById("Stng/ActionScreen/View/compas");
  in.durationManual = Settings::GetValueBoolById("Stng/Gnss/Duration/Duration_Type/Manual");
  in.durationTimed = Settings::GetValueBoolById("Stng/Gnss/Duration/Duration_Type/Timed");
  in.durationAccuracy = Settings::GetValueBoolById("Stng/Gnss/Duration/Duration_Type/Accuracy");
  in.surveying = SURVEY::IsSurveyActive();
  in.started = SURVEY::IsSurveyStarted();
  in.surveyType = SURVEY::GetCurrentSurveyActionType();
  in.recording = Recording();
  in.receiving = AnyFormatSet(Formats("ReceiveData"));
  in.transmitting = AnyFormatSet(Formats("TransmitData"));
  // Without a model the normal layout is used, with the centre panel closed.
  in.centerPanel = model != nullptr && model->alternateLayout;
  const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  in.delayRunning = delay->IsArmed() && delay->GetDelaySeconds() != 0.0f;
  in.canStart = SURVEY::CanStartSurvey();
  in.canStop = SURVEY::CanStopSurvey();
  in.canEnd = SURVEY::CanEndSurvey();
  ChooseResult(in);
  return in;
}

// Parent and model are kept as plain pointers and used again on later refreshes, so they must
// outlive that use. The templates are copied and replace those given to the constructor.
void ControlRegistry::Init(CGUICompositeObject* parent, SCREEN_MODEL::CActionScreenModel* model,
                           const StylesGen::IControlTemplates& style) {
  parent_ = parent;
  model_ = model;
  templates_ = style;
  Refresh();
}

void ControlRegistry::Refresh() {
  // The start check reads the layer system's flags, and the Map tile, their other writer, does
  // not exist while the centre panel is open: they are brought up to date here, before the Start
  // tile's enabled rule reads them.
  if (model_ != nullptr) SCREEN_MODEL::UpdateLayerSystemFlags(*model_);
  UpdateControlsLayout(ReadLayoutInputs(model_));
  ApplyFocusRequest();
  AssignControlCommands();
  UpdateAllControls();
}

// Both rules run for each kind, even for one that is hidden, so an enabled rule must not rely on
// its shown rule holding.
void ControlRegistry::UpdateControlsLayout(const LayoutInputs& inputs) {
  for (const ControlKind& kind : ControlKinds())
    AddOrRemoveControl(kind, kind.shown(inputs), kind.enabled(inputs), inputs.controlsVisible);
}

// A shown tile is made once and then reused, with just its greyed state set again on each call.
// When a survey starts, for example, Start's shown rule fails and that tile is deleted, while Stop
// is created in the same pass. With master off, every tile goes.
void ControlRegistry::AddOrRemoveControl(const ControlKind& kind, bool show, bool enabled, bool master) {
  const auto found = controls_.find(kind.name);
  if (show && master) {
    CKP4BaseActionScreenControl* control = found != controls_.end() ? found->second : nullptr;
    if (control == nullptr) {
      control = kind.create(parent_, kind, templates_);
      controls_[kind.name] = control;
    }
    control->SetGrayedOut(!enabled);
    return;
  }
  if (found == controls_.end()) return;
  CKP4BaseActionScreenControl* control = found->second;
  // The entry goes before the object, so a lookup by name during the destructor cannot return the
  // tile being deleted.
  controls_.erase(found);
  // The kit takes a deleted child out of its parent.
  delete control;
}

// A request for a tile that does not exist yet stays in the model and is tried again on the next
// refresh.
void ControlRegistry::ApplyFocusRequest() {
  if (model_ == nullptr) return;
  const std::wstring name = model_->GetFocusRequest();
  if (name.empty()) return;
  if (CKP4BaseActionScreenControl* control = FindControl(name)) {
    control->RequestFocus();
    // Cleared once served, or each later refresh would pull the focus back to this tile.
    model_->SetFocusRequest(std::wstring());
  }
}

void ControlRegistry::AssignControlCommands() {
  for (const TapCommand& tap : TapCommands()) {
    CKP4BaseActionScreenControl* control = FindControl(tap.name);
    // A command already present is kept, and a new one is built just when it is needed.
    if (control != nullptr && !control->GetCommand()) control->SetCommand(tap.make());
  }
}

void ControlRegistry::UpdateAllControls() {
  // Update must not add or remove tiles in controls_, since erasing the current entry would break
  // this loop.
  for (const auto& entry : controls_) entry.second->Update();
}

// Works on the tiles as the last refresh left them. If neither can be pressed, the focus stays
// where it is.
void ControlRegistry::FocusSurveyManagingControl() {
  for (const wchar_t* name : {L"SurveyManaging - Start", L"SurveyManaging - Stop"}) {
    CKP4BaseActionScreenControl* control = FindControl(name);
    if (control != nullptr && !control->IsInvisible() && !control->IsGrayedOut()) {
      control->RequestFocus();
      return;
    }
  }
}

// Null means the tile is not on screen now. Do not keep the pointer across a refresh, which may
// delete the tile.
CKP4BaseActionScreenControl* ControlRegistry::FindControl(const std::wstring& name) const {
  const auto found = controls_.find(name);
  return found != controls_.end() ? found->second : nullptr;
}

}  // namespace ActionScreen
