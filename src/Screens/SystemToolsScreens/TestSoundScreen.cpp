#include "Screens/SystemToolsScreens/TestSoundScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SettingsScreens/SettingsScreenRegistration.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"

namespace SystemToolsScreens {

namespace {

constexpr const wchar_t* kContext = L"Test Sounds";
constexpr int kVisibleRows = 10;

[[maybe_unused]] const bool registered = SettingsScreens::RegisterSettingsScreen<TestSound>(
    TestSound::kScreenId, kContext, SettingsScreens::kSettingsStyle, 1);

}  // namespace

std::wstring TestSound::SoundPath(const wchar_t* name) {
  return Util::GetProgramDirectory() + L"/Sounds/" + name;
}

TestSound::TestSound(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), tableModel_(std::make_unique<CGUITableModel>()) {
  const StylesGen::ILayout list = controlTemplates.GetLayout_List();
  GridLayout& grid = builder->GetGrid();
  grid.Init(list, GetWidth(), GetHeight());
  builder->PushColumnWidth(list.GetButtonWidthHalf());
  CKP4TableRow* selected = builder->AddSelectedRowTable();
  builder->PopColumnWidth();
  builder->PushColumnWidth(list.GetButtonWidthOneEighth());
  const StylesGen::StyleGroup* button = &controlTemplates.GetTableButton().Storage();
  builder->AddCommandButton(SettingsScreens::Text(L"Play", kContext),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { Play(); })), button);
  builder->AddCommandButton(SettingsScreens::Text(L"Stop", kContext),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { Stop(); })), button);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(list.GetButtonWidthWhole());
  panel_ = builder->AddPanel(kVisibleRows, true, nullptr);
  builder->PopColumnWidth();
  if (panel_) {
    panel_->SetNavigator(GetPanelNavigator());
    if (selected) panel_->AttachSelectedRowView(selected);
    panel_->AttachRowIndex(&selectedRow_);
  }
  grid.Arrange();
}

TestSound::~TestSound() {
  GetSystemFacts().stopSound();
  if (panel_) panel_->SetModel(nullptr);
}

void TestSound::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The list is three fixed names: it is there before the base restores the focus.
  if (tableModel_->GetNumberOfColumns() == 0) {
    tableModel_->AddColumn(SettingsScreens::Text(L"Audio files names", kContext).Text);
    // The rows name the files: the whole path does not fit a row and would hide the names.
    for (const wchar_t* name : kFiles) {
      const int row = tableModel_->AddRow();
      tableModel_->SetItem(row, 0, new CKP4ModelItemText(eC_String(name)));
    }
  }
  if (panel_) panel_->SetModel(tableModel_.get());
  CKP4BaseScreen::DoInitialize(dto);
}

void TestSound::OnDeactivate() {
  // A cached screen is not destroyed when it is left: the sound stops here.
  GetSystemFacts().stopSound();
  CKP4BaseScreen::OnDeactivate();
}

void TestSound::Choose(int row) {
  if (panel_) panel_->SelectRow(row);
}

std::wstring TestSound::GetSelectedPath() const {
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(kFiles.size())) return std::wstring();
  return SoundPath(kFiles[static_cast<std::size_t>(selectedRow_)]);
}

void TestSound::Play() {
  const std::wstring path = GetSelectedPath();
  // Nothing is chosen yet: there is no file to play.
  if (path.empty()) return Util::Log("Test Sounds: no file chosen");
  GetSystemFacts().playSound(path);
}

void TestSound::Stop() { GetSystemFacts().stopSound(); }

}  // namespace SystemToolsScreens
