#include <gtest/gtest.h>

#include "Core/tests/CoreTestKit.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/IKeyboardScreens.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "KeyboardCore/Validations/CKP4Validations.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "Settings/Views/SettingView.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

using namespace KP4Keyboard;

namespace {

class TestCommand : public CGUICommand {
 public:
  void Do() override {}
};

class BackCommand : public TestCommand {};

// The screens as the keyboard's module installs them, remembering what they were asked to show.
class RecordingScreens : public IKeyboardScreens {
 public:
  CGUICommandPtr MakeBackCommand() override { return CGUICommandPtr(new BackCommand()); }
  void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
  std::vector<std::wstring> shown;
};

class KeyboardEditorStateTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    SetKeyboardScreens(&screens);
    KeyboardEditorState::SetPresenters([this](const std::wstring& text) { messages.push_back(text); },
                                       [this](const CGUICommandPtr& command) { posted.push_back(command); });
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsCategoryEnabled(Util::LogUserClickActivity);
    logger.EnableCategory(Util::LogUserClickActivity, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) {
      log += text;
      records.push_back(text);
    });
  }
  void TearDown() override {
    Util::SetDebugOutputSink(nullptr);
    Util::Logger::Instance().EnableCategory(Util::LogUserClickActivity, wasEnabled_);
    KeyboardEditorState::SetPresenters(nullptr, nullptr);
    SetKeyboardScreens(nullptr);
    GetKeyboardEditorState().Reset();
    CoreSettingsTest::TearDown();
  }

  static Settings::SettingViewPtr View(int kind, const wchar_t* format = L"", const wchar_t* shortName = L"Value") {
    Settings::SettingViewPtr view(new Settings::SettingView());
    view->SetKind(kind);
    view->SetFormat(format);
    view->SetShortName(shortName);
    view->SetCaption(L"Caption");
    return view;
  }
  static Settings::SettingObjectPtr Setting(const char* id) { return Settings::GetObjectById(id); }
  static KeyboardEditorState& State() { return GetKeyboardEditorState(); }
  // The fragment texts the converter fills for the request's format.
  static std::vector<std::wstring> Shown(CKP4ITextConverter& converter) {
    CKP4TextBuffer buffer;
    buffer.format = State().format;
    converter.Fill(buffer);
    std::vector<std::wstring> texts;
    for (const CKP4TextFragment& fragment : buffer.GetFragments()) texts.push_back(fragment.text);
    return texts;
  }
  // Accepts; the buffer's valid flag then says whether the value was stored.
  static bool Accepted() {
    State().Accept();
    return State().textBuffer.valid;
  }
  // Fills the state for the setting, then types into its value field as the editors would.
  static bool Prepare(const char* id, int kind, const wchar_t* format = L"") {
    const bool prepared = SetKeyboardEditorForSetting(Setting(id), View(kind, format));
    State().ReloadText();
    return prepared;
  }

  RecordingScreens screens;
  std::vector<std::wstring> messages;
  std::vector<CGUICommandPtr> posted;
  std::wstring log;
  std::vector<std::wstring> records;
  bool wasEnabled_ = false;
};

}  // namespace

namespace {
MemStorage* installedMemory = nullptr;
MemStorage* InstalledMemory() { return installedMemory; }
}  // namespace

// The state is the program's working memory's: a request fills the one the memory holds, and a new
// memory starts with a state of its own.
TEST_F(KeyboardEditorStateTest, TheStateLivesInTheProgramsMemStorage) {
  auto memory = std::make_unique<MemStorage>();
  installedMemory = memory.get();
  InstallModelStorages(nullptr, &InstalledMemory);
  KeyboardEditorArgs args;
  args.caption = L"Antenna height";
  SetKeyboardEditorArgs(args);
  ASSERT_TRUE(memory->keyboardEditorState);
  EXPECT_EQ(memory->keyboardEditorState.get(), &GetKeyboardEditorState());
  EXPECT_EQ(GetKeyboardEditorState().caption, L"Antenna height");

  auto next = std::make_unique<MemStorage>();
  installedMemory = next.get();
  EXPECT_EQ(GetKeyboardEditorState().caption, L"Keyboard");
  EXPECT_EQ(next->keyboardEditorState.get(), &GetKeyboardEditorState());
  InstallModelStorages(nullptr, nullptr);
  installedMemory = nullptr;
  EXPECT_NE(&GetKeyboardEditorState(), memory->keyboardEditorState.get());
}

