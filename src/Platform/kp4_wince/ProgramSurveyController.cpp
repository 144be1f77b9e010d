/*
 * Builds the survey controller module, which joins the survey engine's controller to the device
 * manager's camera, sound input and audio, to the GUI command queue and to the action screen's
 * model. One object owns the adapters, the media ports made from them and the controller, and
 * publishes its survey control to the survey commands if none is there yet. Controller requests
 * leave through the ports as queued commands, sounds or timer updates. The order of the members
 * carries the lifetimes, and destruction first waits for queued long tasks.
 */
#include "Platform/kp4_wince/ProgramSurveyController.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SurveyCommands/SurveyManagerControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/kp4_wince/ProgramSurveyScreens.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/MapAccessResourceRegister.h"
#include "Survey/Media/MediaPorts.h"
#include "Survey/Media/SurveyController.h"
#include "Survey/Media/SurveyEvents.h"
#include "Survey/Media/VoiceRecorder.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Paths/ProgramPaths.h"

namespace AppStartup {

namespace {

WQKP4DeviceManager* Devices() { return WQKP4DeviceManager::GetInstance(); }

// The device manager's camera, asked for at every call: the controller outlives no device
// manager, but it is made before the camera is ever needed.
class DeviceCamera : public Media::IPhotoCamera {
 public:
  bool IsInitialized() const override {
    return With(false, [](Media::IPhotoCamera& c) { return c.IsInitialized(); });
  }
  bool Initialize(int startMode) override {
    return With(false, [startMode](Media::IPhotoCamera& c) { return c.Initialize(startMode); });
  }
  bool IsRunning() const override {
    return With(false, [](Media::IPhotoCamera& c) { return c.IsRunning(); });
  }
  bool Start() override {
    return With(false, [](Media::IPhotoCamera& c) { return c.Start(); });
  }
  void Shutdown() override {
    // With has to return something, so this void call hands back a true that is ignored.
    With(false, [](Media::IPhotoCamera& c) {
      c.Shutdown();
      return true;
    });
  }
  int SelectedSensor() const override {
    // Minus one means that there is no camera to ask, since 0 could be taken for a sensor's index.
    return With(-1, [](Media::IPhotoCamera& c) { return c.SelectedSensor(); });
  }
  bool SelectSensor(int index) override {
    return With(false, [index](Media::IPhotoCamera& c) { return c.SelectSensor(index); });
  }
  int ModeNumber() const override {
    return With(-1, [](Media::IPhotoCamera& c) { return c.ModeNumber(); });
  }
  bool Zoomed() const override {
    return With(false, [](Media::IPhotoCamera& c) { return c.Zoomed(); });
  }
  bool ApplyMode(int mode) override {
    return With(false, [mode](Media::IPhotoCamera& c) { return c.ApplyMode(mode); });
  }
  bool RestoreMode(int mode, bool zoom) override {
    return With(false, [mode, zoom](Media::IPhotoCamera& c) { return c.RestoreMode(mode, zoom); });
  }
  bool GrabFrame(CameraSnapshot& frame, int sensor) override {
    return With(false, [&frame, sensor](Media::IPhotoCamera& c) { return c.GrabFrame(frame, sensor); });
  }

 private:
  // Without a device manager or camera every answer is "none": a picture then fails with its
  // camera's status instead of touching a device that is not there.
  template <class Result, class Call>
  static Result With(Result none, Call call) {
    WQKP4DeviceManager* devices = Devices();
    WQCamera* camera = devices != nullptr ? devices->GetCamera() : nullptr;
    if (camera == nullptr) return none;
    // The adapter lives for this single call. Whatever has to last from Initialize to Start and
    // GrabFrame must therefore sit in the camera itself, not in the adapter.
    Media::WQCameraPhotoCamera photo(*camera);
    return call(photo);
  }
};

// The device manager's sound input, asked for at every call.
class DeviceVoiceInput : public Media::IVoiceInput {
 public:
  bool Start(const std::wstring& path, int maxDurationMs) override {
    SoundIn* input = Input();
    // As with the camera, a fresh adapter serves each call, so a recording begun here is later
    // stopped through another adapter over the same input. Without an input the start reports
    // false.
    return input != nullptr && Media::SoundInVoiceInput(*input).Start(path, maxDurationMs);
  }
  void Stop() override {
    if (SoundIn* input = Input()) Media::SoundInVoiceInput(*input).Stop();
  }
  void WaitIdle() override {
    if (SoundIn* input = Input()) Media::SoundInVoiceInput(*input).WaitIdle();
  }

