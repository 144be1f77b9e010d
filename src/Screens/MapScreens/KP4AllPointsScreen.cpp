/*
 * Lists the map's shapes by name and lets the user choose, edit, delete or filter them. The
 * constructor builds the controls around a model that is shared through the map storage when there
 * is one; DoInitialize starts a wait operation, and OnListRead fills the table, restores the saved
 * state and refreshes the buttons. The selected row's id is kept in the model, where the actions
 * pick it up. Choose, Edit and OpenFilter write to other shared models first and then post the
 * screen switch.
 */
#include "Screens/MapScreens/KP4AllPointsScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "Screens/MapScreens/GuardedCommand.h"
#include "Screens/MapScreens/MapScreensMemory.h"

namespace {

using MapScreenStuff::GuardedCommand;

const Localization::ContextTexts PointsText(L"All Points");

bool IsNil(const GUID& id) { return id == GUID{}; }

template <class T>
T* ProgramModel() {
  ModelStorage* storage = Commands::GetMapScreenModelStorage();
  return storage ? SCREEN_MODEL::GetScreenModel<T>(*storage) : nullptr;
}

void PostSwitch(int screenId) {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward)));
}

const bool registered = RegisterScreen(KP4AllPointsScreen::kScreenId, L"All Points", &CreateScreen<KP4AllPointsScreen>, 8, 0);

}  // namespace

KP4AllPointsScreen::KP4AllPointsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()) {
  // With a storage, model_ is an aliasing pointer built on an empty shared_ptr: it counts no uses
  // and deletes nothing, so it is valid only while the storage keeps the model. Without one, the
  // screen makes and owns a model of its own.
  if (ModelStorage* storage = Commands::GetMapScreenModelStorage()) {
    SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(*storage);
    // The storage owns its model: the screen's handle does not.
    model_ = std::shared_ptr<SCREEN_MODEL::KP4AllPointsScreenModel>(
        std::shared_ptr<void>(), storage->GetModel<SCREEN_MODEL::KP4AllPointsScreenModel>());
  } else {
    model_ = std::make_shared<SCREEN_MODEL::KP4AllPointsScreenModel>();
  }
  const Localization::TranslatedText chooseCaption = PointsText(Model().buttonCaption.c_str());
  // With nothing selected the actions act on the nil id, as their callers expect of this list.
  CGUICommandPtr choose(new GuardedCommand([this] { Choose(); }, {}));
  bottomLine = BottomLineButtons::MakeBackWith(chooseCaption.Text, choose);
  // A stored model outlives the screen, so the id chosen on an earlier visit is cleared before the
  // list is built.
  Model().selectedObjectId = GUID{};

  GridLayout& grid = builder->GetGrid();
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  // The row and the four buttons share one line of the screen, a fifth of it each.
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  selectedRow->SetAutoTestId("SelectedRow");
  choose_ = builder->AddCommandButton(chooseCaption, choose, &tableButton.Storage());
  // pointsListed_ is settled only by ReadRows, so this guard is asked again by the Refresh in
  // OnListRead.
  edit_ = builder->AddCommandButton(
      PointsText(L"Edit"), CGUICommandPtr(new GuardedCommand([this] { Edit(); }, [this] { return pointsListed_; })),
      &tableButton.Storage());
  // The action captures model_ and not this, because Yes can be pressed after the screen is gone.
  // The id is read from the model when the delete runs, not when the question is made.
  const CGUICommandPtr question = Commands::MakeQuestionCommand(
      CGUICommandPtr(new GuardedCommand([model = model_] { DeleteSelected(*model); }, {})), PointsText(L"Delete Confirmation").Text,
      PointsText(L"Do you really want to delete?").Text, PointsText(L"Do Not Delete").Text, PointsText(L"Delete").Text,
      true);
  delete_ = builder->AddCommandButton(
      PointsText(L"Delete"),
      CGUICommandPtr(new GuardedCommand([question] { CGUICommandHandler::Instance().AddCommand(question); }, {})),
      &tableButton.Storage());
  // The filter screen belongs to another area; until it is there the button stays grey.
  filter_ = builder->AddCommandButton(
      PointsText(L"Filter"),
      CGUICommandPtr(new GuardedCommand([this] { OpenFilter(); },
                                        [] { return KP4ScreensFactory::Instance()->IsRegistered(kFilterScreenId); })),
      &tableButton.Storage());
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  // The observer gets an address inside the model, so that model has to live as long as the list
  // uses it. The GUID type matches the data ReadRows attaches to each row.
  AddModelItemValueObserver<GUID>(*list_, &Model().selectedObjectId);
  grid.Arrange();
  for (CKP4ButtonControl* button : {choose_, edit_, delete_, filter_}) button->Refresh();
}

KP4AllPointsScreen::~KP4AllPointsScreen() = default;

SCREEN_MODEL::KP4AllPointsScreenModel& KP4AllPointsScreen::Model() const { return *model_; }

