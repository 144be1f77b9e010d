/*
 * Runs the survey lifecycle on the registry's current action: create, start, stop, clear and end,
 * with a numbered event raised for each step that goes through. Starting and stopping also drive
 * the raw-data recorder, the mediator, and the voice and photo requests sent to the event sink.
 * Whether a survey runs is not stored here but asked of the action, so the guards at the top of
 * the methods depend on its IsRunning. The free functions reach the manager through the published
 * instance and have fallback answers when there is none.
 */
#include "Survey/SurveyManager.h"

#include <atomic>

#include "Coordinates/SystemKeyForms.h"
#include "Survey/AutoStarterByInclinometer.h"
#include "Survey/AveragingActions.h"
#include "Survey/GnssRawDataRecorder.h"
#include "Survey/PointNames.h"
#include "Survey/PolyShapeMeasure.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/GuidConversion.h"

namespace SURVEY {
namespace {

std::atomic<SurveyManager*> instance{nullptr};

bool IsStakeOutType(int type) { return type >= 7 && type <= 9; }

constexpr const char* kAutoStartSetting = "Stng/Gnss/MountingMethod/AutoStartStopByTilt";

}  // namespace

SurveyManager::SurveyManager() : SurveyManager(Parts{}) {}

SurveyManager::SurveyManager(Parts parts)
    : recorder_(parts.recorder ? std::move(parts.recorder) : std::make_unique<GnssRawDataRecorder>(nullptr)),
      autoStarter_(parts.autoStarter ? std::move(parts.autoStarter)
                                     : std::make_unique<AutoStarterByInclinometer>(
                                                           kAutoStartSetting, GetSurveyEnvironment().settingObservers)),
      registry_(std::move(parts.factory)),
      delay_(std::move(parts.delayClock)) {
  delay_.Cancel();
  // Published once the members are built, so a caller that finds the instance does not meet a
  // half-made one.
  instance.store(this);
  // The map is remembered so that the destructor detaches from this same one, even if the
  // environment has been given another since.
  listenedMap_ = GetSurveyEnvironment().map;
  if (listenedMap_ != nullptr)
    listenedMap_->SetEventHandler([this](const MapDatabaseEvent& event) { OnDatabaseEvent(event); });
}

SurveyManager::~SurveyManager() {
  // The handler captures this, so it is removed before the members it would use go away.
  if (listenedMap_ != nullptr) listenedMap_->SetEventHandler({});
  events_.clear();
  mediator_.Stop();
  SurveyManager* self = this;
  // Clears the pointer only if it still names this manager; a newer one that has published itself
  // stays reachable.
  instance.compare_exchange_strong(self, nullptr);
}

SurveyManager* SurveyManager::GetInstance() { return instance.load(); }

int SurveyManager::GetCurrentLayerIndex() {
  SurveyManager* manager = GetInstance();
  return manager != nullptr ? manager->currentLayer_.Copy() : 0;
}

// The qualified name selects the free function; unqualified, the method would call itself.
void SurveyManager::AdvancePointName() { SURVEY::AdvancePointName(); }

void SurveyManager::CreateSurveyAction(int type) {
  Util::Log("SurveyManager::CreateSurveyAction()", true, Util::LogSurveyManager);
  if (registry_.HasCurrentAction()) {
    // Asking for the type that is already current changes nothing and raises no event.
    if (registry_.GetCurrentAction()->GetType() == type) return;
    // A running action is left as it is (EndSurvey does nothing while it runs): callers stop a
    // running survey first, through StopAndEndSurvey.
    EndSurvey();
  }
  registry_.CreateCurrentAction(type);
  // Stake-outs follow the position while stopped, so their mediator runs from creation; for the
  // other types it waits for StartSurvey.
  if (IsStakeOutType(type))
    mediator_.Start();
  else
    mediator_.Stop();
  Raise(kActionMadeEvent);
}

void SurveyManager::StartSurvey() {
  if (IsSurveyStarted()) return;
  const std::shared_ptr<ISurveyAction> action = registry_.GetCurrentAction();
  const GUID id = NewObjectId();
  // The action is started before the recorder and the mediator, so it is already running when they
  // begin.
  action->Start(id);
  recorder_->StartRecording();
  RequestVoiceStart(true);
  mediator_.Start();
  Raise(kStartedEvent);
  RequestPhotos(0, 1);
}

bool SurveyManager::StopSurvey() {
  // Done before the running check, so a pending delayed start is dropped even when no survey runs
  // and the answer is false.
  if (delay_.IsArmed()) delay_.Cancel();
  if (!IsSurveyStarted()) return false;
  const std::shared_ptr<ISurveyAction> action = registry_.GetCurrentAction();
  const int type = action->GetType();
  // The base must be in the action before Stop. Reading it can hold the caller for up to two
  // receiver timeouts, 6 seconds in total.
  action->SetBasePosition(CaptureBasePosition());
  RequestPhotos(1, 0);
  if (!IsStakeOutType(type)) mediator_.Stop();
  action->Stop();
  recorder_->StopRecording();
  RequestVoiceStop();
  // Types 4 and 11 step the name with IncrementPointName, stake-outs leave it alone, and the rest
  // move past names already in the map.
  if (type == 4 || type == 11)
    IncrementPointName();
  else if (!IsStakeOutType(type))
    SURVEY::AdvancePointName();
  Raise(kStoppedEvent);
  // Has to follow action->Stop(), because ClearSurvey returns at once while the action runs.
  if (!keepLastSurveyInformation_) ClearSurvey();
  return true;
}

void SurveyManager::ClearSurvey() {
  if (IsSurveyStarted()) return;
  registry_.GetCurrentAction()->ClearMeasurement();
  Raise(kClearedEvent);
}

void SurveyManager::EndSurvey() {
  if (IsSurveyStarted()) return;
  const std::shared_ptr<ISurveyAction> action = registry_.GetCurrentAction();
  // The action is finished but stays current; a new one takes its place through
  // CreateSurveyAction.
  action->Finish();
  if (action->GetType() == 2 || action->GetType() == 3) AdvanceParcelName();
  Raise(kEndedEvent);
}

// Switches a running survey to a new object without stopping it: the voice recording of the old
// object is ended first, then the action gets a fresh id, its mode and an advanced point name
// before recording is requested again.
void SurveyManager::ChangeStopAndGoMode(int mode) {
  if (!IsSurveyStarted()) return;
  const std::shared_ptr<ISurveyAction> action = registry_.GetCurrentAction();
  RequestVoiceStop();
  action->SetObjectId(NewObjectId());
  action->SetMode(mode);
  SURVEY::AdvancePointName();
  RequestVoiceStart(false);
  recorder_->WriteEventMarks(mode);
  recorder_->QueueRecordedFiles();
  RequestPhotos(0, 1);
  Raise(kStopAndGoEvent);
}

void SurveyManager::UnsubscribeAll(EventHandling::EventKey key) {
  // The table gets an entry when an event is first asked for or raised, so this walks just the
  // events used so far.
  for (auto& [number, event] : events_) event.Unsubscribe(key);
}

bool SurveyManager::SuppressesMedia() const {
  const int type = GetCurrentSurveyActionType();
  // Type 5 is outside the range although it shares its action class with type 6, so it still asks
  // for photos and voice.
  return type >= 6 && type <= 9;
}

void SurveyManager::RequestPhotos(int moment, int delivery) {
  if (!SuppressesMedia()) EventSink().NeedRecordPhoto({moment, delivery});
}

void SurveyManager::RequestVoiceStart(bool start) {
  if (!SuppressesMedia()) EventSink().NeedStartVoiceRecording(start);
}

void SurveyManager::RequestVoiceStop() {
  if (!SuppressesMedia()) EventSink().NeedStopVoiceRecording();
}

// Type 10 takes the receiver's own reference position, the other types the one received from a
// base station. A failure is not reported to StopSurvey.
Util::GeodeticPosition SurveyManager::CaptureBasePosition() {
  Util::GeodeticPosition base;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  if (receiver == nullptr) return base;
  // The survey stops all the same; without a base its points get no base row.
  if (GetCurrentSurveyActionType() == 10) {
    std::string text;
    if (!receiver->ReadParameter("/par/pos/pd/ref/pos/geo", text, kBaseReadTimeoutMs) || !base.Parse(text, true))
      base.SetUndefined();
  } else {
    ReadReceivedBasePosition(base);
  }
  return base;
}

bool ReadReceivedBasePosition(Util::GeodeticPosition& base) {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  if (receiver == nullptr) return false;
  std::string text;
  // The validity flag is read first; unless it is exactly "on" the position is not requested and
  // base stays untouched.
  if (!receiver->ReadParameter("/par/rover/base/pos/got/gps/valid", text, kBaseReadTimeoutMs) || text != "on")
    return false;
  if (!receiver->ReadParameter("/par/rover/base/pos/got/gps/geo", text, kBaseReadTimeoutMs)) return false;
  if (!base.Parse(text, true)) {
    base.SetUndefined();
    return false;
  }
  return true;
}

void SurveyManager::OnDatabaseEvent(const MapDatabaseEvent& event) {
  // The related object is the shape to measure again, so an event lacking either id, or relating
  // to something other than a polyline or polygon, is ignored.
  if (event.firstObject.IsNil() || event.relatedObject.IsNil()) return;
  if (event.relatedType != kPolylineObject && event.relatedType != kPolygonObject) return;
  ISurveyMapStore* map = GetSurveyEnvironment().map;
  MapsDb::MapsDbShapeRecord shape;
  if (map == nullptr || !map->ReadShape(shape, event.relatedObject, false)) return;
  RefreshShapeMeasures(shape);
}

void SurveyManager::RefreshShapeMeasures(MapsDb::MapsDbShapeRecord& shape) {
  ISurveyMapStore* map = GetSurveyEnvironment().map;
  if (map == nullptr) return;
  std::vector<CoordPoint> points;
  for (const MapsDb::ObjectSetLink& member : shape.setLinks) {
    MapsDb::MapsDbShapeRecord vertex;
    // A vertex that cannot be read or has no coordinate is skipped, so its neighbours are measured
    // as if joined directly.
    if (!map->ReadShape(vertex, member.objId, true) || vertex.coordinates.empty()) continue;
    const MapsDb::MapsDbCoordRecord& row = vertex.coordinates.front();
    CoordPoint point;
    // The coordinates stay in the row's own system; the keys tell the measurement which one that
    // is.
    point.Keys = CS::SplitCompoundKey(Util::GuidToBracedWString(row.coordSysId.ToGUID()));
    point.SetX(row.r[0]).SetY(row.r[1]).SetZ(row.r[2]);
    points.push_back(point);
  }
  double length = 0, area = 0;
  // What is not measured (fewer than two readable vertices, a system of no known type, no systems
  // to read) is 0 and 0, and is written: a length stored before the vertices changed no longer
  // belongs to them.
  MeasurePolyShape(points, shape.Type(), length, area);
  shape.length = length;
  shape.area = area;
  map->UpdateShape(shape, false);
}

// The shared pointer keeps the action alive for the caller even if another becomes current
// meanwhile. Without a manager each call makes a new do-nothing action.
std::shared_ptr<ISurveyAction> GetSurveyActionShared() {
  SurveyManager* manager = SurveyManager::GetInstance();
  return manager != nullptr ? manager->GetRegistry().GetCurrentAction() : MakeDummySurveyAction();
}

ISurveyAction* GetSurveyAction() {
  SurveyManager* manager = SurveyManager::GetInstance();
  if (manager != nullptr) return manager->GetCurrentAction();
  // Before the manager exists and after it is gone a caller still gets an action to ask: one
  // do-nothing action for the process, never destroyed, so a pointer taken late stays valid.
  static const std::shared_ptr<ISurveyAction>* const none = new std::shared_ptr<ISurveyAction>(MakeDummySurveyAction());
  return none->get();
}

bool IsSurveyStarted() {
  SurveyManager* manager = SurveyManager::GetInstance();
  // HasCurrentAction is asked first because fetching from an empty registry would make the
  // do-nothing action current.
  if (manager == nullptr || !manager->GetRegistry().HasCurrentAction()) return false;
  return manager->GetCurrentAction()->IsRunning();
}

int GetCurrentSurveyActionType() {
  SurveyManager* manager = SurveyManager::GetInstance();
  if (manager == nullptr || !manager->GetRegistry().HasCurrentAction()) return 0;
  return manager->GetCurrentAction()->GetType();
}

bool IsStakeOutSurvey() { return IsStakeOutType(GetCurrentSurveyActionType()); }

void CreateSurveyAction(int type) {
  if (SurveyManager* manager = SurveyManager::GetInstance()) manager->CreateSurveyAction(type);
}

void StopAndEndSurvey() {
  if (SurveyManager* manager = SurveyManager::GetInstance()) {
    // The order matters, as EndSurvey does nothing while the action runs. The result is ignored so
    // that a survey already stopped is still ended.
    manager->StopSurvey();
    manager->EndSurvey();
  }
}

}  // namespace SURVEY
