#include "Screens/MapScreens/KP4GNSSDataScreen.h"

#include <bitset>
#include <cmath>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "Screens/MapScreens/GuardedCommand.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text) {
  Localization::TranslatedText translated = Localization::Translate(eC_String(text), eC_String(L"GNSS Data"));
  translated.Hint = eC_String();
  return translated;
}

SCREEN_MODEL::ShapesFilterModel* Filter() {
  ModelStorage* storage = Commands::GetMapScreenModelStorage();
  return storage ? SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::ShapesFilterModel>(*storage) : nullptr;
}

const bool registered = RegisterScreen(KP4GNSSDataScreen::kScreenId, L"GNSS Data", &CreateScreen<KP4GNSSDataScreen>, 8, 0);

// The wait operation ends once the read has started, before its rows come back: the gallery
// waits for them, or it draws "Reading database..." or an empty list as the worker happens to be.
const bool shootReady = ShootStates::RegisterReady(KP4GNSSDataScreen::kScreenId, [](CKP4BaseScreen& screen) {
  const auto* data = dynamic_cast<const KP4GNSSDataScreen*>(&screen);
  return data == nullptr || !data->IsReading();
});

}  // namespace

KP4GNSSDataScreen::KP4GNSSDataScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(MakeRows()) {
  // Both actions take the id of the row chosen last; with none chosen they act on the nil id,
  // which names no object: the map opens with nothing selected, a delete removes nothing.
  CGUICommandPtr selectOnMap(new Commands::CommandWithHandler([this] {
    auto* command = new Commands::SelectPointOnMapBySoundAndSwitchToMapCommand;
    command->SetResourceId(selected_);
    CGUICommandPtr(command)->Do();
  }));
  bottomLine = BottomLineButtons::MakeBackWith(Text(L"Select").Text, selectOnMap);

  GridLayout& grid = builder->GetGrid();
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  select_ = builder->AddCommandButton(Text(L"Select"), selectOnMap, &tableButton.Storage());
  CKP4ButtonControl* edit = builder->AddCommandButton(Text(L"Edit"), CGUICommandPtr(), &tableButton.Storage());
  edit->SetGrayedOut(true);
  const int ownId = GetScreenId();
  delete_ = builder->AddCommandButton(
      Text(L"Delete"),
      CGUICommandPtr(new Commands::CommandWithHandler([this, ownId] {
        auto* remove = new Commands::DeleteResource(kResourceKind, Text(L"Do you really want to delete?").Text);
        remove->resourceId = selected_;
        remove->SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(ownId, ScreenArgsPtr(), Commands::kForward)));
        CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(remove));
      })),
      &tableButton.Storage());
  builder->AddCommandButton(
      Text(L"Filter"),
      CGUICommandPtr(new MapScreenStuff::GuardedCommand(
          [] {
            CGUICommandHandler::Instance().AddCommand(
                CGUICommandPtr(new Commands::SwitchToScreen(kFilterScreenId, ScreenArgsPtr(), Commands::kForward)));
          },
          [] { return KP4ScreensFactory::Instance()->IsRegistered(kFilterScreenId); })),
      &tableButton.Storage());
  if (SCREEN_MODEL::ShapesFilterModel* filter = Filter()) {
    filter->SetFilter(Text(L"GNSS DATA to Show").Text.ToWide(), Text(L"Show All GNSS DATA of All Maps").Text.ToWide(),
                      Text(L"Show GNSS DATA in Below Layers of the Current Map").Text.ToWide(), false);
    // The list has no requester: the scope is the surveyor's, whatever list was opened before.
    filter->_mapType = &filter->_mapType_variable;
    filter->_objectType = &filter->_objectType_variable;
  }
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  list_ = builder->AddPanel(10, true, &controlTemplates.GetPanel().Storage());
  list_->SetAutoTestId("TablePanel");
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  AddModelItemValueObserver<GUID>(*list_, &selected_);
  list_->SetModel(rows_.get());
  grid.Arrange();
}

KP4GNSSDataScreen::~KP4GNSSDataScreen() {
  // A read that has not come back will find no screen; the busy mark it holds ends here.
  if (work_.IsBusy()) NotifyBusy(false);
}

void KP4GNSSDataScreen::SetSelectedId(const GUID& id) { selected_ = id; }