TEST_F(KeyboardEditorStateTest, AnUnfilledRequestGivesTheDefaults) {
  SetKeyboardEditorArgs(KeyboardEditorArgs());
  const KeyboardEditorState& state = State();
  EXPECT_EQ(state.format, L"");
  EXPECT_EQ(state.caption, L"Keyboard");
  EXPECT_EQ(state.layoutId, 5u);
  EXPECT_TRUE(std::dynamic_pointer_cast<CKP4IdleConverter>(state.converter));
  EXPECT_TRUE(std::dynamic_pointer_cast<CKP4WithoutValidation>(state.validation));
  EXPECT_EQ(state.insertMode, 0u);
  EXPECT_EQ(state.multiLine, 0u);
  EXPECT_TRUE(dynamic_cast<BackCommand*>(state.okCommand.get()));
  EXPECT_TRUE(dynamic_cast<BackCommand*>(state.cancelCommand.get()));
}

TEST_F(KeyboardEditorStateTest, WithoutPresentersARefusalGoesToTheScreensAndWithoutScreensNowhere) {
  KeyboardEditorState::SetPresenters(nullptr, [this](const CGUICommandPtr& command) { posted.push_back(command); });
  const char* id = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";
  ASSERT_TRUE(Prepare(id, 512));
  EXPECT_TRUE(dynamic_cast<BackCommand*>(State().okCommand.get()));
  ASSERT_FALSE(State().LoadText(L"a.b.c.d"));
  EXPECT_FALSE(Accepted());
  EXPECT_EQ(screens.shown, std::vector<std::wstring>{State().textBuffer.message});

  SetKeyboardScreens(nullptr);
  ASSERT_TRUE(Prepare(id, 512));
  EXPECT_FALSE(State().okCommand) << "no screens, no way back";
  ASSERT_FALSE(State().LoadText(L"a.b.c.d"));
  log.clear();
  EXPECT_FALSE(Accepted());
  EXPECT_EQ(screens.shown.size(), 1u);
  EXPECT_EQ(log, L"") << "a refusal writes no log line";
  EXPECT_TRUE(posted.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardEditorStateTest, TheViewKindChoosesTheEditor) {
  struct Case {
    int kind;
    const wchar_t* format;
    const wchar_t* wantFormat;
    unsigned layout, insert, multiLine;
  };
  const Case cases[] = {
      {64, L"", L"VER01:+########0", 3, 0, 0},
      {4096, L"", L"VER01:########0", 2, 0, 0},
      {64, L"VER01:##0", L"VER01:##0", 3, 0, 0},
      {4, L"", L"VER01:+########0.0##", 3, 0, 0},
      {8192, L"", L"VER01:########0.0##", 2, 0, 0},
      {2, L"", L"", 5, 1, 0},
      {256, L"", L"", 5, 1, 1},
      {512, L"", L"", 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(SetKeyboardEditorForSetting(Setting("Stng/Camera/TopCamClbDist"), View(c.kind, c.format)));
    EXPECT_EQ(State().format, c.wantFormat);
    EXPECT_EQ(State().layoutId, c.layout);
    EXPECT_EQ(State().insertMode, c.insert);
    EXPECT_EQ(State().multiLine, c.multiLine);
    EXPECT_EQ(State().caption, L"Caption");
  }
  EXPECT_FALSE(SetKeyboardEditorForSetting(Setting("Stng/Camera/TopCamClbDist"), View(8)));
  EXPECT_TRUE(std::dynamic_pointer_cast<CKP4IdleConverter>(State().converter));
}

TEST_F(KeyboardEditorStateTest, AnglesFollowTheAngleFormat) {
  using Degrees = CKP4TextConverter<CKP4DegreeConverter, CKP4SettingsSource>;
  using Real = CKP4TextConverter<CKP4FloatConverter, CKP4SettingsSource>;
  const char* angle = "Stng/Antenna/CableLength";
  Settings::SetValueTextById("Stng/Units/Coordinates", L"ANGLE_DMS", Settings::kDeferChange);
  ASSERT_TRUE(SetKeyboardEditorForSetting(Setting(angle), View(128)));
  auto degrees = std::dynamic_pointer_cast<Degrees>(State().converter);
  ASSERT_TRUE(degrees);
  // The label stands in front of the fields and the unit after them; angles in degrees, minutes
  // and seconds show no unit.
  EXPECT_EQ(Shown(*degrees).front(), L"Value: ");
  EXPECT_EQ(Shown(*degrees).back(), L"");
  EXPECT_TRUE(std::dynamic_pointer_cast<CKP4DegreeValidation>(State().validation));
  EXPECT_EQ(State().format, L"VER03:maxAbsValue=360");

  Settings::SetValueTextById("Stng/Units/Coordinates", L"ANGLE_DEGREE", Settings::kDeferChange);
  ASSERT_TRUE(SetKeyboardEditorForSetting(Setting(angle), View(128)));
  auto real = std::dynamic_pointer_cast<Real>(State().converter);
  ASSERT_TRUE(real);
  EXPECT_EQ(Shown(*real).front(), L"Value: ");
  EXPECT_EQ(Shown(*real).back(), L"m");
  EXPECT_TRUE(std::dynamic_pointer_cast<CKP4MinMaxValidation<double>>(State().validation));
}

TEST_F(KeyboardEditorStateTest, AcceptStoresOnlyValidText) {
  const char* id = "Stng/Camera/TopCamClbDist";
  ASSERT_TRUE(Prepare(id, 64, L"VER01:+###0;minValue=0;maxValue=2000"));
  CKP4TextBuffer& buffer = State().textBuffer;
  buffer.At(2).text = L"2500";
  State().validation->LiveCheck(buffer);
  EXPECT_FALSE(Accepted());
  EXPECT_EQ(messages, std::vector<std::wstring>{L"Input data must be corrected"});
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(Setting(id)->GetValue(), L"1000");

  buffer.At(2).text = L"1500";
  State().validation->LiveCheck(buffer);
  records.clear();
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(Setting(id)->GetValue(), L"1500");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], State().okCommand);
  // Three pieces of one line: the quote, the value, the rest with the line's end.
  EXPECT_EQ(records, (std::vector<std::wstring>{L"\"", L"1500", L"\" typed by user\n"})) << Util::WideToUtf8(log);
}

