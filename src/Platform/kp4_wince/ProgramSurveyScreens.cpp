#include "Platform/kp4_wince/ProgramSurveyScreens.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Core/Settings/CustomSettings.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/KP4StakeLineSurveyScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "Settings/Interfaces/ICustomProperty.h"
#include "Settings/Objects/TModelProperty.h"
#include "Survey/StakeActions.h"
#include "Survey/StakeTargetResolution.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace AppStartup {

namespace {

using SCREEN_MODEL::CActionScreenModel;
using SCREEN_MODEL::GetScreenModel;

std::atomic<ProgramSurveyScreens*> installed{nullptr};
std::atomic<ModelStorage*> installedModels{nullptr};
// The thread the screens were installed on: the one that runs the kit's loop.
std::atomic<std::thread::id> guiThread{};

// The layers' systems the stake targets are resolved over; GUI thread.
SURVEY::LayerSystemLookup& Systems() {
  static SURVEY::LayerSystemLookup systems = &ProgramLayerSystem;
  return systems;
}

// The resolution works on one record of the pending ids and the target name; the action-screen
// model keeps them between the steps.
template <class Step>
void WithStakeChoice(CActionScreenModel& action, Step step) {
  SURVEY::StakeTargetChoice choice;
  choice.pendingFirst = action.firstStakeObjectId;
  choice.pendingSecond = action.secondStakeObjectId;
  choice.targetName = action.stakeInfoText;
  step(choice);
  action.firstStakeObjectId = choice.pendingFirst;
  action.secondStakeObjectId = choice.pendingSecond;
  action.stakeInfoText = choice.targetName;
}

void ChooseStakePoint(ModelStorage* models, const GUID& id) {
  CActionScreenModel& action = *GetScreenModel<CActionScreenModel>(*models);
  action.stakeLayerSystems = Systems();
  action.SetStakePointTarget(id);
}

// One end of the line: handed over when the current action is a stake line, the object could be
// read (the pending id is taken) and the action holds that end afterwards.
bool HandLineEnd(ModelStorage* models, bool start, const GUID& id) {
  auto line = std::dynamic_pointer_cast<SURVEY::CSurveyStakeLine>(SURVEY::GetSurveyActionShared());
  if (!line) return false;
  CActionScreenModel& action = *GetScreenModel<CActionScreenModel>(*models);
  WithStakeChoice(action, [start, &id](SURVEY::StakeTargetChoice& choice) {
    if (start) {
      choice.pendingFirst = id;
      SURVEY::ResolveStakeLineStart(choice, Systems());
    } else {
      choice.pendingSecond = id;
      SURVEY::ResolveStakeLineEnd(choice, Systems());
    }
  });
  const GUID& left = start ? action.firstStakeObjectId : action.secondStakeObjectId;
  return left == GUID{} && (start ? line->IsStartSet() : line->IsEndSet());
}

// The current layer's setting as the survey layer index sees it. The binding's first setting of
// it takes nothing from the stored text (the index was set before it: it stays 0 until a new
// choice), and each choice also goes to the survey manager, which the survey's storage and
// checks read. The index is the current manager's: without one the setting reads layer 0 and a
// choice has nowhere to go; the setting, bound once for the process, is told of the changes of
// whichever manager the adapter last reached.
class SurveyLayerProperty : public Settings::ICustomProperty {
 public:
  void SetFromSettingText(const std::wstring& text) override {
    int index = 0;
    Settings::TModelProperty<int>* layer = Index();
    if (layer != nullptr && Settings::PropertyText::Parse(text, index)) layer->SetValue(index);
  }
  void InitFromSettingText(const std::wstring&) override {}
  void GetSettingText(std::wstring& out) const override {
    if (Settings::TModelProperty<int>* layer = Index())
      layer->GetSettingText(out);
    else
      out = Settings::PropertyText::Format(0);
  }
  void SetEnabled(bool enabled) override {
    if (Settings::TModelProperty<int>* layer = Index()) layer->SetEnabled(enabled);
  }
  bool IsEnabled() const override {
    Settings::TModelProperty<int>* layer = Index();
    return layer == nullptr || layer->IsEnabled();
  }
  void Subscribe(ChangeHandler handler, const void* owner) override {
    changed_.Subscribe(handler, EventHandling::KeyOf(owner));
    Index();
  }
  void Unsubscribe(const void* owner) override { changed_.Unsubscribe(EventHandling::KeyOf(owner)); }

 private:
  // The current manager's property, which the adapter follows from then on (a second
  // subscription under the same key changes nothing).
  Settings::TModelProperty<int>* Index() const {
    SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance();
    if (survey == nullptr) return nullptr;
    Settings::TModelProperty<int>& layer = survey->GetCurrentLayerIndexProperty();
    layer.Subscribe([this](int value) { changed_.Raise(value); }, this);
    return &layer;
  }

  mutable EventHandling::TEventWithParameter<int> changed_;
};

SurveyLayerProperty& LayerProperty() {
  // Never destroyed: the setting that binds it lives to the end of the process.
  static auto* property = new SurveyLayerProperty();
  return *property;
}

}  // namespace

