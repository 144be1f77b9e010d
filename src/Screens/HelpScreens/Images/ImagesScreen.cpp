#include "Screens/HelpScreens/Images/ImagesScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "Screens/Bases/MediaFileRows.h"
#include "Screens/Bases/MediaModels.h"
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

ImagesScreen::ImagesScreen(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineButtons::MakeBackWith(ImagesText(L"View").Text, OpenViewer());
  const StylesGen::ILayout listLayout = ListLayout();
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  const StylesGen::IBGContainer centred = controlTemplates.GetButtonWithCenteredLabel();
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()}, [&] {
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
    // The list has no requester: the scope is the surveyor's, whatever list pinned it before.
    shapes->_mapType = &shapes->_mapType_variable;
    shapes->_objectType = &shapes->_objectType_variable;
  });
}

void ImagesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  ReadBehindWait(
      std::move(dto), [] { return ImagesText(L"Reading database...").Text; },
      [this] {
        Util::Log("Images::FillModel", true, 0);
        FillRows();
      },
      true);
}

void ImagesScreen::FillRows() {
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.objectType = kImageResourceType;
  MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>()->GetListOptions(filter.sortMode,
                                                                                 filter.currentMapOnly);
  const std::bitset<10> layers = SURVEY::GetLayerStateBits();
  for (std::size_t i = 0; i < filter.layerFlags.size() && i < layers.size(); ++i) filter.layerFlags[i] = layers[i];
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(ImagesText(L"Image files names").Text);
  // The panel shows the header even when the map data cannot be read.
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return SetRows(std::move(rows));
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(filter, &listed)) || !listed)
    return SetRows(std::move(rows));
  // The viewer steps through the rows' files: a resource without a row has no place in it.
  SCREEN_MODEL::ImageViewerModel::ImageList paths;
  for (const auto& resource : *listed) {
    const GUID id = _MapAnticorruptionLayer_::ToGuid(resource.ID.Value);
    _MapAnticorruptionLayer_::ResourceObject read;
    if (!Commands::ReadResource(id, read) || read.Path.Value.empty()) continue;
    const std::wstring path = read.Path.Value;
    Util::Log(L"ShortFileName = mr.GetName(): " + read.Name.Value, true, 0);
    Util::Log(L"filepath =" + path, true, 0);
    const std::wstring shown = DisplayName(path);
    const std::size_t last = path.find_last_of(L"\\/");
    if (last != std::wstring::npos) {
      Util::Log(L"strName =" + path.substr(last + 1), true, 0);
      Util::Log(L"strName =" + shown, true, 0);
    }
    paths.push_back(path);
    auto* item = new CKP4ModelItemText(eC_String(shown));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new GuidValue(id)));
    rows->SetItem(rows->AddRow(), 0, item);
  }
  // An empty list leaves no current file behind: the viewer would open on a picture the list no
  // longer has (the one just deleted). Otherwise the list's first selection makes the current one.
  Viewer().Setup(std::wstring(), paths, CGUICommandPtr(new Commands::BackScreenCommand()));
  SetRows(std::move(rows));
  // The panel reports the row it selects while it takes the rows, before they are the screen's:
  // that row is the one Select, Delete and the viewer start with.
  if (GetList() && GetRows().GetNumberOfRows() > 0) OnRowSelected(GetList()->GetSelectedIndex());
}

void ImagesScreen::Reload() {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kScreenId, ScreenArgsPtr()}, 1)));
}

void ImagesScreen::OnRowSelected(int row) {
  selected_ = RowResource(GetRows(), row);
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
