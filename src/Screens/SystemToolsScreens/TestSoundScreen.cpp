/*
 * Shows sound files as table rows and passes the chosen row's path to the audio side of the system
 * facts. The constructor builds the list and its buttons, DoInitialize has FillList supply the
 * rows later, and DoClick looks for the two buttons before the list gets the click. The list and
 * GetSelectedPath share selectedRow_, so Play needs no argument.
 */
#include "Screens/SystemToolsScreens/TestSoundScreen.h"

#include <memory>
#include <vector>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/MediaFileRows.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Test Sounds";

// Registration happens during static initialisation; nothing reads the variable, which exists only
// to run the call.
[[maybe_unused]] const bool registered =
    RegisterScreen(TestSound::kScreenId, kContext, &CreateScreen<TestSound>, ScreenStyles::kSettings, 1);

}  // namespace

std::wstring TestSound::SoundPath(const wchar_t* name) {
  return Util::GetProgramDirectory() + L"/Sounds/" + name;
}

TestSound::TestSound(const ScreenCreateArgs& args) : BaseListScreen(args) {
  const StylesGen::ILayout list = ListLayout();
  const StylesGen::StyleGroup* button = &controlTemplates.GetTableButton().Storage();
  // The list receives the address of selectedRow_, the member GetSelectedPath reads, so a choice
  // needs no callback into this class.
  BuildList(
      {true, list.GetButtonWidthHalf(), list.GetButtonWidthOneEighth(), true, false, true, &selectedRow_},
      [&] {
        play_ = builder->AddCommandButton(ScreenBases::Text(L"Play", kContext), CGUICommandPtr(), button);
        stop_ = builder->AddCommandButton(ScreenBases::Text(L"Stop", kContext), CGUICommandPtr(), button);
      });
}

// Covers a screen destroyed without having been deactivated; after an ordinary leave it is just a
// second stop.
TestSound::~TestSound() { GetSystemFacts().stopSound(); }

void TestSound::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  ReadBehindWait(
      std::move(dto), [] { return ScreenBases::Text(L"Reading files...", kContext).Text; }, [this] { FillList(); },
      false);
}

void TestSound::FillList() {
  std::vector<std::wstring> paths;
  // Row order is the order of kFiles. Whether a file exists is not looked up here, so a missing
  // one still gets its row.
  for (const wchar_t* name : kFiles) paths.push_back(SoundPath(name));
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(ScreenBases::Text(L"Audio files names", kContext).Text);
  for (const std::wstring& path : paths) {
    // The row reads as on the device; the path it holds is the one the audio device opens.
    auto* item = new CKP4ModelItemText(eC_String(MediaScreens::DeviceFolderText(path)));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(path)));
    rows->SetItem(rows->AddRow(), 0, item);
  }
  SetRows(std::move(rows));
}

void TestSound::OnDeactivate() {
  // A cached screen is not destroyed when it is left: the sound stops here.
  GetSystemFacts().stopSound();
  CKP4BaseScreen::OnDeactivate();
}

namespace {

// Climbs from the object through its parents, the object itself included, because a press may land
// on a child of the button. A label directly inside "Play" matches on the second pass. A null on
// either side gives false.
bool IsWithin(const CGUIObject* object, const CGUIObject* control) {
  for (; object && control; object = object->GetParent())
    if (object == control) return true;
  return false;
}

}  // namespace

bool TestSound::DoClick(eC_Value absX, eC_Value absY) {
  // A tap leaves its pressed object; the action key clicks the focused one.
  const CGUIObject* pressed = CGUIFocus::GetPressedObject();
  if (!pressed) pressed = CGUIFocus::GetFocussedObject();
  if (IsWithin(pressed, play_)) {
    Play();
    return true;
  }
  if (IsWithin(pressed, stop_)) {
    Stop();
    return true;
  }
  return BaseListScreen::DoClick(absX, absY);
}

void TestSound::Choose(int row) { GetList()->SelectRow(row); }

// Before a choice selectedRow_ is -1, which is passed on as it is.
std::wstring TestSound::GetSelectedPath() const { return MediaScreens::MediaRowPath(&GetRows(), selectedRow_); }

void TestSound::Play() {
  Util::Log("if (pressed == m_pButtomPlaySound->GetButton())", true, 0);
  // With no row chosen the path is empty and the audio device plays nothing.
  GetSystemFacts().playSound(GetSelectedPath());
}

void TestSound::Stop() { GetSystemFacts().stopSound(); }