// The range is judged while typing; accept runs only the final check, which a number range has
// not: a value shown as it stands is taken back unchanged, whatever the range says.
TEST_F(KeyboardEditorStateTest, AcceptRunsOnlyTheFinalCheck) {
  const char* id = "Stng/Camera/TopCamClbDist";
  Settings::SetValueTextById(id, L"2500", Settings::kDeferChange);
  ASSERT_TRUE(Prepare(id, 64, L"VER01:+###0;minValue=0;maxValue=2000"));
  EXPECT_TRUE(Accepted());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Setting(id)->GetValue(), L"2500");
  ASSERT_EQ(posted.size(), 1u);
}

TEST_F(KeyboardEditorStateTest, SecretsAreNeverLoggedNorShown) {
  const char* id = "Stng/Connection/Ethernet/Password";
  ASSERT_TRUE(Prepare(id, 2));
  EXPECT_TRUE(State().secret);
  State().textBuffer.At(1).text = L"hunter2";
  records.clear();
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(Setting(id)->GetValue(), L"hunter2");
  EXPECT_EQ(records, (std::vector<std::wstring>{L"\"", L"***", L"\" typed by user\n"}));
  EXPECT_EQ(State().GetShownValueText(), L"*******");
  EXPECT_EQ(log.find(L"hunter2"), std::wstring::npos);
  EXPECT_NE(log.find(L"\"***\" typed by user"), std::wstring::npos);
}

