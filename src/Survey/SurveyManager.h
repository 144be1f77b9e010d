#pragma once
// The survey engine's single instance and the only way the program creates, starts, stops,
// clears, ends and switches the current survey action. It owns the mediator, the raw-data
// recorder, the tilt auto-starter, the registry and the survey delay; screens follow the survey
// through its numbered events (0 made, 1 started, 2 stopped, 3 cleared, 4 ended, 5 stop-and-go
// switch), the media side through the typed events of the environment's sink.
//
// The lifecycle operations and the events belong to the GUI thread; the queries may be called
// from any thread (each takes the registry's lock only while it fetches the action).

#include <atomic>
#include <map>
#include <memory>

#include "Survey/ISurveyAction.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyMapStore.h"
#include "Survey/SurveyMediator.h"
#include "Survey/SurveyPorts.h"
#include "Settings/Objects/TModelProperty.h"
#include "Survey/SurveyRegistry.h"
#include "Utils/Events/TEvent.h"

namespace SURVEY {

enum SurveyEventNumber : int {
  kActionMadeEvent = 0,
  kStartedEvent = 1,
  kStoppedEvent = 2,
  kClearedEvent = 3,
  kEndedEvent = 4,
  kStopAndGoEvent = 5,
};

class SurveyManager {
 public:
  // Missing parts are the real ones: the raw-data recorder over the environment's data recorder
  // and the tilt auto-starter of its setting, subscribed to that setting through the
  // environment's setting observers (the application adds it to its 100 ms timer through
  // GetAutoStarter).
  struct Parts {
    std::unique_ptr<IRawDataRecorder> recorder;
    std::unique_ptr<IAutoStarter> autoStarter;
    SurveyRegistry::Factory factory;
    std::function<double()> delayClock;
  };

  // Publishes the instance and listens to the environment map's database events.
  SurveyManager();
  explicit SurveyManager(Parts parts);
  ~SurveyManager();
  SurveyManager(const SurveyManager&) = delete;
  SurveyManager& operator=(const SurveyManager&) = delete;

  static SurveyManager* GetInstance();
  // The index of the map layer that receives surveyed objects, shared by the screens (the layer
  // setting binds it) and the survey utility functions; the point models follow its changes. Made
  // with the manager at 0 and gone with it, its subscribers with it: a caller without a manager
  // takes layer 0. Written on the GUI thread.
  Settings::TModelProperty<int>& GetCurrentLayerIndexProperty() { return currentLayer_; }
  // The instance's property value as the manager last saw it (0 without a manager); any thread.
  static int GetCurrentLayerIndex();
  // The Name setting advanced past the names the current map already has (PointNames.h).
  static void AdvancePointName();
  // As GetSurveyAction, for this manager: borrowed, never null (the registry makes its do-nothing
  // action current when it holds none).
  ISurveyAction* GetCurrentAction() { return registry_.GetCurrentAction().get(); }
  SurveySettingKeys& GetLastSurveyInfo() { return registry_.GetLastSurveyInfo(); }
  SurveyRegistry& GetRegistry() { return registry_; }
  SurveyMediator& GetMediator() { return mediator_; }
  SurveyDelay& GetSurveyDelay() { return delay_; }
  IAutoStarter& GetAutoStarter() { return *autoStarter_; }

  // The factory's table: the action of a survey type (1-14) with its setting; any other number
  // gives the do-nothing action. The registry and the map's drawing and point adding make their
  // actions here.
  static std::shared_ptr<ISurveyAction> CreateSurveyAction(int type, std::shared_ptr<ISurveySetting> setting);
  // Makes the current action of a type (the registry's), not a new one.
  void CreateSurveyAction(int type);
  void StartSurvey();
  bool StopSurvey();
  void ClearSurvey();
  void EndSurvey();
  void ChangeStopAndGoMode(int mode);
  // The epochs the action had taken when the last StopSurvey stopped it (none: no point was
  // stored then); -1 before the first stop.

  EventHandling::TEvent<>& GetEvent(int number) { return events_[number]; }
  void UnsubscribeAll(EventHandling::EventKey key);
  void SetKeepLastSurveyInformation(bool keep) { keepLastSurveyInformation_ = keep; }

  // The map-database listener: keeps the length and area of polylines and parcels current.
  void OnDatabaseEvent(const MapDatabaseEvent& event);
  void RefreshShapeMeasures(MapsDb::MapsDbShapeRecord& shape);

 private:
  bool SuppressesMedia() const;
  void RequestPhotos(int moment, int delivery);
  void RequestVoiceStart(bool start);
  void RequestVoiceStop();
  Util::GeodeticPosition CaptureBasePosition();
  void Raise(int number) { events_[number].Raise(0); }

  SurveyMediator mediator_;
  std::unique_ptr<IRawDataRecorder> recorder_;
  std::unique_ptr<IAutoStarter> autoStarter_;
  SurveyRegistry registry_;
  SurveyDelay delay_;
  std::map<int, EventHandling::TEvent<>> events_;
  // The layer index with a copy for the survey's storage, which reads it on the receiver's
  // thread; the copy is set before any subscriber hears of the change, so a subscriber that asks
  // GetCurrentLayerIndex reads the new value.
  class LayerIndexProperty : public Settings::TModelProperty<int> {
   public:
    LayerIndexProperty() : Settings::TModelProperty<int>(0) {}
    void SetValue(const int& value) override {
      copy_.store(value);
      Settings::TModelProperty<int>::SetValue(value);
    }
    int Copy() const { return copy_.load(); }

   private:
    std::atomic<int> copy_{0};
  };
  // Goes first, before the event table and the survey's parts.
  LayerIndexProperty currentLayer_;
  bool keepLastSurveyInformation_ = true;
  ISurveyMapStore* listenedMap_ = nullptr;
};

// Free queries over the instance.
std::shared_ptr<ISurveyAction> GetSurveyActionShared();
// Borrowed: the registry keeps it alive until another action becomes current. Never null: without
// a manager it is a do-nothing action of type 0.
ISurveyAction* GetSurveyAction();
bool IsSurveyStarted();
int GetCurrentSurveyActionType();
bool IsStakeOutSurvey();
void CreateSurveyAction(int type);
void StopAndEndSurvey();
// The longest each receiver read of the base position waits.
constexpr int kBaseReadTimeoutMs = 3000;
// The base position the receiver received from its base station; false when there is none.
bool ReadReceivedBasePosition(Util::GeodeticPosition& base);

}  // namespace SURVEY
