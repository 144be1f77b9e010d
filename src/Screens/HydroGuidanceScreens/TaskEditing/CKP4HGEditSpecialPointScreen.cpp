// Screen 137 "Edit Special Point": renames a special point, moves it to typed geographic or grid
// coordinates, makes it the guidance target, deletes it. The point is entry "TmpInd"; a typed
// name reaches it when the screen is active again, typed coordinates only through the resets.
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGEditSpecialPointScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PointCoordinateRows.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
namespace pf = HydroGuidanceCommands::PointFields;
using namespace HydroTaskEditing;

// The index is read once, and guided_ is copied from index_, so index_ must stay declared before
// it. Guide and delete therefore keep to the entry chosen at opening, while ApplyName reads the
// index anew.
CKP4HGEditSpecialPointScreen::CKP4HGEditSpecialPointScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), index_(EditedIndex()), guided_(index_) {
  EnsureEnvironment();
  const wchar_t* const context = L"Edit Special Point";
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const float row = layout.GetButtonHeight();
  builder->PushRowHeight(0.8f * row);
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddValueButton(Text(L"Point name:", context), pf::kPointName, 0);
  grid.NextRow();
  grid.AddSpacer(layout.GetButtonWidthWhole(), 0.08f * layout.GetButtonHeightHalf());
  grid.NextRow();
  // This half width holds for everything below, so the coordinate cells and the two resets stand
  // in pairs.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  AddPointCoordinateRows(*builder, context);
  // The resets take no address from this screen and so go without the guard that the guide and
  // delete commands have.
  builder->AddCommandButton(Text(L"Reset from WGS84", context), CGUICommandPtr(new hc::ResetSpecialPointFromGeoCommand));
  builder->AddCommandButton(Text(L"Reset from UTM coords", context),
                            CGUICommandPtr(new hc::ResetSpecialPointFromUtmCommand));
  grid.NextRow();
  grid.AddSpacer(layout.GetButtonWidthWhole(), 0.08f * row);
  grid.NextRow();
  // The two last buttons keep the coordinates' half width.
  builder->AddCommandButton(Text(L"Guide to the point", context),
                            CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::SelectPointToFollowCommand>(life_, &guided_)));
  grid.NextRow();
  grid.AddSpacer(layout.GetButtonWidthWhole(), 0.2f * row);
  grid.NextRow();
  builder->AddCommandButton(Text(L"Delete point", context),
                            CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::DeletePointCommand>(life_, &index_)));
  grid.NextRow();
  grid.Arrange();
}

// The guide and delete commands hold addresses of members of this object, which end with it; the
// cleared flag is what marks them as no longer usable.
CKP4HGEditSpecialPointScreen::~CKP4HGEditSpecialPointScreen() { life_->alive = false; }

void CKP4HGEditSpecialPointScreen::OnActivate() { ApplyName(); }

// Runs at every activation, the first included, and writes the field without comparing.
// "PointName" must therefore already hold the point's own name when the screen opens, or the point
// takes over whatever text is there.
void CKP4HGEditSpecialPointScreen::ApplyName() {
  auto& points = State().task.specialPoints;
  const int index = EditedIndex();
  // The entry may be gone by the time the screen is active again, for instance after a deletion;
  // an index outside the list then changes nothing.
  if (hc::InRange(index, points)) points[static_cast<std::size_t>(index)].name = hc::ReadSetting(pf::kPointName);
}

namespace {
// Nothing here reads the constant; its initialiser is what enters the screen under its id during
// static initialisation.
[[maybe_unused]] const bool registered =
    RegisterScreen(kEditSpecialPoint, L"Edit Special Point", &CreateScreen<CKP4HGEditSpecialPointScreen>,
                   ScreenStyles::kSettings, 0);
}
