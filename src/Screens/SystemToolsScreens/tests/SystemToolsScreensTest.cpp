// The System screen, its menus and the service pages as a user meets them: which entries the
// modes show, where a tap goes, what the pages write to the settings.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "Controls/Base/StyleValues.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/AntennaCalibrationScreenArgs.h"
#include "Screens/SystemToolsScreens/CKP4ReceiverDetailsScreen.h"
#include "Screens/SystemToolsScreens/CKP4SystemScreen.h"
#include "Screens/SystemToolsScreens/RowTable.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// Targets that other areas build: here they stand in, so that a tap shows where it goes.
class ArgsScreen : public DummyScreen {
 public:
  using DummyScreen::DummyScreen;
};

// The array exists for its initialisers: each RegisterScreen call runs during static
// initialisation, before a test starts, and nothing reads the results, hence the maybe_unused.
// Without an entry here the manager would refuse the switch to that id and the tests below would
// still find the menu as the current screen.
[[maybe_unused]] const bool standIns[] = {
    RegisterScreen(392, L"Versions", &CreateScreen<DummyScreen>, 8, 0), RegisterScreen(380, L"HW", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(387, L"SW", &CreateScreen<DummyScreen>, 8, 0),       RegisterScreen(10, L"Options", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(22, L"Antenna", &CreateScreen<ArgsScreen>, 8, 0),    RegisterScreen(78, L"Diag", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(264, L"Bluetooth", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(346, L"Internet", &CreateScreen<DummyScreen>, 8, 0), RegisterScreen(350, L"TCP", &CreateScreen<DummyScreen>, 8, 0),
};

// Returns the captions in the order of GetButtons, so a comparison with an expected list checks
// the order and the number of entries as well as their wording.
std::vector<std::wstring> Captions(const CKP4SystemScreen& screen) {
  std::vector<std::wstring> captions;
  for (const CKP4IconButtonControl* button : screen.GetButtons()) captions.push_back(button->GetCaption().ToWide());
  return captions;
}

// Runs the four combinations of controlling mode 1 or 2 with the extended mode off or on. The list
// is longest for mode 1 extended, with 2 + 4 + 4 + 2 = 12 entries, and shortest for mode 2 not
// extended, with 4 + 2 = 6.
TEST_F(SystemToolsScreensTest, SystemEntriesFollowTheControllingAndTheExtendedMode) {
  const std::vector<std::wstring> always = {L"Reset", L"Versions", L"Delete Files", L"Receiver Details"};
  const std::vector<std::wstring> calibrations = {L"Calibrate Compass", L"Calibrate Levels"};
  const std::vector<std::wstring> service = {L"Hardware Status", L"System Status", L"Usage", L"System Tools"};
  const std::vector<std::wstring> last = {L"Connection Setup", L"Application Setup"};
  for (const int mode : {1, 2}) {
    for (const bool extended : {false, true}) {
      // The facts go in before the screen opens, and Open passes through Home first, so each
      // combination starts from a fresh switch to the System screen.
      SetSystem(mode, extended);
      Open(CKP4SystemScreen::kScreenId);
      const auto* screen = dynamic_cast<CKP4SystemScreen*>(Current());
      ASSERT_NE(screen, nullptr);
      // The expected list is put together in screen order: the calibrations come first and in mode
      // 1 alone, the service entries stand between the constant ones and the two setup entries.
      std::vector<std::wstring> expected;
      if (mode == 1) expected = calibrations;
      expected.insert(expected.end(), always.begin(), always.end());
      if (extended) expected.insert(expected.end(), service.begin(), service.end());
      expected.insert(expected.end(), last.begin(), last.end());
      EXPECT_EQ(Captions(*screen), expected) << "mode " << mode << " extended " << extended;
      // Two a row: the first two share a row, the third starts the next.
      const auto& buttons = screen->GetButtons();
      EXPECT_EQ(buttons[0]->GetRelYPos(), buttons[1]->GetRelYPos());
      EXPECT_GT(buttons[2]->GetRelYPos(), buttons[0]->GetRelYPos());
    }
  }
}

TEST_F(SystemToolsScreensTest, SystemEntriesOpenTheirScreensAndDeleteFilesNever) {
  // Mode 1 with the extended mode on is the one combination that shows all the entries tapped
  // below: "Calibrate Compass" needs mode 1, "Hardware Status" and "System Tools" need the
  // extended mode.
  SetSystem(1, true);
  const struct {
    const char* caption;
    int opens;
  } cases[] = {{"Calibrate Compass", 286}, {"Versions", 392},         {"Receiver Details", 231},
               {"Hardware Status", 380},   {"System Tools", 239},     {"Connection Setup", 67},
               {"Application Setup", 10},  {"Delete Files", CKP4SystemScreen::kScreenId}};
  // "Delete Files" has the System screen's own id as its target, which means that the tap must
  // leave the user where he is. The other taps leave the screen, so each turn opens it again.
  for (const auto& c : cases) {
    Open(CKP4SystemScreen::kScreenId);
    Press(c.caption);
    RunSlide();
    EXPECT_EQ(CurrentId(), c.opens) << c.caption;
  }
  Open(CKP4SystemScreen::kScreenId);
  auto* deleteFiles = Find<CKP4IconButtonControl>("Delete Files");
  ASSERT_NE(deleteFiles, nullptr);
  EXPECT_TRUE(deleteFiles->IsGrayedOut());
  // Only the grey-out holds the entry back: its command is the switch to the delete-files page.
  deleteFiles->SetGrayedOut(false);
  // The same press that did nothing in the loop now leads away, which shows that the entry has a
  // working command behind its grey state.
  Press("Delete Files");
  RunSlide();
  EXPECT_EQ(CurrentId(), CKP4SystemScreen::kDeleteFilesScreenId);
}

// The receiver id is set in all four cases, also in the two without a connection, so those two
// prove that a known id stays hidden until the receiver is connected. Without a connection the
// mode decides: mode 1 gives the notice, mode 2 the bare prefix.
TEST_F(SystemToolsScreensTest, ReceiverDetailsShowTheOwnerSettingsAndTheIdLine) {
  const struct {
    int mode;
    bool connected;
    const wchar_t* line;
  } cases[] = {{1, false, L"ID IS NOT AVAILABLE"}, {2, false, L"System ID: "}, {1, true, L"System ID: RCV-4711"},
               {2, true, L"System ID: RCV-4711"}};
  for (const auto& c : cases) {
    SetSystem(c.mode, false, c.connected, "RCV-4711");
    Open(CKP4ReceiverDetailsScreen::kScreenId);
    auto* screen = dynamic_cast<CKP4ReceiverDetailsScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    CKP4LabelControl* line = screen->GetSystemIdLabel();
    EXPECT_EQ(line->GetLabel()->GetText().ToWide(), c.line) << c.mode << c.connected;
    EXPECT_EQ(line->GetHint().ToWide(), L"Unique System Identification Number");
    EXPECT_GT(line->GetWidth(), 0);
  }
  // The value is written before the screen is opened again, so the button has to show it from the
  // opening itself, with no later change to follow.
  Settings::SetValueTextById("Stng/Common/System/Operator", L"J. Smith", 1);
  Open(CKP4ReceiverDetailsScreen::kScreenId);
  auto* op = Find<CKP4ValueButtonControl>("Operator");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->GetValueText().ToWide(), L"J. Smith");
}

// Every setting a page table names is one the catalogue has, and its control shows it.
TEST_F(SystemToolsScreensTest, EveryPageRowIsBoundToAKnownSetting) {
  // Extended mode is on because some pages build their rows by it: page 67 has five entries with
  // it and two without.
  SetSystem(1, true);
  // Looks up a path that is not in the catalogue to learn what the lookup gives for a missing
  // setting. The rows are compared with that answer, so the test needs no assumption about its
  // form.
  const Settings::SettingObjectPtr unknown = Settings::GetObjectById("Stng/No/Such/Setting");
  for (const int id : {240, 343, 67, 185, 186, 187, 201, 202, 219, 232, 237, 241, 377, 412, 124, 447, 223}) {
    const SystemToolsScreens::Page* page = SystemToolsScreens::FindPage(id);
    ASSERT_NE(page, nullptr) << id;
    Open(id);
    // An assertion that ends the test here, because the lookups below go to the current screen and
    // would say nothing about this page if another one stood there.
    ASSERT_EQ(CurrentId(), id);
    // A page that has a makeRows function is read through it, and its fixed rows are then ignored;
    // the other pages give their rows directly.
    const std::vector<SystemToolsScreens::Row> rows = page->makeRows ? page->makeRows() : page->rows;
    for (const SystemToolsScreens::Row& row : rows) {
      const std::string caption = Util::WideToUtf8(row.caption);
      // Labels carry no automation id.
      if (!caption.empty() && row.kind != SystemToolsScreens::Kind::Label) {
        // A control is found by its row's caption in UTF-8, so changing a caption in the page
        // table also changes the id that tests look for.
        EXPECT_NE(Current()->FindAutoTestObject(caption), nullptr) << id << " " << caption;
      }
      // Rows without a setting, such as those that just open a screen, end here; they have been
      // checked for their control alone.
      if (row.setting.empty()) continue;
      EXPECT_NE(Settings::GetObjectById(row.setting), unknown) << id << " " << row.setting;
    }
  }
}

// A tap writes the exact setting, at once; a change made elsewhere shows after one loop turn.
TEST_F(SystemToolsScreensTest, CheckBoxesWriteTheirSettingAndFollowOtherChanges) {
  // The settings stand as full paths because a caption can differ widely from what it writes:
  // "Batt.Check Sound" goes to CheckPowerBoardConnection.
  const struct {
    int screen;
    const char* caption;
    const char* setting;
  } cases[] = {{232, "Track GLONASS", "Stng/Gnss/track_glonass_sat"},
               {186, "Batt.Check Sound", "Stng/Common/Tests/CheckPowerBoardConnection"},
               {186, "Overheat Status", "Stng/Temporary/MainController/UpdateOverheatStatus"},
               {201, "Draw Basic Quads Rect", "Stng/Maps/Draw/DebugParameters/IsBasicQuadTreeItemBorderVisible"},
               {237, "RTK++", "Stng/Gnss/RTK/RTKPlusPlus"}};
  for (const auto& c : cases) {
    Open(c.screen);
    auto* box = Find<CKP4CheckBoxControl>(c.caption);
    ASSERT_NE(box, nullptr) << c.caption;
    // The starting value is read and not assumed, so a changed default does not break the test.
    // From "on" the tap must give something else, and writing the old value back must check the
    // box again.
    const std::wstring before = Value(c.setting);
    Press(c.caption);
    // Read straight after the press, with no loop turn between, because the setting has to be
    // written at once.
    EXPECT_NE(Value(c.setting), before) << c.caption;
    EXPECT_EQ(box->IsChecked(), Value(c.setting) == L"on") << c.caption;
    // The old value is written from a second thread, as a change from elsewhere would be. The join
    // must stay: the lambda holds references to locals of this loop, and the write has to be
    // finished before the loop turn that brings it to the box.
    std::thread([&] { Settings::SetValueTextById(c.setting, before, 1); }).join();
    RunUntilIdle();
    EXPECT_EQ(box->IsChecked(), before == L"on") << c.caption;
  }
}

TEST_F(SystemToolsScreensTest, ConnectionSetupListsTwoOrFiveCentredEntries) {
  for (const bool extended : {false, true}) {
    SetSystem(1, extended);
    Open(67);
    const char* captions[] = {"Receiver Connection", "Radio Connection", "Total Station Connection",
                              "Leica Disto D8 Connection", "NetServer Connection"};
    float y = -1;
    for (std::size_t i = 0; i < 5; ++i) {
      auto* button = Find<CKP4ButtonControl>(captions[i]);
      // Presence is checked both ways: without the extended mode the first two captions must be
      // found and the other three must be missing.
      EXPECT_EQ(button != nullptr, extended || i < 2) << captions[i];
      if (!button) continue;
      EXPECT_GT(button->GetRelYPos(), y) << "one a row, in order";
      y = button->GetRelYPos();
      // A centred button leaves equal space on both sides, so twice its left edge plus its width
      // is the screen's width: 200 wide at 300 on a screen of 800 gives 600 + 200 = 800. As the
      // left edge counts twice, the tolerance of 1 allows half a pixel of shift.
      EXPECT_NEAR(button->GetRelXPos() * 2 + button->GetWidth(), Current()->GetWidth(), 1.0) << "centred";
    }
  }
  // The extended mode is still on from the last turn of the loop, and this entry needs it.
  Open(67);
  Press("NetServer Connection");
  RunSlide();
  EXPECT_EQ(CurrentId(), 211);
}

TEST_F(SystemToolsScreensTest, CalibrateAntennaPassesTheFlagAndTheHistoryKeepsIt) {
  Open(239);
  Press("Calibrate Antenna");
  RunSlide();
  ASSERT_EQ(CurrentId(), 22);
  const auto* args = dynamic_cast<const AntennaCalibrationScreenArgs*>(Current()->GetScreenArgs().get());
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->flag, 1);
  // Holding the pointer keeps the arguments alive during the round trip, so the last check
  // compares identity: a new object with an equal flag would have another address and fail.
  const ScreenArgsPtr shared = Current()->GetScreenArgs();
  // Another screen is put on top, so that Back has to bring the antenna screen out of the history
  // together with its arguments.
  manager_->SwitchToScreen(94, nullptr, 0);
  RunSlide();
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  RunSlide();
  ASSERT_EQ(CurrentId(), 22);
  EXPECT_EQ(Current()->GetScreenArgs(), shared) << "the same arguments come back";
}

// The Tests menu's grid starts 15 px higher than a menu's that keeps the screen's grid.
TEST_F(SystemToolsScreensTest, TestsMenuStandsFifteenPixelsHigher) {
  Open(239);
  auto* managers = Find<CKP4ButtonControl>("Managers");
  ASSERT_NE(managers, nullptr);
  // The position is copied before the next Open, so no control of the menu left behind is touched
  // afterwards.
  const float menuTop = managers->GetRelYPos();
  Open(409);
  auto* forTests = Find<CKP4ButtonControl>("For Tests");
  ASSERT_NE(forTests, nullptr);
  EXPECT_FLOAT_EQ(forTests->GetRelYPos(), menuTop - 15);
}

TEST_F(SystemToolsScreensTest, TestsMenuStandsInRowsOfTwoAndDumpsTheThreadReportEachPress) {
  const std::string dump = root_ + "/dump.txt";
  // The report file is set for the whole process, so it is pointed into this test's own folder
  // before the first press and set again at the end of the test.
  ThreadStatistics::SetDumpFileName(dump);
  Open(409);
  const char* captions[] = {"For Tests",        "Continuity Thread Research", "Continuity Timer Research",
                            "Dump Threads Statistics", "Image Rendering Benchmark", "Font Rendering Benchmark",
                            "Auto Tests",       "Bat.Stat.Test",              "Bluetooth Test"};
  for (std::size_t i = 0; i < 9; ++i) {
    auto* button = Find<CKP4ButtonControl>(captions[i]);
    ASSERT_NE(button, nullptr) << captions[i];
    // i - i % 2 is the index of the left button of the pair: 5 gives 4, and 4 gives itself. The
    // ninth, index 8, is compared with itself, so its row is checked separately below.
    auto* pair = Find<CKP4ButtonControl>(captions[i - i % 2]);
    EXPECT_EQ(button->GetRelYPos(), pair->GetRelYPos()) << captions[i];
  }
  // The ninth stands alone in the last row.
  const float lastRow = Find<CKP4ButtonControl>("Bluetooth Test")->GetRelYPos();
  EXPECT_GT(lastRow, Find<CKP4ButtonControl>("Auto Tests")->GetRelYPos());
  // Counting the children finds what the lookups by caption cannot: a tenth button, or a second
  // one next to "Bluetooth Test".
  int buttons = 0;
  int inLastRow = 0;
  for (unsigned i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i));
    if (!button) continue;
    ++buttons;
    if (button->GetRelYPos() == lastRow) ++inLastRow;
  }
  EXPECT_EQ(buttons, 9);
  EXPECT_EQ(inLastRow, 1);
  Press("Dump Threads Statistics");
  // Pressed twice on purpose: two reports in the file prove that the second dump is added and does
  // not replace the first.
  Press("Dump Threads Statistics");
  EXPECT_EQ(CurrentId(), 409);
  std::ifstream file(dump);
  std::stringstream text;
  text << file.rdbuf();
  std::size_t reports = 0;
  for (std::size_t at = text.str().find("Manual Dump"); at != std::string::npos;
       at = text.str().find("Manual Dump", at + 1))
    ++reports;
  EXPECT_EQ(reports, 2u);
  ThreadStatistics::SetDumpFileName("");
}