void KP4GNSSDataScreen::SplitPath(const std::wstring& path, std::wstring& name, std::wstring& folder) {
  const std::size_t at = path.find_last_of(L"/\\");
  if (at == std::wstring::npos) {
    name.clear();
    folder.clear();
    return;
  }
  name = path.substr(at + 1);
  folder = path.substr(0, at);
}

void KP4GNSSDataScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  saved_ = std::move(dto);
  StartWaitOperation([this] { ReadList(); }, [] { ShowWaitMessage(Text(L"Reading database...").Text); }, 0, {});
}

bool KP4GNSSDataScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

std::shared_ptr<CGUITableModel> KP4GNSSDataScreen::MakeRows() {
  auto rows = std::make_shared<CGUITableModel>();
  rows->AddColumn(Text(L"Names").Text);
  rows->AddColumn(Text(L"Paths").Text);
  return rows;
}

void KP4GNSSDataScreen::ReadList() {
  // The filter's model belongs to the GUI thread: its options are taken here. The list takes only
  // the scope and the sort of the filter; the layers are those the current map shows, and code
  // filters do not apply to recorded data.
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  if (SCREEN_MODEL::ShapesFilterModel* filter = Filter()) filter->GetListOptions(criteria.sortMode, criteria.currentMapOnly);
  const std::bitset<10> layers = SURVEY::GetLayerStateBits();
  for (std::size_t i = 0; i < criteria.layerFlags.size() && i < layers.size(); ++i) criteria.layerFlags[i] = layers[i];
  // A read still under way shows its rows when it comes back.
  if (work_.IsBusy()) return;
  std::shared_ptr<CGUITableModel> rows = MakeRows();
  // The wait ends when this step returns; the screen stays busy for the automation until the
  // rows are shown (the queue runs this before the work's answer).
  const std::weak_ptr<bool> alive = alive_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([alive, this] {
    if (alive.lock() && work_.IsBusy()) NotifyBusy(true);
  })));
  // The work touches only its own rows; the screen is reached by the step, which runs only while
  // the screen lives.
  work_.Run([this, criteria, rows]() -> std::function<void()> {
    // A list that cannot be read stays empty; the screen is still usable.
    FillRows(criteria, *rows);
    return [this, rows] { ShowRows(rows); };
  });
}

void KP4GNSSDataScreen::ShowRows(std::shared_ptr<CGUITableModel> rows) {
  // The file name is what tells the rows apart: it gets the wider column of each of the panel's
  // tables.
  const ColumnModelPtr& columns = list_->GetColumnModel();
  const float width = columns->totalWidth;
  const float names = std::floor(width * kNameColumnShare);
  columns->SetColumnWidth(0, names);
  columns->SetColumnWidth(1, width - names);
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(saved_);
  saved_.reset();
  list_->RequestFocus();
  reading_ = false;
  NotifyBusy(false);
}

bool KP4GNSSDataScreen::FillRows(_MapAnticorruptionLayer_::ShapesFilterCriteria criteria, CGUITableModel& rows) {
  criteria.objectType = kResourceKind;
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> resources;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(criteria, &resources)) ||
      !resources)
    return false;
  // The listing names the resources; where each file lies comes from reading that resource, and a
  // resource that cannot be read is left out.
  for (const auto& listed : *resources) {
    const GUID id = _MapAnticorruptionLayer_::ToGuid(listed.ID.Value);
    _MapAnticorruptionLayer_::ResourceObject resource;
    if (!Commands::ReadResource(id, resource)) continue;
    std::wstring name;
    std::wstring folder;
    Util::Log(L"filepath =" + resource.Path.Value, true, Util::LogDefault);
    if (resource.StorePlace.Value == _DB_Specs_::e_Receiver) {
      name = listed.Name.Value;
      folder = L"Internal";
    } else if (resource.StorePlace.Value == _DB_Specs_::e_FileSystem) {
      SplitPath(resource.Path.Value, name, folder);
      Util::Log(L"strName =" + name, true, Util::LogDefault);
      Util::Log(L"strPath =" + folder, true, Util::LogDefault);
    }
    const int row = rows.AddRow();
    auto* item = new CKP4ModelItemText(eC_String(name));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(
        new CKP4ModelItemDataValue<GUID>(id)));
    rows.SetItem(row, 0, item);
    rows.SetItem(row, 1, new CKP4ModelItemText(eC_String(folder)));
  }
  return true;
}
