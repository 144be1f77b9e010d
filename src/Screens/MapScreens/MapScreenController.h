#pragma once
// The map screen's state machine: what an input or a loading step means in the screen's current
// state. It is a table of rows (state, event, guard, action, target) tried in order; the screen's
// work is done through `IMapScreenOperations`, so the machine runs without a window.
//
// Events raised from inside an action wait in a queue and are processed, in order, once the
// current event is done. An action that throws turns into an ErrorEvent with its text. The first
// error is latched: the Error state keeps its text and tells the screen once (`OnError`); every
// raise but the key press throws it again until the screen is left.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "MapControl/Commands/RaiseMapScreenEventCommand.h"

namespace MapScreenStuff {

enum class MapScreenState {
  NotInitialized,
  LayersLoading,
  ShapesLoading,
  MapControlFilling,
  Initialized,
  Ready,
  KeyDown,
  MouseDown,
  MouseDrag,
  Error,
};
constexpr int kMapScreenStateCount = 10;

enum class MapScreenEvent {
  KeyDown,
  KeyUp,
  ScreenLeave,
  MouseUp,
  MouseMove,
  MouseDown,
  MouseDoubleClick,
  PreDraw,
  PostDraw,
  LayersWereLoaded,
  ShapesWereLoaded,
  MapControlWasFilled,
  AbortByUser,
  Error,
  RequestIsInError,
  RequestErrorText,
};
constexpr int kMapScreenEventCount = 16;

// The states as classes: their names in the log are what the type information gives them.
class MapScreenStateBase {
 public:
  virtual ~MapScreenStateBase() = default;
};
// Leaving either moving state stops the map's movement.
class MapScreenMovingStateBase : public MapScreenStateBase {};
class NotInitializedState : public MapScreenStateBase {};
class LayersLoadingState : public MapScreenStateBase {};
class ShapesLoadingState : public MapScreenStateBase {};
class MapControlFillingState : public MapScreenStateBase {};
class InitializedState : public MapScreenStateBase {};
class ReadyState : public MapScreenStateBase {};
class KeyDownState : public MapScreenMovingStateBase {};
class MouseDownState : public MapScreenStateBase {};
class MouseDragState : public MapScreenMovingStateBase {};
class ErrorState : public MapScreenStateBase {};

// The state's class name as the type information spells it, demangled
// ("MapScreenStuff::ReadyState"); the log lines give it.
const char* StateName(MapScreenState state);
const char* EventName(MapScreenEvent event);

// The continuous motions a held key starts.
enum class MapMotion { Up, Down, Left, Right, ZoomOut, ZoomIn };

// What the machine asks of its screen; GUI thread.
class IMapScreenOperations {
 public:
  virtual ~IMapScreenOperations() = default;
  virtual bool NeedsReload() = 0;
  virtual void StartLayersLoading() = 0;
  virtual void StartShapesLoading() = 0;
  virtual void StartMapControlFilling() = 0;
  virtual void InitializeMap() = 0;
  virtual void ShowReadingProgress() = 0;
  // Stops a running load and returns once the loader is idle.
  virtual void AbortLoaderAndWait() = 0;
  virtual void StopMoving() = 0;
  virtual void RunMapAction() = 0;
  // One pan step along (dx, dy) in screen directions (+y down), one zoom step (+1 in, -1 out).
  virtual void Step(int dx, int dy) = 0;
  virtual void ZoomStep(int direction) = 0;
  virtual void NextBackground() = 0;
  virtual void FitAll() = 0;
  virtual void ToggleFirstRenderFlag() = 0;
  virtual void StartMotion(MapMotion motion) = 0;
  virtual void MoveBy(float dx, float dy) = 0;
  virtual void ZoomInAt(float x, float y) = 0;
  // The user cancelled the load: back to the previous screen.
  virtual void GoBack() = 0;
  virtual void SetIdle() = 0;
  // Entering the Error state, once per error.
  virtual void OnError(const std::string& text) = 0;
};

class MapScreenController : public IMapScreenLocalController {
 public:
  // What an event carries.
  struct Event {
    MapScreenEvent kind = MapScreenEvent::PreDraw;
    int key = 0;
    float x = 0, y = 0;  // a move's delta or a double tap's place
    std::string text;
    bool handled = false;
  };
  using Guard = std::function<bool(const MapScreenController&, const Event&)>;
  using Action = std::function<void(MapScreenController&, Event&)>;
  struct Row {
    MapScreenState source;
    MapScreenEvent event;
    const char* guardName;  // "-" for none
    Guard guard;
    const char* actionName;  // "-" for none
    Action action;
    bool stays;  // an internal row: action only, no exit, no entry
    MapScreenState target;
  };

  // Starts in NotInitialized and logs that entry.
  explicit MapScreenController(IMapScreenOperations& screen);

  // The complete table, in the order rows are tried.
  static const std::vector<Row>& Table();
  static bool IsMovingKey(int key);
  static constexpr float kDragThresholdSquared = 16.0f;

  // Each processes its event and the events queued meanwhile; all but RaiseKeyDown throw
  // std::runtime_error with the error's text while the machine is in the Error state.
  bool RaiseKeyDown(int key);
  void RaiseKeyUp();
  void RaiseScreenLeave();
  void RaiseMouseUp();
  void RaiseMouseMove(float dx, float dy);
  void RaiseMouseDown();
  void RaiseMouseDoubleClick(float x, float y);
  void RaisePreDraw();
  void RaisePostDraw();
  void RaiseLayersWereLoaded();
  void RaiseShapesWereLoaded();
  void RaiseMapControlWasFilled();
  void RaiseAbortByUser();
  void RaiseError(const std::string& message);

  // IMapScreenLocalController (the loader's outcome commands).
  void ProcessEvent(const AbortByUserEvent& event) override;
  void ProcessEvent(const ShapesWereLoadedEvent& event) override;
  void ProcessEvent(const ErrorEvent& event) override;
  bool IsInErrorState() const override;
  std::string GetErrorText() const override;

  MapScreenState GetState() const { return state_; }
  float AccumulatedX() const { return accumulatedX_; }
  float AccumulatedY() const { return accumulatedY_; }

  // Processes one event (and what it queues); the handled flag of the event when it is the
  // first one of the call.
  bool Process(Event event);

 private:
  void Dispatch(Event& event);
  void Enter(MapScreenState target, const Event& event);
  void ThrowIfError();
  static void StepByKey(MapScreenController& self, Event& event);
  static void StartMoveByKey(MapScreenController& self, Event& event);

  IMapScreenOperations& screen_;
  MapScreenState state_ = MapScreenState::NotInitialized;
  std::string errorText_;
  float accumulatedX_ = 0, accumulatedY_ = 0;
  std::deque<Event> queue_;
  bool processing_ = false;
};

}  // namespace MapScreenStuff
