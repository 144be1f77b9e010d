#include "Screens/MediaScreens/CKP4AudioFilesScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/ConfirmationCommand.h"
#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Media/MediaFolders.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModels/Map/ShapesFilterModel.h"
#include "Screens/MediaScreens/MediaFileRows.h"
#include "Screens/MediaScreens/MediaModels.h"
#include "Sound/IAudioPlayback.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"

namespace {

using GuidValue = CKP4ModelItemDataValue<GUID>;

const Localization::ContextTexts AudioText(L"Audio Files");

IAudioPlayback* Audio() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetAudio() : nullptr;
}

GUID RowResource(const CGUITableModel* model, int row) {
  if (!model || row < 0 || row >= model->GetNumberOfRows()) return GUID{};
  const auto* item = dynamic_cast<const CKP4ModelItem*>(model->GetItem(row, 0));
  const auto* value = item ? dynamic_cast<const GuidValue*>(item->GetData().get()) : nullptr;
  return value ? value->GetValue() : GUID{};
}

const bool registered = RegisterScreen(CKP4AudioFilesScreen::kScreenId, L"Audio Files", &CreateScreen<CKP4AudioFilesScreen>, 8, 0);

}  // namespace

std::vector<std::wstring> AudioMediaFolders() {
  return {GetMapResourceFolder(kMediaSurveyPhotoAndVoice), GetStorageResourceFolder(kMediaSurveyPhotoAndVoice),
          GetMapResourceFolder(kMediaVoice), GetStorageResourceFolder(kMediaVoice)};
}

// The chosen row's resource becomes the screen's and the select command's.
class CKP4AudioFilesScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(CKP4AudioFilesScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    screen_.selected_ = RowResource(screen_.rows_.get(), value.ToInt());
    if (auto* select = dynamic_cast<Commands::SelectPointOnMapBySoundAndSwitchToMapCommand*>(screen_.selectCommand_.get()))
      select->SetResourceId(screen_.selected_);
  }

 private:
  CKP4AudioFilesScreen& screen_;
};

CKP4AudioFilesScreen::CKP4AudioFilesScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()), selection_(std::make_unique<SelectionObserver>(*this)) {
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  builder->PushColumnWidth(listLayout.GetButtonWidthHalf());
  builder->PushRowHeight(listLayout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  selectCommand_ = CGUICommandPtr(new Commands::SelectPointOnMapBySoundAndSwitchToMapCommand());
  select_ = builder->AddCommandButton(AudioText(L"Select"), selectCommand_, &tableButton.Storage());
  play_ = builder->AddCommandButton(AudioText(L"Play"), CGUICommandPtr(new Commands::DelegatedCommand([this] { Play(); })));
  auto* confirm = new Commands::ConfirmationCommand(AudioText(L"Do you really want to delete?").Text);
  confirm->SetAction([this] { DeleteSelected(); });
  delete_ = builder->AddCommandButton(AudioText(L"Delete"), CGUICommandPtr(confirm), &tableButton.Storage());
  // The filter screen is shared by every list: it shows this list's texts, and here the scope and
  // the object type may be changed.
  auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  shapes->_mapType = &shapes->_mapType_variable;
  shapes->_objectType = &shapes->_objectType_variable;
  shapes->SetFilter(AudioText(L"Audio files to Show").Text.ToWide(),
                    AudioText(L"Show All Audio files of All Maps").Text.ToWide(),
                    AudioText(L"Show Audio files in Below Layers of the Current Map").Text.ToWide(), false);
  builder->AddMenuButtonWithTemplate(AudioText(L"Filter"), &tableButton.Storage(), kFilterScreenId);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

CKP4AudioFilesScreen::~CKP4AudioFilesScreen() {
  if (IAudioPlayback* audio = Audio()) audio->StopSound();
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void CKP4AudioFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  savedState_ = std::move(dto);
  StartWaitOperation([this] { OnListLoaded(); }, [] { ShowWaitMessage(AudioText(L"Reading database...").Text); }, 0,
                     {});
}

bool CKP4AudioFilesScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

void CKP4AudioFilesScreen::OnListLoaded() {
  LoadAudioList();
  list_->SetModel(rows_.get());
  list_->ShowRow(0);
  list_->SelectRow(0);
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(savedState_);
  list_->RequestFocus();
}

void CKP4AudioFilesScreen::LoadAudioList() {
  rows_ = std::make_unique<CGUITableModel>();
  rows_->AddColumn(eC_String());
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.ObjectType = kAudioResourceType;
  auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  shapes->GetListOptions(filter.Ordering, filter.CurrentMapOnly);
  const std::bitset<10> layers = SURVEY::GetLayerStateBits();
  for (std::size_t i = 0; i < filter.Layers.size() && i < layers.size(); ++i) filter.Layers[i] = layers[i];
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(filter, &listed)) || !listed) return;
  for (const auto& resource : *listed) {
    const GUID id = _MapAnticorruptionLayer_::ToGuid(resource.ID.Value);
    _MapAnticorruptionLayer_::ResourceObject read;
    if (!Commands::ReadResource(id, read)) continue;
    const std::wstring path = read.Path.Value;
    Util::Log(L"filepath =", false, 0);
    Util::Log(path.c_str(), true, 0);
    const int row = rows_->AddRow();
    auto* item = new CKP4ModelItemText(eC_String(MediaScreens::MediaRowText(path)));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new GuidValue(id)));
    rows_->SetItem(row, 0, item);
  }
}

std::wstring CKP4AudioFilesScreen::CheckedSelectedPath() {
  _MapAnticorruptionLayer_::ResourceObject resource;
  if (!Commands::ReadResource(selected_, resource)) return std::wstring();
  const std::wstring path = resource.Path.Value;
  if (MediaScreens::IsInsideFolders(path, AudioMediaFolders())) return path;
  Util::Log(L"Audio file outside the media folders refused: " + path, true, 0);
  ShowMessageBox(AudioText(L"This file lies outside the media folders and is not played or deleted").Text, 0, 1);
  return std::wstring();
}

void CKP4AudioFilesScreen::Play() {
  const std::wstring path = CheckedSelectedPath();
  if (path.empty()) return;
  Util::Log(L"filename=", false, 0);
  Util::Log(path.c_str(), true, 0);
  if (IAudioPlayback* audio = Audio()) audio->PlaySnd(path);
}

void CKP4AudioFilesScreen::DeleteSelected() {
  if (CheckedSelectedPath().empty()) return;
  Commands::RemoveResource(selected_);
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kScreenId, ScreenArgsPtr()}, 1)));
}

bool AudioFilesScreenRegistered() { return registered; }
