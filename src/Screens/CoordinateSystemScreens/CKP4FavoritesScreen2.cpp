/*
 * Shows the manager's favourites as a list with icons and connects the buttons to commands that
 * work on the chosen one. The shared integer selected_ is the link: the list's callback writes the
 * chosen row's value into it, and the Select and Delete commands hold the same pointer. That value
 * is the favourite's index in the manager's list, not its place on the screen. The file also
 * registers gallery hooks that switch on the manager's no-transformation flag for the pictures and
 * put it back on leaving.
 */
#include "Screens/CoordinateSystemScreens/CKP4FavoritesScreen2.h"

#include <optional>

#include <boost/format.hpp>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Wrappers/KitControls.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/CreateScreenOrNull.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"

using namespace CoordSystemScreens;

namespace {

eC_String Translated(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Favorites")).Text;
}

const bool registered = RegisterScreen(kFavorites, L"Favorites", &CreateScreenOrNull<CKP4FavoritesScreen2>, 8, 0);

// Whether systems without a transformation are offered is its opener's choice (the layer editor
// offers them, the new map's system does not). The gallery opens the list as the layer editor
// does, as it also is after start-up, and gives the flag an earlier screen left back after the
// last picture.
std::optional<bool>& AllowedBefore() {
  // Empty means that no flag is saved. Being local to the function, it is constructed on first use
  // and does not depend on the order in which static objects are initialised.
  static std::optional<bool> allowed;
  return allowed;
}
const bool shootArranged = ShootStates::RegisterArrange(kFavorites, [] {
  CoordinateSystemsManager* manager = GetManager();
  if (!manager) return;
  // Each state arranges again: the flag before the first one is the one to give back.
  if (!AllowedBefore()) AllowedBefore() = manager->GetAllowNoTransformation();
  // Comes after the saving above, which would otherwise store this true. With a flag of false, the
  // first state saves false and sets true, a second state leaves the saved false alone, and
  // leaving writes false back.
  manager->SetAllowNoTransformation(true);
});
const bool shootLeft = ShootStates::RegisterLeave(kFavorites, [] {
  CoordinateSystemsManager* manager = GetManager();
  if (manager && AllowedBefore()) manager->SetAllowNoTransformation(*AllowedBefore());
  // Emptied even when there is no manager, so that the next visit saves the flag afresh.
  AllowedBefore().reset();
});

// Chooses the icon pair of one favourite. A missing transformation outranks the type: a GRID
// system without one gets the unknown icon. A type not in the table keeps the default image
// values. The index travels in the row as its value.
IconListScreen::Row RowOf(const CoordinateSystemFavorite& favorite, int index) {
  struct Kind {
    const wchar_t* type;
    ImageResource_t normal;
    ImageResource_t selected;
  };
  static const Kind kinds[] = {
      {L"ECEF", IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_GEOCENTRIC, IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_GEOCENTRIC},
      {L"GEODETIC", IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_GEODETIC, IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_GEODETIC},
      {L"GRID", IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_GRID, IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_GRID},
      {L"LOCAL", IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_LOCAL, IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_LOCAL},
  };
  IconListScreen::Row row{ImageResource_t{}, ImageResource_t{}, index, favorite.compoundName};
  // The search is for this exact text, including the space before the slash; FillTable tests for
  // the same text, so the two have to change together.
  if (favorite.xmlScript.find(L"<MDL_NONE />") != std::wstring::npos) {
    row.normal = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_UNKNOWN;
    row.selected = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_UNKNOWN;
    return row;
  }
  for (const Kind& kind : kinds) {
    // The types in the table differ from one another, so at most one entry matches and the loop
    // needs no break.
    if (favorite.typeText != kind.type) continue;
    row.normal = kind.normal;
    row.selected = kind.selected;
  }
  return row;
}

}  // namespace

