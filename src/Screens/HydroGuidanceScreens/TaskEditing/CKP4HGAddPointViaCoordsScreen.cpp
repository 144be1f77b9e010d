// Screen 130 "Add Special Point": a new special point typed by name and by geographic WGS-84 or
// grid coordinates of the survey's system. The fields are the "NewSpecialPoint" settings, so
// they keep their content between visits; a point whose coordinates cannot be converted is
// refused and nothing is stored.
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PointCoordinateRows.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace {

namespace hc = HydroGuidanceCommands;
namespace pf = HydroGuidanceCommands::PointFields;
using namespace HydroTaskEditing;

class CKP4HGAddPointViaCoordsScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGAddPointViaCoordsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    EnsureEnvironment();
    const wchar_t* const context = L"Add Special Point";
    bottomLine = BottomLineButtons::MakeBackApply();
    GridLayout& grid = builder->GetGrid();
    grid.defaultAlignment = 2;  // centred
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->PushRowHeight(0.85f * layout.GetButtonHeight());
    grid.SetRowGapSmall();
    builder->AddValueButton(Text(L"Point name:", context), pf::kPointName, 0);
    grid.NextRow();
    const auto gap = [&] {
      grid.AddSpacer(layout.GetButtonWidthWhole(), 0.425f * layout.GetButtonHeightHalf());
      grid.NextRow();
    };
    gap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    AddPointCoordinateRows(*builder, context);
    builder->AddCommandButton(Text(L"Make from WGS84", context), CGUICommandPtr(new hc::MakeNewSpecialPointFromGeoCommand));
    builder->AddCommandButton(Text(L"Make from UTM coords", context),
                              CGUICommandPtr(new hc::MakeNewSpecialPointFromUTMCommand));
    grid.NextRow();
    gap();
    builder->AddCommandButton(Text(L"Clear position", context),
                              CGUICommandPtr(new hc::ClearCoordsFieldsInAddPointScreenCommand));
    builder->AddCommandButton(Text(L"Load current position", context),
                              CGUICommandPtr(new hc::LoadCurPositionInAddPointScreenCommand));
    grid.NextRow();
    grid.Arrange();
    hc::WriteNumberSetting(pf::kSolType, 5);
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(kPointViaCoords, L"Add Special Point", &CreateScreen<CKP4HGAddPointViaCoordsScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace
