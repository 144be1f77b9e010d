#include "Screens/MediaScreens/CKP4AudioFilesScreen.h"

#include <boost/shared_ptr.hpp>

#include "Commands/ConfirmationCommand.h"
#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Wrappers/KitControls.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "Screens/Bases/MediaFileRows.h"
#include "Screens/Bases/MediaModels.h"
#include "Sound/IAudioPlayback.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/GuidConversion.h"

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

void CKP4AudioFilesScreen::OnRowSelected(int row) {
  selected_ = RowResource(&GetRows(), row);
  if (auto* remove = dynamic_cast<Commands::DeleteResource*>(deleteCommand_.get())) remove->resourceId = selected_;
  if (auto* play = dynamic_cast<Commands::PlaySoundResource*>(playCommand_.get())) play->resourceId = selected_;
  if (auto* select = dynamic_cast<Commands::SelectPointOnMapBySoundAndSwitchToMapCommand*>(selectCommand_.get()))
    select->SetResourceId(selected_);
}

CKP4AudioFilesScreen::CKP4AudioFilesScreen(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  const StylesGen::ILayout listLayout = ListLayout();
  const StylesGen::IBGContainer tableButton = controlTemplates.GetTableButton();
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()}, [&] {
    selectCommand_ = CGUICommandPtr(new Commands::SelectPointOnMapBySoundAndSwitchToMapCommand());
    select_ = builder->AddCommandButton(AudioText(L"Select"), selectCommand_, &tableButton.Storage());
    playCommand_ = CGUICommandPtr(new Commands::PlaySoundResource(kAudioResourceType));
    play_ = builder->AddCommandButton(AudioText(L"Play"), playCommand_);
    // After "Yes" the note is removed; the screen is then built again and reads the list again.
    auto* remove = new Commands::DeleteResource(kAudioResourceType, AudioText(L"Do you really want to delete?").Text);
    remove->SetCommand(CGUICommandPtr(new Commands::DelegatedCommand([] {
      CGUICommandHandler::Instance().AddCommand(
          CGUICommandPtr(new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kScreenId, ScreenArgsPtr()}, 1)));
    })));
    deleteCommand_ = CGUICommandPtr(remove);
    delete_ = builder->AddCommandButton(AudioText(L"Delete"), deleteCommand_);
    // The filter screen is shared by every list: it shows this list's texts, and here the scope and
    // the object type may be changed.
    auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
    shapes->_mapType = &shapes->_mapType_variable;
    shapes->_objectType = &shapes->_objectType_variable;
    shapes->SetFilter(AudioText(L"Audio files to Show").Text.ToWide(),
                      AudioText(L"Show All Audio files of All Maps").Text.ToWide(),
                      AudioText(L"Show Audio files in Below Layers of the Current Map").Text.ToWide(), false);
    builder->AddMenuButtonWithTemplate(AudioText(L"Filter"), &tableButton.Storage(), kFilterScreenId);
  });
}

CKP4AudioFilesScreen::~CKP4AudioFilesScreen() {
  if (IAudioPlayback* audio = Audio()) audio->StopSound();
}

void CKP4AudioFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  ReadBehindWait(
      std::move(dto), [] { return AudioText(L"Reading database...").Text; }, [this] { OnListLoaded(); }, true);
}

bool CKP4AudioFilesScreen::DoClick(eC_Value absX, eC_Value absY) {
  if (!play_ || CGUIFocus::GetPressedObject() != play_->GetInnerButton()) return BaseListScreen::DoClick(absX, absY);
  Util::Log(L"if (pressed == m_pButtomPlaySound->GetButton())", true, 0);
  // The button's command plays the note for the same tap; a sound started on the device replaces
  // the one playing, so the note is heard once, from its start.
  _MapAnticorruptionLayer_::ResourceObject resource;
  if (Commands::ReadResource(selected_, resource)) {
    const std::wstring path = resource.Path.Value;
    Util::Log(L"filename=", false, 0);
    Util::Log(path.c_str(), true, 0);
    if (IAudioPlayback* audio = Audio()) audio->PlaySnd(path);
  }
  return true;
}

void CKP4AudioFilesScreen::OnListLoaded() {
  LoadAudioList();
}

void CKP4AudioFilesScreen::ShowAudioList() {
  ReadNow([this] { OnListLoaded(); }, true);
}

void CKP4AudioFilesScreen::LoadAudioList() {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String());
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.objectType = kAudioResourceType;
  auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  shapes->GetListOptions(filter.sortMode, filter.currentMapOnly);
  const std::bitset<10> layers = SURVEY::GetLayerStateBits();
  for (std::size_t i = 0; i < filter.layerFlags.size() && i < layers.size(); ++i) filter.layerFlags[i] = layers[i];
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return SetRows(std::move(rows));
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(filter, &listed)) || !listed)
    return SetRows(std::move(rows));
  for (const auto& resource : *listed) {
    const GUID id = Util::UuidToGuidByText(resource.ID.Value);
    _MapAnticorruptionLayer_::ResourceObject read;
    if (!Commands::ReadResource(id, read)) continue;
    const std::wstring path = read.Path.Value;
    Util::Log(L"filepath =", false, 0);
    Util::Log(path.c_str(), true, 0);
    const int row = rows->AddRow();
    // A path that names no folder leaves its row empty.
    if (path.find_last_of(L"/\\") == std::wstring::npos) continue;
    const std::wstring text = MediaScreens::MediaRowText(path);
    Util::Log(L"strName =", false, 0);
    Util::Log(MediaScreens::SplitMediaPath(path).name.c_str(), true, 0);
    Util::Log(L"strName =", false, 0);
    Util::Log(text.c_str(), true, 0);
    auto* item = new CKP4ModelItemText(eC_String(text));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new GuidValue(id)));
    rows->SetItem(row, 0, item);
  }
  SetRows(std::move(rows));
}


bool AudioFilesScreenRegistered() { return registered; }
