#pragma once
// The screen side of the survey as the program composes it, over one model storage:
// - the survey commands' screen port (Commands::SurveyCommands::ISurveyScreens): a spectrum
//   analysis a survey's start or stop asks for starts as the analyzer screen opens; the point lists
//   they open hand the chosen point on (a stake-out point becomes the stake-out action's target
//   and its name the action screen's target text; a map point becomes the map's selected
//   object), the stake-line screen's two points go to the action-screen model's stake objects,
//   and the kit's input media drops what piled up behind a guarded key;
// - the stake-line screen model's two steps: each hands one of the action-screen model's stake
//   objects to the current stake-line action (false when it could not be read or handed over);
// - the survey's layer: the custom setting "Maps/CurrentLayerIndex" is bound to the survey layer
//   index when it is first made, takes the stored choice then, and every choice after reaches the
//   survey manager, so the points, the start check, the coordinate tile and the base position all
//   use the chosen layer and its system.
//
// The survey controller module holds one for its life; everything is removed when it goes
// (the layer property itself lives as long as the process, since the setting keeps it).
// GUI thread.

#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Survey/StakeTargetResolution.h"

class CoordinateSystem;
class ModelStorage;

namespace AppStartup {

// The system of a layer index (0-9) in the registry's coordinate-systems manager; null outside
// that range or without a manager.
const CoordinateSystem* ProgramLayerSystem(int layerIndex);

class ProgramSurveyScreens : public Commands::SurveyCommands::ISurveyScreens {
 public:
  // Null models: nothing is installed. The stake targets are resolved over the layers' systems
  // of `systems` (the registry's coordinate-systems manager when empty).
  explicit ProgramSurveyScreens(ModelStorage* models, SURVEY::LayerSystemLookup systems = {});
  ~ProgramSurveyScreens() override;
  ProgramSurveyScreens(const ProgramSurveyScreens&) = delete;
  ProgramSurveyScreens& operator=(const ProgramSurveyScreens&) = delete;

  void RequestSpectrumAnalysis() override;
  void DiscardPendingInput() override;
  void PreparePointList(const std::wstring& title, int targetScreen, const std::wstring& buttonText,
                        Commands::SurveyCommands::PointChoice choice) override;
  void PrepareStakeLineChoice() override;

 private:
  ModelStorage* models_;
  bool installedScreens_ = false;
};

// The action of "Stng/Survey/Actions/ActionType" made current when no survey runs, and the
// stake-out targets the action-screen model and the action still name resolved again.
void ApplyProgramSurveyType(ModelStorage* models);
// What the survey-type setting's mapper runs: at once on the GUI thread, posted to the kit's
// queue from any other; nothing while no ProgramSurveyScreens lives.
void OnSurveyTypeSettingChanged();
// The start-up's survey steps, after the map database is loaded: the current layer's setting made
// (restoring the stored layer), the survey manager given that layer, the survey type applied.
void StartProgramSurvey(ModelStorage* models);

}  // namespace AppStartup