bool KP4AllPointsScreen::HasSelection() const { return !IsNil(Model().selectedObjectId); }

eC_String KP4AllPointsScreen::GetTitle() const {
  return Model().title.empty() ? CKP4BaseScreen::GetTitle() : eC_String(Model().title);
}

void KP4AllPointsScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  Model().OnScreenActivated();
}

// The base initialisation is put off: the dto waits in savedState_ until OnListRead has given the
// list its rows.
void KP4AllPointsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  savedState_ = std::move(dto);
  StartWaitOperation([this] { OnListRead(); }, [] { ShowWaitMessage(PointsText(L"Reading database...").Text); }, 0,
                     {});
}

bool KP4AllPointsScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

// Runs on after a failed read too, so that the wait message goes and the screen is initialised in
// either case.
void KP4AllPointsScreen::OnListRead() {
  const bool read = ReadRows();
  if (read) {
    // The ids are replaced only after a good read; a failed one leaves the previous ids in the
    // memory storage.
    if (MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage()) memory->pointIds = listedIds_;
  }
  // ReadRows has replaced the table, so the list must be given the new one even when the read
  // failed.
  list_->SetModel(rows_.get());
  // An empty list has nothing to act on; after a failed read the buttons keep their commands.
  if (read && listedIds_.empty())
    for (CKP4ButtonControl* button : {choose_, edit_, delete_}) button->SetCommand(CGUICommandPtr());
  list_->ShowRow(0);
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(savedState_);
  for (CKP4ButtonControl* button : {choose_, edit_, delete_, filter_}) button->Refresh();
  list_->RequestFocus();
  // The list is loaded: the automation need not wait for this screen any longer.
  NotifyBusy(false);
}

// True with no rows means that nothing matched; false means no factory, a failed command or no
// result. The caller needs the difference, as only the first takes the commands off the buttons.
// After false the table has its column but no rows.
bool KP4AllPointsScreen::ReadRows() {
  listedIds_.clear();
  rows_ = std::make_unique<CGUITableModel>();
  rows_->AddColumn(PointsText(L"Names").Text);
  // The model's own filter comes first, then the program's; with neither, the criteria keep their
  // defaults.
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  if (SCREEN_MODEL::ShapesFilterModel* filter = Model().GetShapesFilterModel()) {
    filter->FillCriteria(criteria);
  } else if (auto* programFilter = ProgramModel<SCREEN_MODEL::ShapesFilterModel>()) {
    programFilter->FillCriteria(criteria);
  }
  // Set before the early returns, so Edit follows the filter even if the read fails.
  pointsListed_ = criteria.objectType == kPointObjectType;
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  // Read once per visit: the rows and the memory storage's ids stay as read, whatever the map
  // does while the list is open.
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ShapeObject>> shapes;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, true, true, true)) ||
      !shapes)
    return false;
  for (const auto& shape : *shapes) {
    const int row = rows_->AddRow();
    // The id travels with the row because a name alone need not tell two shapes apart. Row i and
    // listedIds_[i] stay the same shape: after three shapes the rows are 0 to 2 and there are
    // three ids.
    const GUID id = _MapAnticorruptionLayer_::ToGuid(shape.ID.Value);
    auto* item = new CKP4ModelItemText(eC_String(shape.Name.Value));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<GUID>(id)));
    rows_->SetItem(row, 0, item);
    listedIds_.push_back(id);
  }
  return true;
}

void KP4AllPointsScreen::Choose() {
  // Copied before NotifySelection, so the map gets this id even if the notification changes the
  // model.
  const GUID chosen = Model().selectedObjectId;
  Model().NotifySelection();
  if (auto* map = ProgramModel<SCREEN_MODEL::MapModel>()) map->SetSelectedObjectId(chosen);
  PostSwitch(Model().returnScreenId);
}

void KP4AllPointsScreen::Edit() {
  if (auto* editor = ProgramModel<SCREEN_MODEL::EditPointModel>()) editor->SetPointId(Model().selectedObjectId);
  PostSwitch(kEditPointScreenId);
}

// Takes the model as an argument and touches no screen, so the question can run it later.
void KP4AllPointsScreen::DeleteSelected(const SCREEN_MODEL::KP4AllPointsScreenModel& model) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  // The list is read again on the next visit; a failed delete (the nil id among them) leaves the
  // list as it is.
  MapAccess::ExecuteMapCommand(
      factory->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(model.selectedObjectId)));
}

void KP4AllPointsScreen::OpenFilter() {
  if (auto* filter = ProgramModel<SCREEN_MODEL::ShapesFilterModel>())
    filter->SetFilter(PointsText(L"Points to Show").Text.ToWide(), PointsText(L"All Maps").Text.ToWide(),
                      PointsText(L"Current Map (below layers)").Text.ToWide(), true);
  PostSwitch(kFilterScreenId);
}

bool AllPointsScreenRegistered() { return registered; }