 private:
  static SoundIn* Input() {
    WQKP4DeviceManager* devices = Devices();
    return devices != nullptr ? devices->GetSoundIn() : nullptr;
  }
};

// The survey engine as the survey commands see it; a stop shows what the collector gathered.
class ProgramSurveyControl : public Commands::SurveyCommands::SurveyManagerControl {
 public:
  void ShowAndClearCollectedErrors() override { COLLECT_ERROR::CollectError::Instance().ShowAndClear(); }
};

CGUICommandPtr MakeSurveyCommand(SURVEY::SurveyCommandKind kind) {
  namespace Survey = Commands::SurveyCommands;
  // There is no default branch, so a compiler that checks enum switches can point out a kind added
  // later. A value outside the four reaches the empty pointer at the end.
  switch (kind) {
    case SURVEY::SurveyCommandKind::StartPoint:
      return Survey::MakeStartPointCommand();
    case SURVEY::SurveyCommandKind::StopPoint:
      return Survey::MakeStopPointCommand();
    case SURVEY::SurveyCommandKind::StopAndGoStationary:
      return CGUICommandPtr(new Survey::StopANDGoStationaryCommand());
    case SURVEY::SurveyCommandKind::StopAndGoMoving:
      return CGUICommandPtr(new Survey::StopANDGoMovingCommand());
  }
  return CGUICommandPtr();
}

// Wraps a plain function as a command, so it takes its turn in the same queue as the survey
// commands. Whatever the function captures must stay valid until the queue runs it.
void PostToGui(std::function<void()> call) {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::CommandWithHandler(std::move(call))));
}

void PlayWithDeviceAudio(const std::wstring& path) {
  WQKP4DeviceManager* devices = Devices();
  // A missing device manager or audio object drops the sound without telling the caller.
  if (IAudioPlayback* audio = devices != nullptr ? devices->GetAudio() : nullptr) audio->PlaySnd(path);
}

// Gives a shared pointer with an empty owner: get() returns the storage's model, but the use count
// is 0 and copies do not keep the model alive. Without a storage the result is null, and
// ControllerPorts then leaves the duration timer port unset.
std::shared_ptr<SCREEN_MODEL::CActionScreenModel> ActionModelOf(ModelStorage* models) {
  if (models == nullptr) return nullptr;
  SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::CActionScreenModel>(*models);
  // The storage owns the model and goes after the controller.
  return std::shared_ptr<SCREEN_MODEL::CActionScreenModel>(std::shared_ptr<void>(),
                                                           models->GetModel<SCREEN_MODEL::CActionScreenModel>());
}

