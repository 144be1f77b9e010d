/*
 * Shows the antenna data of one stored point as buttons. All the work happens in the constructor:
 * it takes the point's id from the program's shared edit point model, reads the shape, selects a
 * coordinate record and turns its fields into button texts. The id therefore has to be in the
 * model before the screen is created. A failed read throws.
 */
#include "Screens/MapScreens/AntenaScreen.h"

#include <cstdio>
#include <stdexcept>

#include <boost/shared_ptr.hpp>

#include "Localization/Translate.h"
#include "MapAccess/ShapeObject.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/PointLookup.h"

namespace {

const bool registered = RegisterScreen(AntenaScreen::kScreenId, L"Point Antenna", &CreateScreen<AntenaScreen>, 8, 0);

}  // namespace

AntenaScreen::AntenaScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  const GUID id = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->GetPointId();
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  if (!SCREEN_MODEL::ReadShapeById(SCREEN_MODEL::Ids::ToStorageOrder(id), shape))
    throw std::runtime_error("Required point info not found in database");
  // A read can succeed and still bring no shape, or a shape with no coordinate to select. Both
  // cases leave the constructor before the bottom line and the buttons are set up.
  if (!shape) return;
  const _MapAnticorruptionLayer_::CoordObject* record = SCREEN_MODEL::SelectCoordinate(shape->Coords.Value, 0);
  if (!record) return;

  bottomLine = BottomLineButtons::MakeCancelApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // Measured values and stored identifiers: shown as they are, never translated.
  builder->AddMenuButton(Localization::TranslatedText(eC_String(HeightText(record->AntHeight.Value))), 0);
  builder->AddMenuButton(
      Localization::TranslatedText(eC_String(HeightModeName(static_cast<int>(record->AntHeightMode.Value)))), 0);
  grid.NextRow();
  builder->AddMenuButton(Localization::TranslatedText(eC_String(record->AntID.Value)), 0);
  builder->PopColumnWidth();
  grid.Arrange();
}

// Trailing zeros are dropped, so 1.5 gives "Height: 1.5", while 0.1 gives "Height:
// 0.10000000000000001". The digits are plain ASCII, which is why they can be appended to the wide
// text one by one.
std::wstring AntenaScreen::HeightText(double height) {
  char digits[64];
  const int written = std::snprintf(digits, sizeof digits, "%.17g", height);
  std::wstring text = L"Height: ";
  if (written > 0) text.append(digits, digits + written);
  return text;
}

// Negative values and those from 3 up share the last name.
std::wstring AntenaScreen::HeightModeName(int mode) {
  switch (mode) {
    case 0: return L"AHMM_NOT_SET";
    case 1: return L"AHMM_VERTICAL";
    case 2: return L"AHMM_LAST";
    default: return L"AHMM_UNKNOWN";
  }
}
