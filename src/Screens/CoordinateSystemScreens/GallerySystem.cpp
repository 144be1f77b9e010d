#include "Screens/CoordinateSystemScreens/GallerySystem.h"

#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"

namespace CoordSystemScreens {

void OpenForGallerySystem(int screenId) {
  CoordSystems::CoordSystemSelection& selection = CoordSystems::GetCoordSystemSelection();
  selection.selectedKey = CoordSystems::CSObjectKey::System(L"CSP_EPSG_32634", L"");
  selection.compound.SelectHeightSystem(-1);
  selection.compound.SelectGeoid(-1);
  selection.compound.SetSelectedTransformation(-1);
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SwitchToScreen(screenId, nullptr, kForward);
}

}  // namespace CoordSystemScreens