// Members are built in the order of their declaration and destroyed in reverse. The camera, the
// register and the voice input stand before media_, which holds their addresses, and media_ stands
// before installation_, which is built from it. Moving a member can leave a port pointing at
// something not yet made or already gone.
class InstalledSurveyController {
 public:
  explicit InstalledSurveyController(ModelStorage* models)
      : action_(ActionModelOf(models)),
        screens_(models),
        media_(MediaPorts()),
        installation_(media_),
        controller_(ControllerPorts(action_)) {
    Commands::SurveyCommands::SurveyCommandEnvironment commands =
        Commands::SurveyCommands::GetSurveyCommandEnvironment();
    // A control that is already in place wins. This module then installs nothing, and its
    // destructor leaves the environment alone.
    if (commands.survey == nullptr) {
      commands.survey = &control_;
      Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
      installedControl_ = true;
    }
  }
  ~InstalledSurveyController() {
    // The picture saves still queued use the ports and the register of this module.
    if (media_.longTasks != nullptr) media_.longTasks->WaitIdle();
    if (!installedControl_) return;
    // The environment is read again instead of restored from a saved copy, so changes made to its
    // other fields since construction survive.
    Commands::SurveyCommands::SurveyCommandEnvironment commands =
        Commands::SurveyCommands::GetSurveyCommandEnvironment();
    // If another control has replaced this one meanwhile, it stays; only the pointer to this
    // object's own member is cleared, before that member is destroyed.
    if (commands.survey == &control_) {
      commands.survey = nullptr;
      Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
    }
  }
  InstalledSurveyController(const InstalledSurveyController&) = delete;
  InstalledSurveyController& operator=(const InstalledSurveyController&) = delete;

 private:
  // Runs inside the initializer list while media_ is still being made, so it may use only members
  // declared above that one. Ports not set here, longTasks among them, keep their defaults.
  Media::MediaPorts MediaPorts() {
    Media::MediaPorts ports = Media::DefaultMediaPorts();
    ports.camera = &camera_;
    ports.resources = &resources_;
    ports.postToGui = &PostToGui;
    ports.voiceInput = &voice_;
    return ports;
  }

  // Static, so it cannot touch members by accident while the object is still being built; the
  // action model comes in as an argument.
  static SURVEY::ControllerPorts ControllerPorts(std::shared_ptr<SCREEN_MODEL::CActionScreenModel> action) {
    SURVEY::ControllerPorts ports;
    ports.isOn = [](const std::string& path) { return Settings::GetValueBoolById(path); };
    ports.surveyActionType = [] { return SURVEY::GetCurrentSurveyActionType(); };
    ports.surveyRunning = [] { return SURVEY::IsSurveyStarted(); };
    ports.postCommand = [](SURVEY::SurveyCommandKind kind) {
      CGUICommandHandler::Instance().AddCommand(MakeSurveyCommand(kind));
    };
    ports.playSound = &PlayWithDeviceAudio;
    if (action) {
      // The storage closes after the controller, so the model outlives every timer event.
      ports.setDurationTimer = [action](long seconds) { action->SetElapsedCount(static_cast<int>(seconds)); };
    }
    ports.programFolder = Util::GetProgramDirectory();
    return ports;
  }

  std::shared_ptr<SCREEN_MODEL::CActionScreenModel> action_;
  // The screen side of the survey commands, the stake-line steps and the survey layer.
  ProgramSurveyScreens screens_;
  DeviceCamera camera_;
  Media::MapAccessResourceRegister resources_;
  DeviceVoiceInput voice_;
  ProgramSurveyControl control_;
  // Remembers whether the constructor put control_ into the command environment, which decides if
  // the destructor has anything to withdraw.
  bool installedControl_ = false;
  Media::MediaPorts media_;
  // The recorders' ports from before the controller hears an event until after it has gone.
  Media::MediaPortsInstallation installation_;
  SURVEY::SurveyController controller_;
  // Last, so it leaves the kit's timer before anything it reaches goes.
};

}  // namespace

// The sink is made at the first call and is the same object for every caller, so a kept reference
// stays good until static objects are destroyed at exit.
SURVEY::ISurveyEventSink& ProgramSurveyEvents() {
  static SURVEY::HubSurveyEventSink events;
  return events;
}

KP4AppRegistry::ModulePtr CreateProgramSurveyController() {
  return CreateProgramSurveyControllerOver(GetModelStorage());
}

// Taking the storage as an argument lets a caller use one other than the program's own. The
// returned pointer keeps the real type's destructor, so releasing its last copy runs the wait and
// the withdrawal above.
KP4AppRegistry::ModulePtr CreateProgramSurveyControllerOver(ModelStorage* models) {
  return std::make_shared<InstalledSurveyController>(models);
}

}  // namespace AppStartup