const CoordinateSystem* ProgramLayerSystem(int layerIndex) {
  CoordinateSystemsManager* systems = GetCoordinateSystemsManager();
  if (systems == nullptr || layerIndex < 0 || layerIndex >= static_cast<int>(CoordinateSystemsManager::kSlotCount))
    return nullptr;
  return &systems->GetSlot(static_cast<unsigned>(layerIndex));
}

ProgramSurveyScreens::ProgramSurveyScreens(ModelStorage* models, SURVEY::LayerSystemLookup systems)
    : models_(models) {
  if (models_ == nullptr) return;
  guiThread = std::this_thread::get_id();
  Systems() = systems ? std::move(systems) : SURVEY::LayerSystemLookup(&ProgramLayerSystem);
  Commands::SurveyCommands::SurveyCommandEnvironment commands = Commands::SurveyCommands::GetSurveyCommandEnvironment();
  if (commands.screens == nullptr) {
    commands.screens = this;
    Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
    installedScreens_ = true;
  }
  ModelStorage* held = models_;
  SCREEN_MODEL::KP4StakeLineSurveyScreenModel::SetStakeSteps(
      [held](const GUID& id) { return HandLineEnd(held, true, id); },
      [held](const GUID& id) { return HandLineEnd(held, false, id); });
  Core::SetCurrentLayerPropertySource([]() -> Settings::ICustomProperty* { return &LayerProperty(); });
  installedModels = models_;
  installed = this;
}

ProgramSurveyScreens::~ProgramSurveyScreens() {
  if (models_ == nullptr) return;
  ProgramSurveyScreens* self = this;
  if (installed.compare_exchange_strong(self, nullptr)) installedModels = nullptr;
  Core::SetCurrentLayerPropertySource(nullptr);
  SCREEN_MODEL::KP4StakeLineSurveyScreenModel::SetStakeSteps(nullptr, nullptr);
  Systems() = &ProgramLayerSystem;
  if (!installedScreens_) return;
  Commands::SurveyCommands::SurveyCommandEnvironment commands = Commands::SurveyCommands::GetSurveyCommandEnvironment();
  if (commands.screens == this) {
    commands.screens = nullptr;
    Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
  }
}

// The analyzer screen the survey command opens next starts a run at once, and the walk of its
// pictures ends on the action screen.
void ProgramSurveyScreens::RequestSpectrumAnalysis() {
  GetScreenModel<SCREEN_MODEL::EnvironmentAnalyzerModel>(*models_)->startOnOpen = true;
}

void ProgramSurveyScreens::DiscardPendingInput() {
  if (CGUIInputWindowsEx* input = CGUIInputWindowsEx::Instance()) input->DiscardPendingInput();
}

void ProgramSurveyScreens::PreparePointList(const std::wstring& title, int targetScreen,
                                            const std::wstring& buttonText,
                                            Commands::SurveyCommands::PointChoice choice) {
  auto* points = GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(*models_);
  SCREEN_MODEL::KP4AllPointsScreenModel::SelectionCallback chosen;
  ModelStorage* models = models_;
  if (choice == Commands::SurveyCommands::PointChoice::kStakePointTarget) {
    chosen = [models](const GUID& id) { ChooseStakePoint(models, id); };
  } else {
    chosen = [models](const GUID& id) { GetScreenModel<SCREEN_MODEL::MapModel>(*models)->SetSelectedObjectId(id); };
  }
  points->SetSelectionRequest(title, targetScreen, buttonText, chosen, false, false);
}

void ProgramSurveyScreens::PrepareStakeLineChoice() {
  ModelStorage* models = models_;
  GetScreenModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>(*models_)->SetLineChosenHandler(
      [models](const GUID& start, const GUID& end) {
        GetScreenModel<CActionScreenModel>(*models)->SetStakeLineTargets(start, end);
      });
}

void ApplyProgramSurveyType(ModelStorage* models) {
  if (models == nullptr) return;
  WithStakeChoice(*GetScreenModel<CActionScreenModel>(*models), [](SURVEY::StakeTargetChoice& choice) {
    SURVEY::ApplySurveyTypeSetting(choice, Systems());
  });
}

void OnSurveyTypeSettingChanged() {
  if (installed.load() == nullptr) return;
  if (std::this_thread::get_id() == guiThread.load()) {
    ApplyProgramSurveyType(installedModels.load());
    return;
  }
  // The survey manager's lifecycle belongs to the GUI thread; the screens may be gone by then.
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([] {
    if (installed.load() != nullptr) ApplyProgramSurveyType(installedModels.load());
  })));
}

void StartProgramSurvey(ModelStorage* models) {
  // Made when missing; the first making binds it to the survey layer.
  GetCurrentMapLayer();
  if (models != nullptr && installed.load() != nullptr) {
    ApplyProgramSurveyType(models);
  } else if (!SURVEY::IsSurveyStarted()) {
    SURVEY::CreateSurveyAction(SURVEY::GetSurveyTypeFromSetting());
  }
}

}  // namespace AppStartup