// A new request replaces the state whole: the buffer reloaded from the new setting is accepted into
// it, and the earlier setting keeps what it had.
TEST_F(KeyboardEditorStateTest, ANewRequestReplacesTheEarlierOne) {
  ASSERT_TRUE(Prepare("Stng/Setup/SetupName", 2));
  State().textBuffer.At(1).text = L"OLD";
  ASSERT_TRUE(Prepare("Stng/Antenna/internal/name", 2));
  EXPECT_EQ(State().textBuffer.At(1).text, L"OrvAnt");
  State().textBuffer.At(1).text = L"NEW";
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(Setting("Stng/Antenna/internal/name")->GetValue(), L"NEW");
  EXPECT_EQ(Setting("Stng/Setup/SetupName")->GetValue(), L"SUR");
  EXPECT_EQ(posted.size(), 1u);
}

// Accept applies the text as shown, also when nothing was typed: the setting and its observers see
// the value the user confirmed.
TEST_F(KeyboardEditorStateTest, AcceptingTheShownLengthStoresItAsShown) {
  const char* id = "Stng/Antenna/measured_height";
  Settings::SetValueTextById("Stng/Units/Distance", L"LENGTH_US_FEET", Settings::kDeferChange);
  Settings::SetValueTextById(id, L"100", Settings::kDeferChange);
  ASSERT_TRUE(Prepare(id, 8192));
  EXPECT_EQ(State().textBuffer.Join(1, 4), L"328.083");
  EXPECT_TRUE(Accepted());
  EXPECT_NEAR(std::stod(Setting(id)->GetValue()), 328.083 * 0.3048006096012192, 1e-9);
  EXPECT_NE(Setting(id)->GetValue(), L"100");

  State().ReloadText();
  State().textBuffer.At(1).text = L"10";
  State().textBuffer.At(3).text = L"0";
  EXPECT_TRUE(Accepted());
  EXPECT_NEAR(std::stod(Setting(id)->GetValue()), 3.048006096, 1e-9);
}

TEST_F(KeyboardEditorStateTest, TextFromOutsideIsCheckedBeforeItIsWritten) {
  const char* id = "Stng/Camera/TopCamClbDist";
  struct Case {
    const wchar_t* text;
    bool stored;
  };
  for (const Case& c : {Case{L"2500", false}, Case{L"abc", false}, Case{L"12x", false}, Case{L"-1", false},
                        Case{L"1999", true}}) {
    SCOPED_TRACE(Util::WideToUtf8(c.text));
    ASSERT_TRUE(Prepare(id, 64, L"VER01:+###0;minValue=0;maxValue=2000"));
    messages.clear();
    const bool loaded = State().LoadText(c.text);
    const bool accepted = Accepted();
    EXPECT_EQ(loaded, c.stored);
    EXPECT_EQ(accepted, c.stored);
    EXPECT_EQ(Setting(id)->GetValue(), c.stored ? std::wstring(c.text) : L"1000");
    EXPECT_EQ(messages.empty(), c.stored);
  }
}

TEST_F(KeyboardEditorStateTest, AnAddressFromOutsideIsClampedLikeATypedOne) {
  const char* id = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";
  for (const wchar_t* bad : {L"1.2.3", L"a.b.c.d"}) {
    ASSERT_TRUE(Prepare(id, 512));
    EXPECT_FALSE(State().LoadText(bad)) << Util::WideToUtf8(bad);
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(Setting(id)->GetValue(), L"000.000.000.000");
  }
  const struct {
    const wchar_t* given;
    const wchar_t* stored;
  } cases[] = {{L"1.2.300.4", L"1.2.255.4"}, {L"300.1.1.1", L"255.1.1.1"}, {L"010.0.0.255", L"10.0.0.255"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Prepare(id, 512));
    EXPECT_TRUE(State().LoadText(c.given)) << Util::WideToUtf8(c.given);
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(Setting(id)->GetValue(), c.stored);
  }
}

TEST_F(KeyboardEditorStateTest, CancelPostsTheCancelCommandOnly) {
  KeyboardEditorArgs args;
  args.cancelCommand = CGUICommandPtr(new TestCommand());
  SetKeyboardEditorArgs(args);
  State().Cancel();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], args.cancelCommand);
}