TEST_F(SystemToolsScreensTest, HarmonicsStandThreeARowAndUseLeavesTheFrequency) {
  Open(124);
  std::map<float, std::vector<std::string>> rows;  // by top: the kinds left to right
  std::vector<CGUIObject*> controls;
  for (unsigned i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    CGUIObject* child = Current()->GetChild(i);
    const bool value = dynamic_cast<CKP4ValueButtonControl*>(child) != nullptr;
    const bool box = dynamic_cast<CKP4CheckBoxControl*>(child) != nullptr;
    if (value || box) controls.push_back(child);
  }
  // Sorted by top and then by left edge, the controls come in reading order whatever their order
  // as children. Harmonic n then has its frequency at index 2 * (n - 1) and its box right after
  // it.
  std::sort(controls.begin(), controls.end(), [](CGUIObject* a, CGUIObject* b) {
    return a->GetRelYPos() != b->GetRelYPos() ? a->GetRelYPos() < b->GetRelYPos() : a->GetRelXPos() < b->GetRelXPos();
  });
  for (CGUIObject* control : controls)
    rows[control->GetRelYPos()].push_back(dynamic_cast<CKP4CheckBoxControl*>(control) ? "use" : "F");
  // Five rows of three pairs make 15 harmonics and 30 controls. The tops are map keys compared
  // exactly, so a control even slightly out of line would open a sixth row.
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& [top, kinds] : rows)
    EXPECT_EQ(kinds, (std::vector<std::string>{"F", "use", "F", "use", "F", "use"})) << top;
  // The gap after each box is the spacer.
  auto* f1 = Find<CKP4ValueButtonControl>("F1");
  auto* f2 = Find<CKP4ValueButtonControl>("F2");
  ASSERT_TRUE(f1 && f2);
  // The distance runs from the right edge of F1 to the left edge of F2, so it spans F1's box as
  // well as the space after it.
  EXPECT_GE(f2->GetRelXPos() - (f1->GetRelXPos() + f1->GetWidth()), 18.0f);
  // The third column's boxes stand whole inside the screen, at the margin the first column keeps.
  for (CGUIObject* control : controls)
    EXPECT_LE(control->GetAbsRect().x2, Current()->GetAbsRect().x2 - f1->GetAbsRect().x1 + 1.0f);

  const char* frequency = "Stng/Gnss/Spectrum/Harmonics/Harmonic7/frequency";
  const char* use = "Stng/Gnss/Spectrum/Harmonics/Harmonic7/use";
  const std::wstring before = Value(frequency);
  const std::wstring used = Value(use);
  // Two full rows of six controls come before row 3, so its first frequency is index 12 and its
  // first box 13.
  CGUIObject* box = controls[std::size_t(2 * 6 + 1)];  // row 3, the first box: harmonic 7
  const CGUIRect area = box->GetAbsRect();
  // The tap goes to the middle of the box by screen coordinates, so it also proves that the box
  // itself lies under that point and not its neighbour, the frequency button.
  source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
  RunUntilIdle();
  EXPECT_NE(Value(use), used);
  EXPECT_EQ(Value(frequency), before);
}

