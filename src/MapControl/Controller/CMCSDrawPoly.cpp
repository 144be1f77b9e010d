/*
 * Turns map points into vertices of the survey action held in the shared drawing context, which
 * the view state creates and starts before it raises the draw event. Each added point runs one
 * start, add, stop cycle on that action, and the growth of its stored count decides success.
 * Closing sets the final type and finishes the action.
 */
#include "MapControl/Controller/CMCSDrawPoly.h"

#include <boost/format.hpp>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Localization/Translate.h"

namespace MapControl {

CMCSDrawPoly::CMCSDrawPoly(IMapController* owner, IEventSink* sink, DrawPolyContext* context,
                           const MapControllerServices* services)
    : MapControllerState(owner, sink, context, services) {
  // The callback captures this, and the same pointer is the key the destructor unsubscribes with;
  // otherwise a later name change could call into a destroyed state.
  if (Services().polyName != nullptr) Services().polyName->Subscribe([this](int) { OnPolyNameChanged(); }, this);
}

CMCSDrawPoly::~CMCSDrawPoly() {
  if (Services().polyName != nullptr) Services().polyName->Unsubscribe(this);
}

void CMCSDrawPoly::EndDrawPoly(int closeAs) {
  SURVEY::ISurveyAction* action = Context().action.get();
  if (action != nullptr && (closeAs == 0 || closeAs == 1)) {
    // The view state starts the shape as a polyline, so closing with 0 has to retype it before
    // Finish.
    action->SetType(closeAs == 0 ? kParcelAction : kPolylineAction);
    action->Finish();
  }
  RaiseEvent(TEvent(kFinishEvent));
}

eC_String CMCSDrawPoly::GetCaption() {
  std::wstring name = shapeName_;
  if (Context().action != nullptr) {
    if (const std::shared_ptr<SURVEY::ISurveySetting> setting = Context().action->GetSurveySetting())
      name = setting->GetParcelName();
  }
  const std::wstring mask = Localization::TranslateToWString(L"Drawing polygon/polyline \"%1%\"", L"Map Screen");
  return eC_String((boost::wformat(mask) % name).str());
}

CGUICommandPtr CMCSDrawPoly::GetMainCommand() { return CGUICommandPtr(new Commands::SwitchToAddPolyScreenCommand()); }

GUID CMCSDrawPoly::AddPoint(const CoordPoint& coordinate) {
  SURVEY::ISurveyAction* action = Context().action.get();
  if (!firstPoint_) {
    const std::shared_ptr<SURVEY::ISurveySetting> setting = action != nullptr ? action->GetSurveySetting() : nullptr;
    firstPoint_.reset(new FirstPoint{coordinate, setting ? setting->GetPointName() : std::wstring()});
  }
  const auto refuse = [this] {
    if (Services().showMessage) Services().showMessage(L"Can't add point to polyline");
    return GUID{};
  };
  if (action == nullptr) return refuse();
  const std::shared_ptr<SURVEY::ISurveySetting> setting = action->GetSurveySetting();
  // Read before the vertex is stored, so lastPoint_ keeps this name even if the setting then
  // returns another.
  const std::wstring name = setting ? setting->GetPointName() : std::wstring();
  const GUID id = Services().newObjectId();
  action->Start(id);
  // With 3 vertices stored before, 4 afterwards is success; still 3 means a nil id and an
  // unchanged lastPoint_.
  const int storedBefore = action->GetStoredCount();
  if (!action->AddCoordinate(coordinate, kMapPositionKind)) return refuse();
  action->Stop();
  // The action logs a vertex it could not store and goes on: the id of a point that is not in
  // the map must not reach the caller.
  if (action->GetStoredCount() <= storedBefore) return refuse();
  lastPoint_.reset(new FirstPoint{coordinate, name});
  return id;
}

int CMCSDrawPoly::GetPointCount() { return Context().action != nullptr ? Context().action->GetStoredCount() : 0; }

void CMCSDrawPoly::OnPolyNameChanged() {
  if (Services().polyName == nullptr) return;
  const std::wstring name = Services().polyName->GetValue();
  // A notification with an unchanged name stops here and does not update the stored object.
  if (name == shapeName_) return;
  shapeName_ = name;
  if (Context().action != nullptr) Context().action->UpdateObject();
}

}  // namespace MapControl
