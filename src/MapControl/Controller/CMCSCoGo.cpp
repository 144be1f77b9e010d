/*
 * Supplies the translated caption of the CoGo preview and a tap command built without a callback,
 * so going back raises no event here.
 */
#include "MapControl/Controller/CMCSCoGo.h"

#include "Commands/SwitchToScreen.h"
#include "Localization/Translate.h"

namespace MapControl {

eC_String CMCSCoGo::GetCaption() { return eC_String(Localization::TranslateToWString(L"CoGo", L"Map Screen")); }

CGUICommandPtr CMCSCoGo::GetMainCommand() { return CGUICommandPtr(new Commands::BackScreenCommand()); }

}  // namespace MapControl
