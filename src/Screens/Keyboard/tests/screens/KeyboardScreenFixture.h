/*
 * Gives the keyboard and case editor tests a throwaway settings world and the gestures to drive
 * it. SetUp points the program's folders at a fresh temporary directory, builds the settings model
 * there and leaves a plain screen current; TearDown unwinds this. The helpers look keys up on the
 * current screen, post input at their centres and run the queue until idle, so a test can check
 * the result on the next line.
 */
#pragma once
// The keyboard screen in a screen world over the real settings model with the catalogue and its
// "KP4Settings.ini" in a temporary data folder: keys are pressed by taps at their centres and held
// on the kit's manual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GuiKit/Focus/CGUIFocus.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

bool KeyboardScreenRegistered();

class KeyboardScreenTest : public ScreenWorldTest {
 protected:
  // The order matters: the folder variables are set before the roots are reloaded, and the
  // settings model exists before the screen world starts.
  void SetUp() override {
    char pattern[] = "/tmp/yq-keyboard-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(KeyboardScreenRegistered());
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    RegisterScreen(kPlainA, L"Settings", &CreateScreen<DummyScreen>, 8, 0);
    // Two switches give a history: kPlainA is the opener that an editor goes back to, with kHome
    // behind it.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
  }
  void TearDown() override {
    KeyboardEditorState::SetPresenters(nullptr, nullptr);
    ScreenWorldTest::TearDown();
    // Closed before the handler is reset, because the model was given only a raw pointer to it.
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    // Unset before the reload, so that the roots no longer come from the deleted folder.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  KP4Keyboard::CKP4KeyBoardScreen1* Keyboard() { return dynamic_cast<KP4Keyboard::CKP4KeyBoardScreen1*>(Current()); }
  // Null when another screen is current or the layout shown lacks the key, so tests also use it to
  // check which layout is up.
  CGUIObject* Key(const std::wstring& id) {
    auto* keyboard = Keyboard();
    return keyboard ? keyboard->GetKeySetControl()->FindKey(id) : nullptr;
  }
  // Taps the key at its centre and lets the queued key commands run.
  void Tap(const std::wstring& id) {
    CGUIObject* key = Key(id);
    ASSERT_NE(key, nullptr) << "no key " << std::string(id.begin(), id.end());
    const CGUIRect area = key->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // Each character is a key id of its own, looked up afresh because a tap may change the layout;
  // named keys such as "space" need Tap.
  void Type(const std::wstring& keys) {
    for (wchar_t c : keys) Tap(std::wstring(1, c));
  }
  // Posts one event only, so a press needs a second call for its release; the key must exist.
  void Press(const std::wstring& id, CGUIEventType_t type) {
    const CGUIRect area = Key(id)->GetAbsRect();
    source_->PostMouse(type, int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // Advances the kit clock in timer turns of 100 ms.
  void Hold(int milliseconds) {
    // Rounds up to whole turns: Hold(250) advances 300 ms.
    for (int passed = 0; passed < milliseconds; passed += 100) {
      clock_.Advance(100);
      Step();
    }
  }
  std::wstring ValueText() const {
    const auto* keyboard = const_cast<KeyboardScreenTest*>(this)->Keyboard();
    // Starts at fragment 1, leaving out fragment 0; a signed number's parts come joined, as
    // "+2500".
    return keyboard ? keyboard->GetBuffer().Join(1, keyboard->GetBuffer().Count() - 1) : std::wstring();
  }
  // Whether the kit focus is on the control or inside it (controls hand it to an inner button).
  static bool Focused(const CGUIObject* control) {
    for (const CGUIObject* o = CGUIFocus::GetFocussedObject(); o; o = o->GetParent())
      if (o == control) return true;
    return false;
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
  std::string Ini() {
    // Committed first, so the file read below holds pending changes.
    Settings::GetSettingObjectModel()->CommitChanges(true);
    std::ifstream file(root_ + "/data/KP4Settings.ini");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};
