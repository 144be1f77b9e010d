/*
 * Brings the shared selection to a fixed state and then opens the requested screen on it.
 */
#include "Screens/CoordinateSystemScreens/GallerySystem.h"

#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"

namespace CoordSystemScreens {

void OpenForGallerySystem(int screenId) {
  MemStorage& memory = CoordSystems::GetCoordSystemMemStorage();
  // Written before the switch, because a screen that reads the selection while opening would
  // otherwise show whatever was chosen earlier.
  memory.GetSelectedKey() = CoordSystems::CSObjectKey::System(L"CSP_EPSG_32634", L"");
  CoordSystems::CompoundSystemModel& compound = memory.GetCompoundSystemModel();
  compound.SelectHeightSystem(-1);
  compound.SelectGeoid(-1);
  compound.SetSelectedTransformation(-1);
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SwitchToScreen(screenId, nullptr, kForward);
}

}  // namespace CoordSystemScreens
