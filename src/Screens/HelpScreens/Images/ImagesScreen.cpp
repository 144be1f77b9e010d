#include "Screens/HelpScreens/Images/ImagesScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModels/Map/ShapesFilterModel.h"
#include "ScreenModels/Media/ImageViewerModel.h"
#include "Screens/MediaScreens/MediaFileRows.h"
#include "Screens/MediaScreens/MediaModels.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"

namespace {

using GuidValue = CKP4ModelItemDataValue<GUID>;
using Images::ImagesScreen;

const Localization::ContextTexts ImagesText(L"Images");

SCREEN_MODEL::ImageViewerModel& Viewer() { return *MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>(); }

CGUICommandPtr OpenViewer() {
  return CGUICommandPtr(new Commands::SwitchToScreen(ImagesScreen::kViewerScreenId, ScreenArgsPtr(), 1));
}

GUID RowResource(const CGUITableModel& model, int row) {
  if (row < 0 || row >= model.GetNumberOfRows()) return GUID{};
  const auto* item = dynamic_cast<const CKP4ModelItem*>(model.GetItem(row, 0));
  const auto* value = item ? dynamic_cast<const GuidValue*>(item->GetData().get()) : nullptr;
  return value ? value->GetValue() : GUID{};
}

const bool registered = RegisterScreen(ImagesScreen::kScreenId, L"Images", &CreateScreen<ImagesScreen>, 8, 0);

}  // namespace

std::wstring Images::DisplayName(const std::wstring& path) {
  if (path.find_last_of(L"\\/") == std::wstring::npos) return path;
  return MediaScreens::MediaRowText(path);
}

class ImagesScreen::CObserverRowSelectionChanged : public RowSelectionObserver {
 public:
  explicit CObserverRowSelectionChanged(ImagesScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.SelectRow(value.ToInt()); }

 private:
  ImagesScreen& screen_;
};

ImagesScreen::ImagesScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<CObserverRowSelectionChanged>(*this)) {
  bottomLine = BottomLineRecords::MakeBackWith(ImagesText(L"View").Text, OpenViewer());
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  const StylesGen::IBGContainer centred = controlTemplates.GetButtonWithCenteredLabel();
  builder->PushColumnWidth(listLayout.GetButtonWidthHalf());
  builder->PushRowHeight(listLayout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  selectCommand_ = CGUICommandPtr(new Commands::SelectPointOnMapBySoundAndSwitchToMapCommand());
  select_ = builder->AddCommandButton(ImagesText(L"Select"), selectCommand_, &tableButton.Storage());
  view_ = builder->AddCommandButton(ImagesText(L"View"), OpenViewer(), &centred.Storage());
  auto* remove = new Commands::DeleteResource(kImageResourceType, ImagesText(L"Do you really want to delete?").Text);
  remove->SetCommand(CGUICommandPtr(new Commands::DelegatedCommand([] { Reload(); })));
  deleteCommand_ = CGUICommandPtr(remove);
  delete_ = builder->AddCommandButton(ImagesText(L"Delete"), deleteCommand_, &centred.Storage());
  filter_ = builder->AddMenuButtonWithTemplate(ImagesText(L"Filter"), &tableButton.Storage(), kFilterScreenId);

  auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  shapes->SetFilter(ImagesText(L"Image files to Show").Text.ToWide(),
                    ImagesText(L"Show All Image files of All Maps").Text.ToWide(),
                    ImagesText(L"Show Image files in Below Layers of the Current Map").Text.ToWide(), false);

  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  grid.Arrange();
  list_->AddRowObserver(selection_.get());
}

ImagesScreen::~ImagesScreen() {
  if (list_) {
    list_->RemoveRowObserver(selection_.get());
    list_->SetModel(nullptr);
  }
}

void ImagesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  savedState_ = std::move(dto);
  StartWaitOperation([this] { FillModel(*this); }, [] { ShowWaitMessage(ImagesText(L"Reading database...").Text); },
                     0, {});
}

bool ImagesScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

void Images::FillModel(ImagesScreen& screen) {
  Util::Log("Images::FillModel", true, 0);
  screen.rows_->AddColumn(ImagesText(L"Image files names").Text);
  screen.FillRows();
  screen.list_->SetModel(screen.rows_.get());
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  screen.CKP4BaseScreen::DoInitialize(screen.savedState_);
  screen.list_->RequestFocus();
}

void ImagesScreen::FillRows() {
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.ObjectType = kImageResourceType;
  MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>()->GetListOptions(filter.Ordering,
                                                                                 filter.CurrentMapOnly);
  const std::bitset<10> layers = SURVEY::GetLayerStateBits();
  for (std::size_t i = 0; i < filter.Layers.size() && i < layers.size(); ++i) filter.Layers[i] = layers[i];
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(filter, &listed)) || !listed) return;
  // The viewer steps through the rows' files: a resource without a row has no place in it.
  SCREEN_MODEL::ImageViewerModel::ImageList paths;
  for (const auto& resource : *listed) {
    const GUID id = _MapAnticorruptionLayer_::ToGuid(resource.ID.Value);
    _MapAnticorruptionLayer_::ResourceObject read;
    if (!Commands::ReadResource(id, read) || read.Path.Value.empty()) continue;
    const std::wstring path = read.Path.Value;
    Util::Log(L"filepath =", false, 0);
    Util::Log(path.c_str(), true, 0);
    paths.push_back(path);
    auto* item = new CKP4ModelItemText(eC_String(DisplayName(path)));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new GuidValue(id)));
    rows_->SetItem(rows_->AddRow(), 0, item);
  }
  Viewer().Setup(paths.empty() ? std::wstring() : paths.front(), paths,
                 CGUICommandPtr(new Commands::BackScreenCommand()));
}

void ImagesScreen::Reload() {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kScreenId, ScreenArgsPtr()}, 1)));
}

void ImagesScreen::SelectRow(int row) {
  selected_ = RowResource(*rows_, row);
  if (auto* select = dynamic_cast<Commands::SelectPointOnMapBySoundAndSwitchToMapCommand*>(selectCommand_.get()))
    select->SetResourceId(selected_);
  if (auto* remove = dynamic_cast<Commands::DeleteResource*>(deleteCommand_.get())) remove->resourceId = selected_;
  _MapAnticorruptionLayer_::ResourceObject read;
  if (!Commands::ReadResource(selected_, read)) return;
  SCREEN_MODEL::ImageViewerModel& viewer = Viewer();
  const SCREEN_MODEL::ImageViewerModel::ImageList images = viewer.GetImages();
  viewer.Setup(read.Path.Value, images, viewer.GetCloseCommand());
}

bool ImagesScreenRegistered() { return registered; }
