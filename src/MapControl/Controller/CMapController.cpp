/*
 * Builds the states and the table of events that moves between them, and keeps the pointer to the
 * program's registered controller. Each state gets the controller both as owner and as event sink,
 * so an event it raises comes back here and is matched against the transitions. All states work on
 * the same drawing context and services.
 */
#include "MapControl/Controller/CMapController.h"

#include <stdexcept>
#include <utility>

namespace MapControl {

const wchar_t* const kDrawPolyEvent = L"Drawpoly";
const wchar_t* const kFinishEvent = L"Finish";
const wchar_t* const kCancelEvent = L"Cancel";
const wchar_t* const kPickCoordEvent = L"PickCoord";
const wchar_t* const kFinishPickCoordEvent = L"FinishPickCoord";
const wchar_t* const kCoGoEvent = L"CoGo";
const wchar_t* const kFinishCoGoEvent = L"Finish CoGo";

namespace {

CMapController*& Instance() {
  static CMapController* instance = nullptr;
  return instance;
}

}  // namespace

CMapController::CMapController() : CMapController(DefaultMapControllerServices()) {}

// The states keep the addresses of drawContext_ and services_, so both must stay in place as long
// as the states are used.
CMapController::CMapController(MapControllerServices services) : services_(std::move(services)) {
  viewState_.reset(new CMCSViewMap(this, this, &drawContext_, &services_));
  drawState_.reset(new CMCSDrawPoly(this, this, &drawContext_, &services_));
  pickState_.reset(new CMCSPickCoord(this, this, &drawContext_, &services_));
  coGoState_.reset(new CMCSCoGo(this, this, &drawContext_, &services_));
  // Resolved at each read: once drawing has ended, GetDrawPolyState raises instead of giving an
  // old name.
  viewState_->SetParcelNameSource([this] { return GetDrawPolyState().GetShapeName(); });

  AddTransition(viewState_.get(), kDrawPolyEvent, drawState_.get());
  AddTransition(drawState_.get(), kFinishEvent, viewState_.get());
  AddTransition(drawState_.get(), kCancelEvent, viewState_.get());
  AddTransition(viewState_.get(), kPickCoordEvent, pickState_.get());
  AddTransition(pickState_.get(), kFinishPickCoordEvent, viewState_.get());
  AddTransition(viewState_.get(), kCoGoEvent, coGoState_.get());
  AddTransition(coGoState_.get(), kFinishCoGoEvent, viewState_.get());
  SetCurrent(viewState_.get());
}

// Clears the registration only when it names this object, so destroying a second controller leaves
// the registered one reachable.
CMapController::~CMapController() {
  if (Instance() == this) Instance() = nullptr;
}

CMCSDrawPoly& CMapController::GetDrawPolyState() {
  if (!IsDrawPolyActive()) throw std::runtime_error("Invalid controller");
  return *drawState_;
}

// Before the first drawing the service gets a null action; without a service the base name comes
// back unchanged.
std::wstring CMapController::ProposePointName() {
  if (!services_.proposePointName) return drawContext_.pointBaseName;
  return services_.proposePointName(drawContext_.pointBaseName, drawContext_.action.get());
}

CMapController* GetMapController() { return Instance(); }
void SetMapController(CMapController* controller) { Instance() = controller; }

}  // namespace MapControl
