/*
 * Captions the coordinate pick and ends it through the back command, whose callback captures this,
 * so the state must outlive that command.
 */
#include "MapControl/Controller/CMCSPickCoord.h"

#include "Commands/SwitchToScreen.h"
#include "Localization/Translate.h"

namespace MapControl {

eC_String CMCSPickCoord::GetCaption() {
  return eC_String(Localization::TranslateToWString(L"Pick Coordinates", L"Map Screen"));
}

CGUICommandPtr CMCSPickCoord::GetMainCommand() {
  return CGUICommandPtr(new Commands::BackScreenCommand([this] { RaiseEvent(TEvent(kFinishPickCoordEvent)); }));
}

}  // namespace MapControl