TEST_F(SystemToolsScreensTest, WarningsShowTheirTextAsItStands) {
  Open(447);
  CKP4LabelControl* label = nullptr;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren() && !label; ++i)
    label = dynamic_cast<CKP4LabelControl*>(Current()->GetChild(i));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetLabel()->GetText().ToWide(), L"No warnings");
  Open(223);
  EXPECT_EQ(CurrentId(), 223);
}

TEST_F(SystemToolsScreensTest, ManagersEndWithPowerQxBeforeTheMapManager) {
  Open(240);
  auto* qx = Find<CKP4ButtonControl>("PowerQX Manager");
  // The lookup goes by the exact caption, so this string has to change together with the one in
  // the menu.
  auto* map = Find<CKP4ButtonControl>("Map Screen Mananger");
  ASSERT_TRUE(qx && map);
  EXPECT_EQ(qx->GetRelYPos(), map->GetRelYPos());
  EXPECT_LT(qx->GetRelXPos(), map->GetRelXPos());
  Press("Task Manager");
  RunSlide();
  EXPECT_EQ(CurrentId(), 406);
}

// The map manager's values touch; its "Debug Parameters" stands the standard gap below them.
TEST_F(SystemToolsScreensTest, MapManagerSetsDebugParametersApart) {
  Open(202);
  auto* first = Find<CKP4ValueButtonControl>("Map UI Style");
  auto* second = Find<CKP4ValueButtonControl>("Additional Quad Size Mult.");
  auto* last = Find<CKP4ValueButtonControl>("Lod Shift Threashold");
  auto* debug = Find<CKP4ButtonControl>("Debug Parameters");
  ASSERT_TRUE(first && second && last && debug);
  // Each gap runs from the bottom of one control to the top of the next: a button at 40 with
  // height 50 and the next at 90 give 0, which means that they touch.
  const float valueGap = second->GetRelYPos() - (first->GetRelYPos() + first->GetHeight());
  const float debugGap = debug->GetRelYPos() - (last->GetRelYPos() + last->GetHeight());
  EXPECT_FLOAT_EQ(valueGap, 0.0f);
  EXPECT_GT(debugGap, valueGap);
  Press("Debug Parameters");
  RunSlide();
  EXPECT_EQ(CurrentId(), 201);
}

