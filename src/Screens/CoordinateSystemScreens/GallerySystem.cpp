#include "Screens/CoordinateSystemScreens/GallerySystem.h"

#include "ScreenModel/CoordSystems/CoordSystemSelection.h"

namespace CoordSystemScreens {

void SelectGallerySystem() {
  CoordSystems::CoordSystemSelection& selection = CoordSystems::GetCoordSystemSelection();
  selection.selectedKey = CoordSystems::CSObjectKey::System(L"CSP_EPSG_32634", L"");
  selection.compound.SelectHeightSystem(-1);
  selection.compound.SelectGeoid(-1);
  selection.compound.SetSelectedTransformation(-1);
}

}  // namespace CoordSystemScreens