// The base is constructed before selected_, so the callback must not run until the initialiser
// list is done. It reads the pointer through this at the time of the call, and the list is built
// and filled only in the constructor's body.
CKP4FavoritesScreen2::CKP4FavoritesScreen2(const ScreenCreateArgs& args)
    : IconListScreen(args, [this](int value) { *selected_ = value; }),
      selected_(std::make_shared<int>(0)) {
  // This command and the one of the Select button below are two objects sharing one selected_, so
  // both act on the same choice.
  bottomLine = BottomLineButtons::MakeBackWith(Translated(L"Select"), CGUICommandPtr(new CKP4FavoriteCommand(selected_)));
  // The row view and the four buttons share one row, a fifth of it each.
  const float fifth = layout.GetButtonWidthOneFifth();
  BuildList([this, fifth] {
    builder->PushColumnWidth(fifth);
    const StylesGen::IBGContainer buttonTemplate = controlTemplates.GetButtonWithCenteredLabel();
    const auto button = [&](const wchar_t* caption, const CGUICommandPtr& command) {
      CKP4ButtonControl* made = builder->AddCommandButton(Localization::TranslatedText(Translated(caption)), command,
                                                          &buttonTemplate.Storage());
      // The id comes from the untranslated caption, so automation finds the button under the same
      // id in each language.
      made->SetAutoTestId(eC_String(caption).ToUtf8());
      return made;
    };
    select_ = button(L"Select", CGUICommandPtr(new CKP4FavoriteCommand(selected_)));
    // The refusing caption is passed before the confirming one, here and for Update; changed texts
    // have to keep that order.
    delete_ = button(L"Delete", Commands::MakeQuestionCommand(CGUICommandPtr(new CKP4DeleteFavoriteCommand(selected_)),
                                                              Translated(L"Delete Confirmation"),
                                                              Translated(L"Do you really want to delete?"),
                                                              Translated(L"Do Not Delete"), Translated(L"Delete"), true));
    add_ = button(L"Add", CGUICommandPtr(new Commands::SwitchToScreen(kCoordinateSystem, nullptr, kForward)));
    update_ = button(L"Update", Commands::MakeQuestionCommand(
                                    CGUICommandPtr(new UpdateFavoriteCommand()), Translated(L"Update Confirmation"),
                                    Translated(L"Do you really want to reread Favorites from Data Base?"),
                                    Translated(L"Do Not Update"), Translated(L"Update"), true));
  }, fifth);
  // A virtual call from a constructor runs this class's version, so an override in a derived class
  // would not take part here.
  FillTable();
}

// Builds the rows anew from the manager's favourites. Without a manager the rows stay empty and
// are still handed over, which gives an empty list.
void CKP4FavoritesScreen2::FillTable() {
  std::vector<Row> rows;
  if (CoordinateSystemsManager* manager = GetManager()) {
    const std::vector<CoordinateSystemFavorite>& favorites = manager->GetFavorites();
    for (std::size_t i = 0; i < favorites.size(); ++i) {
      const CoordinateSystemFavorite& favorite = favorites[i];
      if (!manager->GetAllowNoTransformation() && favorite.xmlScript.find(L"<MDL_NONE />") != std::wstring::npos)
        continue;
      // The value is the index in the full list, skipped entries included. If the second of three
      // favourites is left out, the rows carry 0 and 2, and choosing the second row still means
      // the third favourite.
      rows.push_back(RowOf(favorite, static_cast<int>(i)));
    }
  }
  // The list opens on its first row, whichever favourite is current.
  SetRows(std::move(rows), 0);
}

void CKP4FavoritesScreen2::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  CKP4PanelControl* panel = GetPanel();
  if (!panel) return;
  for (const CKP4TableControl* table : {panel->GetLeftTable(), panel->GetRightTable()}) {
    if (!table) continue;
    for (int i = 0; i < table->GetRowCount(); ++i) {
      CKP4TableRow* row = table->GetRow(i);
      // The name is read from the second cell. Rows with fewer cells, or with something other than
      // a label there, get no entry.
      const auto* label = row && row->GetCellCount() > 1 ? dynamic_cast<CKP4Label*>(row->GetCell(1)) : nullptr;
      if (!label) continue;
      const std::string name = label->GetLabel()->GetText().ToUtf8();
      // A row showing "Zone 5" is listed as "Cell:Zone 5". Rows of the left table are entered
      // before those of the right, and emplace does not replace an entry already there.
      objects.emplace((boost::format("Cell:%1%") % name).str(), row);
    }
  }
}

// True only when the screen and both gallery hooks were registered.
bool FavoritesScreenRegistered() { return registered && shootArranged && shootLeft; }
