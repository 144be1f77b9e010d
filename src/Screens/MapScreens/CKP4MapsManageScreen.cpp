/*
 * Lists the stored maps and points a fixed set of commands at whichever row is chosen. The
 * constructor makes the commands, buttons and list; DoInitialize then reads the maps into a new
 * table model. When a row is selected, SelectionObserver turns its index into a name and
 * OnSelected copies that name into the commands, which the buttons run later. Deleting goes
 * through a question first, so its command has to work without the screen.
 */
#include "Screens/MapScreens/CKP4MapsManageScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/MapScreens/GuardedCommand.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const eC_String kContext(L"Manage Map");
const StyleColor kCurrentMapColour = StyleColor::FromStyle({0, 0, 192, 255});

Localization::TranslatedText ManageText(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// The first cell holds the map's name. A null model or a cell that is not a text item gives an
// empty name.
std::wstring RowName(const CGUITableModel* model, int row) {
  const auto* item = model ? dynamic_cast<const CKP4ModelItemText*>(model->GetItem(row, 0)) : nullptr;
  return item ? item->GetText().ToWide() : std::wstring();
}

const bool registered = RegisterScreen(CKP4MapsManageScreen::kScreenId, L"Manage Map", &CreateScreen<CKP4MapsManageScreen>, 8, 0);

}  // namespace

class CKP4MapsManageScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(CKP4MapsManageScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  // rows_ is looked up at each notification and not stored here, because DoInitialize replaces the
  // model.
  void OnNotification(const CGUIValue& value) override { screen_.OnSelected(RowName(screen_.rows_.get(), value.ToInt())); }

 private:
  CKP4MapsManageScreen& screen_;
};

CKP4MapsManageScreen::CKP4MapsManageScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()), selection_(std::make_unique<SelectionObserver>(*this)) {
  // The raw pointers kept here own nothing: the bottom line and the lambdas behind the buttons
  // keep the commands alive. Putting another command on a button could leave OnSelected writing to
  // a destroyed object.
  bottomOpen_ = new Commands::OpenMapScreen();
  bottomLine = BottomLineButtons::MakeBackWith(
      Localization::Translate(eC_String(L"Open"), eC_String(L"Bottom Line")).Text, CGUICommandPtr(bottomOpen_));
  rowOpen_ = new Commands::OpenMapScreen();
  CGUICommandPtr rowOpen(rowOpen_);
  rename_ = new Commands::RenameMap();
  CGUICommandPtr rename(rename_);
  deleteMap_ = new Commands::DeleteMap();
  CGUICommandPtr deleteMap(deleteMap_);
  // Before any row is chosen the commands hold the empty name: open and rename find no map, and
  // the delete has nothing to remove.

  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  grid.SetRowAlignment(3);
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  // The guard is empty, so CanExecute returns true and the button stays usable with no row
  // selected.
  open_ = builder->AddCommandButton(ManageText(L"Open"), CGUICommandPtr(new MapScreenStuff::GuardedCommand([rowOpen] { rowOpen->Do(); }, {})));
  renameButton_ = builder->AddCommandButton(ManageText(L"Rename"), CGUICommandPtr(new MapScreenStuff::GuardedCommand([rename] { rename->Do(); }, {})));
  // The lambda holds deleteMap by value, which keeps the command and the name last written to it
  // until Yes is pressed, even when this screen has been destroyed.
  const CGUICommandPtr question = Commands::MakeQuestionCommand(
      CGUICommandPtr(new MapScreenStuff::GuardedCommand([deleteMap] { deleteMap->Do(); }, {})),
      ManageText(L"Delete Confirmation").Text, ManageText(L"Do you really want to delete?").Text,
      ManageText(L"Do Not Delete").Text, ManageText(L"Delete").Text, true);
  delete_ = builder->AddCommandButton(
      ManageText(L"Delete"), CGUICommandPtr(new MapScreenStuff::GuardedCommand([question] { question->Do(); }, {})));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

CKP4MapsManageScreen::~CKP4MapsManageScreen() {
  // The observer belongs to selection_, which is destroyed right after this body, so the list has
  // to let go of it here.
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void CKP4MapsManageScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  rows_ = std::make_unique<CGUITableModel>();
  rows_->AddColumn(ManageText(L"Map").Text);
  FillMapList(*rows_, 0);
  // The list gets its model only after the rows are in, and the model must stay in rows_ for as
  // long as the list shows it.
  list_->SetModel(rows_.get());
  list_->ShowRow(0);
}

// The caller has to add the column first. If there is no factory, the read fails or no list comes
// back, the model gets no rows and no message is shown.
void CKP4MapsManageScreen::FillMapList(CGUITableModel& model, int column) {
  const std::wstring current = MapScreenStuff::CurrentMapName();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::MapObject>> maps;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetMapCommands()->ReadMapsX(&maps)) || !maps) return;
  for (const auto& map : *maps) {
    const int row = model.AddRow();
    const eC_String name(map.Name.Value);
    // The comparison is exact: with maps A and B and B current, only the second row takes
    // kCurrentMapColour.
    model.SetItem(row, column,
                  map.Name.Value == current ? new CKP4ModelItemText(name, kCurrentMapColour) : new CKP4ModelItemText(name));
  }
}

// Writes all four commands together, so that open, rename and delete do not refer to different
// maps, then refreshes the buttons.
void CKP4MapsManageScreen::OnSelected(const std::wstring& name) {
  *selected_ = name;
  bottomOpen_->mapName = eC_String(name);
  rowOpen_->mapName = eC_String(name);
  rename_->mapName = eC_String(name);
  deleteMap_->mapName = eC_String(name);
  for (CKP4ButtonControl* button : {open_, renameButton_, delete_})
    if (button) button->Refresh();
}

// As a rename, a delete that fails goes back without a word: the list read again still shows the
// map. The store refuses the open map, and the command a name that cannot be a folder.
void CKP4MapsManageScreen::DeleteSelected(const std::wstring& name) {
  Commands::DeleteMap remove;
  remove.mapName = eC_String(name);
  remove.Do();
}

bool MapsManageScreenRegistered() { return registered; }