// The Managers and Phase Noise Tests menus open their screens with arrow buttons, as the System
// Tools menu does; only the map manager's "Debug Parameters" is a centred menu button.
TEST_F(SystemToolsScreensTest, ManagersAndPhaseNoiseMenusUseArrowButtons) {
  Open(239);
  auto* reference = Find<CKP4ButtonControl>("Managers");
  ASSERT_NE(reference, nullptr);
  // Style and arrow are taken from a live button of the System Tools menu and kept as values, so a
  // change of the common arrow style needs no change here, while a single button that departs from
  // it fails.
  const TextStyleValues arrowText = reference->GetNormalTextStyle();
  const bool arrowShown = reference->GetShowArrow();
  const struct {
    int menu;
    std::vector<const char*> captions;
  } cases[] = {{240, {"Receiver Manager", "Setup Connections", "Task Manager", "Log Manager", "Action Screen Manager",
                      "Camera Manager", "Screen Animation Setup", "Power Off", "System Alerts", "Power Options",
                      "PowerQX Manager", "Map Screen Mananger"}},
               {219, {"Time since last cycle slip on satellites", "Cycle Slips grouped as SNR of satellites"}}};
  for (const auto& c : cases) {
    Open(c.menu);
    for (const char* caption : c.captions) {
      auto* button = Find<CKP4ButtonControl>(caption);
      ASSERT_NE(button, nullptr) << caption;
      EXPECT_TRUE(button->GetNormalTextStyle() == arrowText) << caption;
      EXPECT_EQ(button->GetShowArrow(), arrowShown) << caption;
    }
  }
}

