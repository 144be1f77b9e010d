#include "Screens/SystemToolsScreens/TestSoundScreen.h"

#include <vector>

#include "Commands/CommandWithHandler.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"

namespace SystemToolsScreens {

namespace {

constexpr const wchar_t* kContext = L"Test Sounds";

[[maybe_unused]] const bool registered =
    RegisterScreen(TestSound::kScreenId, kContext, &CreateScreen<TestSound>, ScreenStyles::kSettings, 1);

}  // namespace

std::wstring TestSound::SoundPath(const wchar_t* name) {
  return Util::GetProgramDirectory() + L"/Sounds/" + name;
}

TestSound::TestSound(const ScreenCreateArgs& args) : BaseListScreen(args) {
  const StylesGen::ILayout list = ListLayout();
  const StylesGen::StyleGroup* button = &controlTemplates.GetTableButton().Storage();
  BuildList(
      {true, list.GetButtonWidthHalf(), list.GetButtonWidthOneEighth(), true, false, true, &selectedRow_},
      [&] {
        builder->AddCommandButton(ScreenBases::Text(L"Play", kContext),
                                  CGUICommandPtr(new Commands::CommandWithHandler([this] { Play(); })),
                                  button);
        builder->AddCommandButton(ScreenBases::Text(L"Stop", kContext),
                                  CGUICommandPtr(new Commands::CommandWithHandler([this] { Stop(); })),
                                  button);
      });
}

TestSound::~TestSound() { GetSystemFacts().stopSound(); }

void TestSound::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The list is three fixed names: it is there before the base restores the focus.
  // The rows name the files: the whole path does not fit a row and would hide the names.
  if (GetRows().GetNumberOfColumns() == 0)
    SetRows(TextRows(ScreenBases::Text(L"Audio files names", kContext).Text,
                     std::vector<std::wstring>(kFiles.begin(), kFiles.end())));
  else
    GetList()->SetModel(&MutableRows());
  CKP4BaseScreen::DoInitialize(dto);
}

void TestSound::OnDeactivate() {
  // A cached screen is not destroyed when it is left: the sound stops here.
  GetSystemFacts().stopSound();
  CKP4BaseScreen::OnDeactivate();
}

void TestSound::Choose(int row) { GetList()->SelectRow(row); }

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
