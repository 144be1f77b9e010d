/*
 * Runs the map screen's state machine from one static table of rows. A raise wraps its input in an
 * Event and passes it to Process, which has Dispatch look for the first row that fits the current
 * state and event and whose guard agrees. That row's action runs, and Enter then switches the
 * state. An event raised while another is running is queued, so no action sees the state change
 * underneath it. An exception from a guard or action becomes a queued error event, whose text a
 * raise can then throw to its caller.
 */
#include "Screens/MapScreens/MapScreenController.h"

#include <array>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "Utils/Logging/Log.h"

namespace MapScreenStuff {

namespace {

using S = MapScreenState;
using E = MapScreenEvent;
using C = MapScreenController;
using Event = MapScreenController::Event;
using Row = MapScreenController::Row;

constexpr int kKeyMapAction = 1;
// The arrows: 2 down, 3 up, 4 left, 5 right.
constexpr int kKeyDownArrow = 2;
constexpr int kKeyUp = 3;
constexpr int kKeyLeft = 4;
constexpr int kKeyRight = 5;
constexpr int kKeyMap = 16;
constexpr int kKeyZoomOut = 22;
constexpr int kKeyZoomIn = 23;
constexpr int kKeyNextBackground = 25;
constexpr int kKeyFit = 27;
constexpr int kKeyRenderFlag = 28;

bool MovingKey(const C&, const Event& e) { return C::IsMovingKey(e.key); }
// Key 16 passes neither this guard nor MovingKey. In Ready and MouseDown it therefore drops
// through to the unguarded KeyDown row below them, which starts loading the layers.
bool OtherKey(const C&, const Event& e) { return !C::IsMovingKey(e.key) && e.key != kKeyMap; }

void StoreMessage(C&, Event&) {}  // the entry of Error keeps the event's text (see Enter)
void Handled(C&, Event& e) { e.handled = true; }

// One row; `stays` marks an internal row.
Row R(S source, E event, S target, const char* actionName = "-", C::Action action = nullptr,
      const char* guardName = "-", C::Guard guard = nullptr) {
  return Row{source, event, guardName, std::move(guard), actionName, std::move(action), false, target};
}
// The target repeats the source only to fill the field: Dispatch returns from an internal row
// before it reads the target.
Row Stay(S source, E event, const char* actionName, C::Action action, const char* guardName = "-",
         C::Guard guard = nullptr) {
  return Row{source, event, guardName, std::move(guard), actionName, std::move(action), true, source};
}
// Every state but Error has this row. A second error therefore finds no match in Error and is
// dropped, which is what keeps the first text.
Row ToError(S source) { return R(source, E::Error, S::Error, "store the message", &StoreMessage); }

}  // namespace

// The names are indexed by the enum's value, so their order must be that of MapScreenState. The
// strings are static, so the returned pointer stays valid after the call.
const char* StateName(MapScreenState state) {
  static const std::array<std::string, kMapScreenStateCount> names = {
      boost::core::demangle(typeid(NotInitializedState).name()),
      boost::core::demangle(typeid(LayersLoadingState).name()),
      boost::core::demangle(typeid(ShapesLoadingState).name()),
      boost::core::demangle(typeid(MapControlFillingState).name()),
      boost::core::demangle(typeid(InitializedState).name()),
      boost::core::demangle(typeid(ReadyState).name()),
      boost::core::demangle(typeid(KeyDownState).name()),
      boost::core::demangle(typeid(MouseDownState).name()),
      boost::core::demangle(typeid(MouseDragState).name()),
      boost::core::demangle(typeid(ErrorState).name())};
  return names[static_cast<std::size_t>(state)].c_str();
}

// Indexed by the enum's value like StateName, so a new event needs its name at the same position.
// An entry left out at the end would compile and be a null pointer.
const char* EventName(MapScreenEvent event) {
  static const char* const names[kMapScreenEventCount] = {
      "KeyDownEvent",          "KeyUpEvent",          "ScreenLeaveEvent",         "MouseUpEvent",
      "MouseMoveEvent",        "MouseDownEvent",      "MouseDoubleClickEvent",    "PreDrawEvent",
      "PostDrawEvent",         "LayersWereLoadedEvent", "ShapesWereLoadedEvent",  "MapControlWasFilledEvent",
      "AbortByUserEvent",      "ErrorEvent",          "RequestEventBase<bool>",   "RequestEventBase<std::string>"};
  return names[static_cast<int>(event)];
}

// These are the keys that lead to the KeyDown state, where a repeated press starts a continuous
// motion. StartMoveByKey has a case for each of them, so the two lists must change together.
bool MapScreenController::IsMovingKey(int key) {
  return key == kKeyUp || key == kKeyDownArrow || key == kKeyLeft || key == kKeyRight || key == kKeyZoomOut ||
         key == kKeyZoomIn;
}

// Built on the first call and shared by all controllers. The rows hold no controller of their own:
// guards and actions receive it as an argument.
const std::vector<Row>& MapScreenController::Table() {
  static const std::vector<Row> table = [] {
    // Turns a plain screen operation into an action by capturing only the member pointer; the
    // screen itself is looked up in the controller when the action runs.
    const auto ops = [](void (IMapScreenOperations::*op)()) {
      return [op](C& self, Event&) { (self.screen_.*op)(); };
    };
    // Together with noReload this covers both answers, so a PreDraw in NotInitialized always finds
    // a row. When a reload is needed the screen is asked twice, once by each row's guard.
    const C::Guard needsReload = [](const C& self, const Event&) { return self.screen_.NeedsReload(); };
    const C::Guard noReload = [](const C& self, const Event&) { return !self.screen_.NeedsReload(); };
    // Tests the sum including the move at hand, without storing it. After a stored (3, 2), a move
    // of (1, 1) gives 4² + 3² = 25 > 16 and the drag starts; a sum of exactly (4, 0) gives 16 and
    // does not.
    const C::Guard dragStarted = [](const C& self, const Event& e) {
      const float x = self.accumulatedX_ + e.x, y = self.accumulatedY_ + e.y;
      return x * x + y * y > kDragThresholdSquared;
    };
    const C::Guard dragNotStarted = [dragStarted](const C& self, const Event& e) { return !dragStarted(self, e); };
    // Passes on the current move only. The small moves summed up before the drag began are not
    // added to it.
    const C::Action moveBy = [](C& self, Event& e) { self.screen_.MoveBy(e.x, e.y); };
    const C::Action accumulate = [](C& self, Event& e) {
      self.accumulatedX_ += e.x;
      self.accumulatedY_ += e.y;
    };
    const C::Action zoomInAt = [](C& self, Event& e) { self.screen_.ZoomInAt(e.x, e.y); };
    const C::Action goBack = ops(&IMapScreenOperations::GoBack);
    const C::Action setIdle = ops(&IMapScreenOperations::SetIdle);
    const C::Action startLayers = ops(&IMapScreenOperations::StartLayersLoading);
    const C::Action initialize = ops(&IMapScreenOperations::InitializeMap);
    const C::Action abortAndWait = ops(&IMapScreenOperations::AbortLoaderAndWait);
    const C::Action requestBool = [](C&, Event& e) { e.handled = true; };
    const C::Action requestText = [](C& self, Event& e) { e.text = self.errorText_; };
    // The order matters where a state has several rows for one event: the first whose guard agrees
    // wins, so an unguarded row has to come after the guarded ones. An event without a row in the
    // current state is ignored.
    return std::vector<Row>{
        R(S::NotInitialized, E::PreDraw, S::Initialized, "InitializeMap", initialize, "not NeedsReload", noReload),
        R(S::NotInitialized, E::PreDraw, S::LayersLoading, "StartLayersLoading", startLayers, "NeedsReload",
          needsReload),
        ToError(S::NotInitialized),
        R(S::LayersLoading, E::LayersWereLoaded, S::ShapesLoading, "StartShapesLoading",
          ops(&IMapScreenOperations::StartShapesLoading)),
        ToError(S::LayersLoading),
        R(S::ShapesLoading, E::ShapesWereLoaded, S::MapControlFilling, "StartMapControlFilling",
          ops(&IMapScreenOperations::StartMapControlFilling)),
        R(S::ShapesLoading, E::AbortByUser, S::NotInitialized, "go back", goBack),
        // The loader's answer to an abort on leaving is dropped with the screen's generation.
        R(S::ShapesLoading, E::ScreenLeave, S::NotInitialized, "AbortLoaderAndWait", abortAndWait),
        Stay(S::ShapesLoading, E::PostDraw, "ShowReadingProgress", ops(&IMapScreenOperations::ShowReadingProgress)),
        ToError(S::ShapesLoading),
        R(S::MapControlFilling, E::MapControlWasFilled, S::Initialized, "InitializeMap", initialize),
        // No row for leaving while the map control fills: the fill's wait operation stays due and
        // ends the state when the screen draws again.
        ToError(S::MapControlFilling),
        R(S::Initialized, E::PostDraw, S::Ready, "SetIdle", setIdle),
        R(S::Initialized, E::ScreenLeave, S::NotInitialized),
        ToError(S::Initialized),
        R(S::Ready, E::KeyDown, S::Ready, "StepByKey", &C::StepByKey, "not a moving key", &OtherKey),
        R(S::Ready, E::KeyDown, S::KeyDown, "StepByKey", &C::StepByKey, "a moving key", &MovingKey),
        R(S::Ready, E::KeyDown, S::LayersLoading, "StartLayersLoading", startLayers),
        R(S::Ready, E::MouseDown, S::MouseDown),
        R(S::Ready, E::MouseMove, S::MouseDown),
        R(S::Ready, E::MouseDoubleClick, S::Ready, "ZoomInAt", zoomInAt),
        R(S::Ready, E::ScreenLeave, S::NotInitialized),
        ToError(S::Ready),
        Stay(S::KeyDown, E::KeyDown, "StartMoveByKey", &C::StartMoveByKey),
        R(S::KeyDown, E::KeyUp, S::Ready),
        R(S::KeyDown, E::MouseDown, S::MouseDown),
        R(S::KeyDown, E::ScreenLeave, S::NotInitialized),
        ToError(S::KeyDown),
        R(S::MouseDown, E::KeyDown, S::Ready, "StepByKey", &C::StepByKey, "not a moving key", &OtherKey),
        R(S::MouseDown, E::KeyDown, S::KeyDown, "StepByKey", &C::StepByKey, "a moving key", &MovingKey),
        R(S::MouseDown, E::KeyDown, S::LayersLoading, "StartLayersLoading", startLayers),
        R(S::MouseDown, E::MouseUp, S::Ready),
        R(S::MouseDown, E::MouseMove, S::MouseDrag, "MoveBy", moveBy, "drag started", dragStarted),
        Stay(S::MouseDown, E::MouseMove, "accumulate", accumulate, "drag not started", dragNotStarted),
        R(S::MouseDown, E::ScreenLeave, S::NotInitialized),
        ToError(S::MouseDown),
        Stay(S::MouseDrag, E::MouseMove, "MoveBy", moveBy),
        R(S::MouseDrag, E::MouseUp, S::Ready),
        R(S::MouseDrag, E::MouseDown, S::MouseDown),
        R(S::MouseDrag, E::KeyDown, S::Ready),
        // No row for leaving while dragging: a cached screen shown again goes on with the drag,
        // and the next release returns it to Ready.
        ToError(S::MouseDrag),
        Stay(S::Error, E::KeyDown, "mark the key handled", &Handled),
        Stay(S::Error, E::RequestIsInError, "set the result to true", requestBool),
        Stay(S::Error, E::RequestErrorText, "copy the error text", requestText),
        R(S::Error, E::ScreenLeave, S::NotInitialized),
    };
  }();
  return table;
}

// Only the reference is kept, so the screen must outlive the controller. No screen operation is
// called here.
MapScreenController::MapScreenController(IMapScreenOperations& screen) : screen_(screen) {
  Util::Log(std::string("State was changed to ") + StateName(state_), true, Util::LogMapScreen);
}

// The single step for the first press of a key. The handled flag is set before the call, so a step
// that throws still reports its key as handled; only a key without a case sets it back to false.
void MapScreenController::StepByKey(C& self, Event& e) {
  e.handled = true;
  IMapScreenOperations& s = self.screen_;
  switch (e.key) {
    case kKeyMapAction: s.RunMapAction(); break;
    case kKeyDownArrow: s.Step(0, 1); break;
    case kKeyUp: s.Step(0, -1); break;
    case kKeyLeft: s.Step(-1, 0); break;
    case kKeyRight: s.Step(1, 0); break;
    case kKeyZoomOut: s.ZoomStep(-1); break;
    case kKeyZoomIn: s.ZoomStep(1); break;
    case kKeyNextBackground: s.NextBackground(); break;
    case kKeyFit: s.FitAll(); break;
    case kKeyRenderFlag: s.ToggleFirstRenderFlag(); break;
    default: e.handled = false;
  }
}

// Runs for a further KeyDown while the state is already KeyDown, as when a held key repeats. The
// motion ends when Dispatch leaves that state and calls StopMoving.
void MapScreenController::StartMoveByKey(C& self, Event& e) {
  e.handled = true;
  IMapScreenOperations& s = self.screen_;
  switch (e.key) {
    case kKeyDownArrow: s.StartMotion(MapMotion::Down); break;
    case kKeyUp: s.StartMotion(MapMotion::Up); break;
    case kKeyLeft: s.StartMotion(MapMotion::Left); break;
    case kKeyRight: s.StartMotion(MapMotion::Right); break;
    case kKeyZoomOut: s.StartMotion(MapMotion::ZoomOut); break;
    case kKeyZoomIn: s.StartMotion(MapMotion::ZoomIn); break;
    default: e.handled = false;
  }
}

// A nested call, made from inside an action, only queues its event and returns false, whatever
// becomes of that event later. The outer call works through the queue before it returns.
bool MapScreenController::Process(Event event) {
  if (processing_) {
    queue_.push_back(std::move(event));
    return false;
  }
  processing_ = true;
  // Clears the flag on every way out. If it stayed set after an exception, all later events would
  // be queued and never dispatched.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{processing_};
  Dispatch(event);
  while (!queue_.empty()) {
    // The event is taken off the queue before it is dispatched, so whatever its action raises
    // lines up behind the events already waiting.
    Event next = std::move(queue_.front());
    queue_.pop_front();
    Dispatch(next);
  }
  // Reports on the event passed in, not on the queued ones.
  return event.handled;
}

// At most one row is carried out per event. The state changes only after the row's action has
// returned, so an action that throws leaves the old state in place until the queued error event is
// dispatched.
void MapScreenController::Dispatch(Event& event) {
  for (const Row& row : Table()) {
    if (row.source != state_ || row.event != event.kind) continue;
    try {
      // Inside the try block, so a guard that throws also becomes an error event.
      if (row.guard && !row.guard(*this, event)) continue;
      if (row.stays) {
        if (row.action) row.action(*this, event);
        return;
      }
      Util::Log("Exiting from state  ", false, Util::LogMapScreen);
      Util::Log(StateName(state_), true, Util::LogMapScreen);
      // Comes before the row's action, so the old motion has been told to stop before new work
      // starts. Internal rows have returned by now, so a repeated key or a further drag move does
      // not stop it.
      if (state_ == S::KeyDown || state_ == S::MouseDrag) screen_.StopMoving();
      if (row.action) row.action(*this, event);
      Enter(row.target, event);
    } catch (const std::exception& e) {
      // Queued rather than entered directly, so events raised before the exception are still
      // processed first. The loop in Process picks it up before the raise returns.
      Event error;
      error.kind = E::Error;
      error.text = e.what();
      queue_.push_back(std::move(error));
    }
    return;
  }
}

// State and error text are set before OnError is called, so a screen that asks for them from there
// gets the new values. If OnError itself throws, the resulting event finds no row in Error and is
// dropped.
void MapScreenController::Enter(MapScreenState target, const Event& event) {
  state_ = target;
  // Each press measures its drag from zero. When a move leads here from Ready, that move's own
  // delta is not counted either.
  if (target == S::MouseDown) accumulatedX_ = accumulatedY_ = 0;
  if (target == S::Error) errorText_ = event.text;
  Util::Log(std::string("State was changed to ") + StateName(state_), true, Util::LogMapScreen);
  if (target == S::Error) screen_.OnError(errorText_);
}

// Looks at the state after the whole queue has been processed, so the error may stem from an event
// queued meanwhile and not from the one just raised.
void MapScreenController::ThrowIfError() {
  if (state_ == S::Error) throw std::runtime_error(errorText_);
}

namespace {
Event Make(MapScreenEvent kind, int key = 0, float x = 0, float y = 0, std::string text = std::string()) {
  Event e;
  e.kind = kind;
  e.key = key;
  e.x = x;
  e.y = y;
  e.text = std::move(text);
  return e;
}
}  // namespace

// Reports through the return value alone. In the Error state a key counts as handled and nothing
// is thrown.
bool MapScreenController::RaiseKeyDown(int key) {
  return Process(Make(E::KeyDown, key));
}
void MapScreenController::RaiseKeyUp() {
  Process(Make(E::KeyUp));
  ThrowIfError();
}
// Leaving is the way out of Error: the row leads to NotInitialized, so the check that follows no
// longer throws the old text.
void MapScreenController::RaiseScreenLeave() {
  Process(Make(E::ScreenLeave));
  ThrowIfError();
}
void MapScreenController::RaiseMouseUp() {
  Process(Make(E::MouseUp));
  ThrowIfError();
}
void MapScreenController::RaiseMouseMove(float dx, float dy) {
  Process(Make(E::MouseMove, 0, dx, dy));
  ThrowIfError();
}
void MapScreenController::RaiseMouseDown() {
  Process(Make(E::MouseDown));
  ThrowIfError();
}
void MapScreenController::RaiseMouseDoubleClick(float x, float y) {
  Process(Make(E::MouseDoubleClick, 0, x, y));
  ThrowIfError();
}
void MapScreenController::RaisePreDraw() {
  Process(Make(E::PreDraw));
  ThrowIfError();
}
void MapScreenController::RaisePostDraw() {
  Process(Make(E::PostDraw));
  ThrowIfError();
}
void MapScreenController::RaiseLayersWereLoaded() {
  Process(Make(E::LayersWereLoaded));
  ThrowIfError();
}
void MapScreenController::RaiseShapesWereLoaded() {
  Process(Make(E::ShapesWereLoaded));
  ThrowIfError();
}
void MapScreenController::RaiseMapControlWasFilled() {
  Process(Make(E::MapControlWasFilled));
  ThrowIfError();
}
void MapScreenController::RaiseAbortByUser() {
  Process(Make(E::AbortByUser));
  ThrowIfError();
}
// Called outside a running event this normally ends in a throw, since the error is entered before
// the check. Called from inside an action it only queues the error.
void MapScreenController::RaiseError(const std::string& message) {
  Process(Make(E::Error, 0, 0, 0, message));
  ThrowIfError();
}

// These three overloads do not throw, unlike the raises of the same events. The caller learns of
// an error through IsInErrorState and GetErrorText.
void MapScreenController::ProcessEvent(const AbortByUserEvent&) { Process(Make(E::AbortByUser)); }
void MapScreenController::ProcessEvent(const ShapesWereLoadedEvent&) { Process(Make(E::ShapesWereLoaded)); }
void MapScreenController::ProcessEvent(const ErrorEvent& event) { Process(Make(E::Error, 0, 0, 0, event.text)); }

bool MapScreenController::IsInErrorState() const { return state_ == S::Error; }

// errorText_ is not cleared on leaving, so the state decides whether it still counts.
std::string MapScreenController::GetErrorText() const { return state_ == S::Error ? errorText_ : std::string(); }

}  // namespace MapScreenStuff