// "Bluetooth Test" and "System Alerts" are live and switch to 266 and 401, which no screen is
// registered for: the screen manager refuses the switch, with its line, and the menu stays.
TEST_F(SystemToolsScreensTest, BluetoothTestAndSystemAlertsSwitchToTheirUnregisteredIds) {
  const struct {
    int menu;
    const char* caption;
    int id;
  } cases[] = {{409, "Bluetooth Test", 266}, {240, "System Alerts", 401}};
  for (const auto& c : cases) {
    // Checked first, because the rest of the case depends on it: once a screen is registered under
    // 266 or 401, the switch is no longer refused and the case has to be rewritten.
    EXPECT_FALSE(KP4ScreensFactory::Instance()->IsRegistered(c.id)) << c.id;
    Open(c.menu);
    auto* button = Find<CKP4ButtonControl>(c.caption);
    ASSERT_NE(button, nullptr) << c.caption;
    // The button must be neither grey nor disabled, so that the refusal below can be put down to
    // the manager and not to a tap that was held back.
    EXPECT_FALSE(button->IsGrayedOut()) << c.caption;
    EXPECT_FALSE(button->IsDisabled()) << c.caption;
    // The capture starts after the menu is open, so the line found below comes from the press and
    // not from the switches that Open makes.
    const TestSupport::LogCapture log(Util::LogScreenManager);
    Press(c.caption);
    RunSlide();
    EXPECT_EQ(CurrentId(), c.menu) << c.caption;
    EXPECT_NE(log.TextNow().find(L"PrepareScreenSwitching to \"\""), std::wstring::npos)
        << c.caption << ": " << Util::WideToUtf8(log.TextNow());
  }
}

}  // namespace
