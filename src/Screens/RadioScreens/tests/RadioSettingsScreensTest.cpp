// The UHF screen by radio type, the protocol screens, the External UHF notice, the frequency
// list screen and the FQ915 and L-band screens as a user meets them.

#include <algorithm>
#include <atomic>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/RadioScreens/CKP4UHFAnalyzerScreen.h"
#include "Screens/RadioScreens/CKP4UHFScreen.h"
#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"
#include "Screens/RadioScreens/EuropeRegionRules.h"
#include "Screens/RadioScreens/LBandScreens.h"
#include "Screens/RadioScreens/ProtocolScreens.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"
#include "Settings/Interfaces/ISettingMapperFactory.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/ICommandHandler.h"

namespace {

// A long-task queue that runs its commands only when the test says so.
class HeldLongTasks : public Util::ICommandHandler {
 public:
  // The command is only stored, yet success is reported, so the sender goes on as if the work were
  // under way.
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    queued.push_back(command);
    return true;
  }
  std::uint32_t GetPendingCount() override { return std::uint32_t(queued.size()); }
  bool IsIdle() override { return queued.empty(); }
  // Waiting drains the queue on the caller's own thread, since no worker stands behind it to do
  // so.
  void WaitIdle() override { RunAll(); }
  void RunAll() {
    while (!queued.empty()) {
      const auto command = queued.front();
      // The command leaves the queue before it runs, so one that posts another can append to the
      // vector freely, and the loop picks up the newcomer. The local shared pointer keeps the
      // command alive meanwhile.
      queued.erase(queued.begin());
      command->Run();
    }
  }
  std::vector<boost::shared_ptr<Util::AbstractCommand>> queued;
};

TEST_F(RadioScreensTest, UhfScreenLayoutAndTitleFollowTheRadio) {
  // Three different powers are stored so that the figure on the button tells which setting the
  // layout reads: 30 for the internal radio, 20 for type 4 with code 46, and 40 for the other two
  // type 4 cases.
  Set("Stng/Communication/UHFModem/OutputPowerHigh", L"40");
  Set("Stng/Communication/UHFModem/OutputPowerLX", L"20");
  Set("Stng/Communication/UHFModem/OutputPower", L"30");
  const struct {
    int type;
    int code;
    const wchar_t* title;
    const char* present;  // a control only this layout has
    const char* absent;
    const wchar_t* powerValue;  // part of the output-power button's value; empty: no such button
    // An empty part is found in any text, so the case of type 1 puts no demand on the hint.
    const char* hintPart;
  } cases[] = {
      {1, 0, L"UHF", "Internal", "USA (902-928 MHz)", L"(30)", ""},
      {4, 46, L"RM-LX", "Spectrum Analyzer", "Internal", L"(20)", "4000 mW"},
      {4, 35, L"RM-HX", "Kelvo", "Internal", L"(40)", "35000 mW"},
      {4, 0, L"External Radio", "Satel", "External", L"(40)", "35000 mW"},
      {2, 0, L"FQ915", "Frequency Scanner", "Kelvo", L"", ""},
      {3, 0, L"L-Band", "Antenna Power", "Kelvo", L"", ""},
  };
  for (const auto& c : cases) {
    // Type and code are set before the screen is shown, because its title and controls depend on
    // them.
    radio_->type = c.type;
    radio_->code = c.code;
    ShowFresh(CKP4UHFScreen::kScreenId);
    ASSERT_EQ(CurrentId(), CKP4UHFScreen::kScreenId);
    EXPECT_EQ(Current()->GetTitle().ToWide(), c.title);
    EXPECT_NE(Current()->FindAutoTestObject(c.present), nullptr) << c.type << " " << c.present;
    EXPECT_EQ(Current()->FindAutoTestObject(c.absent), nullptr) << c.type << " " << c.absent;
    CKP4ValueButtonControl* power = dynamic_cast<CKP4UHFScreen*>(Current())->GetPowerButton();
    // An empty powerValue demands a null button, as for types 2 and 3. The loop then moves on,
    // since there is nothing more to read from it.
    ASSERT_EQ(power != nullptr, *c.powerValue != 0) << c.type;
    if (!power) continue;
    // The external radio's caption has no source text, so its button has no automation id.
    EXPECT_EQ(Find<CKP4ValueButtonControl>("Output Power,mW(dBm)") != nullptr, c.type != 4) << c.type;
    // The caption is read from the button itself, so it is checked for type 4 too, where the
    // lookup by id finds nothing.
    EXPECT_EQ(power->GetCaption().ToWide(), L"Output Power,mW(dBm)") << c.type;
    EXPECT_NE(power->GetValueText().ToWide().find(c.powerValue), std::wstring::npos)
        << c.type << " " << power->GetValueText().ToUtf8();
    EXPECT_NE(power->GetHint().ToUtf8().find(c.hintPart), std::string::npos) << c.type;
  }
}

TEST_F(RadioScreensTest, CommunicationOpensTheRadioScreenAndItsFrequencyList) {
  SetFacts(false, 2);
  radio_->type = 2;
  ShowFresh(268);
  // The entry on the communication screen is pressed by the name the radio has under type 2.
  Press("FQ915");
  ASSERT_EQ(CurrentId(), CKP4UHFScreen::kScreenId);
  // One press does two things: it stores the region and opens the screen of that region, and both
  // are checked.
  Press("Europe (868-870 MHz)");
  EXPECT_EQ(CurrentId(), 278);
  EXPECT_EQ(Value("Stng/Communication/FQ915/Region"), L"Europe");
}

TEST_F(RadioScreensTest, LeavingTheUhfScreenReturnsOnlyAnExternalRadioToDataMode) {
  for (int type : {1, 4}) {
    radio_->type = type;
    ShowFresh(CKP4UHFScreen::kScreenId);
    Press("Spectrum Analyzer");
    EXPECT_EQ(CurrentId(), 332);
  }
  // The radio object is the same in both passes, so the list covers them together. A second entry
  // would mean that the internal radio had been sent the order too.
  EXPECT_EQ(radio_->Calls(), std::vector<std::string>{"DATAMODE"});
}

TEST_F(RadioScreensTest, TheAnalyzerHoldsTheRadioWhileOpenAndEndsTheSweepOnLeave) {
  radio_->type = 4;
  ShowFresh(332);
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  // Nothing but the hold is expected at this point, since no time has passed on the test's clock
  // for a sweep to begin.
  EXPECT_EQ(radio_->Calls(), std::vector<std::string>{"HOLD"});
  ShowFresh(332);
  // The last entry is the answer of the callback handed to EndScan, noted by the recording radio
  // right after END.
  EXPECT_EQ(radio_->Calls(), (std::vector<std::string>{"HOLD", "END", "OFF"})) << "no corrections: the module stays off";
  // With a correction format stored, the same callback must answer true when the analyzer is left
  // for the second time.
  Set("Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - RTCM 3.0");
  Press("Start");
  ShowFresh(332);
  // The list is not cleared between the two visits, so the second one adds its three entries to
  // those of the first.
  EXPECT_EQ(radio_->Calls(), (std::vector<std::string>{"HOLD", "END", "OFF", "HOLD", "END", "ON"}))
      << "received corrections: the module is on again";
}

// The UHF screen writes its DATAMODE line as it is left, so the analyzer holds the radio as it is
// built and ends the sweep as it is left, both on the GUI thread: the long-task queue gets nothing.
TEST_F(RadioScreensTest, TheAnalyzerHoldsAndEndsTheSweepOnTheGuiThread) {
  // This queue runs nothing by itself, so a command posted by the analyzer would still lie in it
  // at the end of the test.
  HeldLongTasks longTasks;
  Core::SetLongTasksHandler(&longTasks);
  radio_->type = 4;
  ShowFresh(CKP4UHFScreen::kScreenId);
  Press("Spectrum Analyzer");
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  // DATAMODE comes from leaving the UHF screen and HOLD from building the analyzer. In the other
  // order the radio would be put back to data mode after it had been held.
  EXPECT_EQ(radio_->Calls(), (std::vector<std::string>{"DATAMODE", "HOLD"}));
  // Each pass moves the clock on by 500, asks for a redraw and takes one step, until the third
  // call turns up. The limit of twelve passes, 6000 on the clock, lets the test fail instead of
  // looping for ever.
  for (int i = 0; i < 12 && radio_->Calls().size() < 3; ++i) {
    clock_.Advance(500);
    Current()->InvalidateArea();
    Step();
  }
  // The size is asserted first because the next check indexes the third entry.
  ASSERT_EQ(radio_->Calls().size(), 3u);
  // Only the word is compared, which leaves the start, stop and step of the sweep free.
  EXPECT_EQ(radio_->Calls()[2].substr(0, 5), "SCAN ");
  ShowFresh(332);
  // The five are DATAMODE, HOLD, SCAN, END and the callback's answer, which is OFF because this
  // test stores no correction format.
  EXPECT_EQ(radio_->Calls().size(), 5u);
  EXPECT_EQ(radio_->Calls().back(), "OFF");
  EXPECT_TRUE(longTasks.queued.empty());
  // The program-wide handler points at a local object, so it must be cleared before that object
  // goes out of scope.
  Core::SetLongTasksHandler(nullptr);
}

// Every redraw of the window draws the analyzer, also one clipped to a corner of it: points read
// in such a redraw are drawn only inside the clip, and the timer's next whole redraw shows them.
TEST_F(RadioScreensTest, PointsReadInAClippedRedrawAreDrawnWholeInTheNextFrame) {
  radio_->type = 4;
  ShowFresh(332);
  Press("Start");
  ASSERT_EQ(CurrentId(), 330);
  // This test starts from screen 332 and not from the UHF screen, so there is no DATAMODE line and
  // the sweep's start is the second call, after HOLD.
  for (int i = 0; i < 12 && radio_->Calls().size() < 2; ++i) {
    clock_.Advance(500);
    Current()->InvalidateArea();
    Step();
  }
  ASSERT_EQ(radio_->Calls().size(), 2u);
  // With no redraw pending, the next step draws just the corner invalidated below and nothing
  // larger.
  ASSERT_FALSE(gfx_->HasInvalidatedArea());
  const CGUIRect area = Current()->GetAbsRect();
  // Each line holds a frequency and a level. The recording radio gives the text out once, so the
  // clipped redraw uses it up and the later frame can draw only from the points the sweep has
  // kept.
  radio_->scanText = "430000000 -60\r\n430500000 -73\r\n";
  // The corner is 10 by 10, far too small to show the sweep, yet enough to make the screen draw
  // and read the radio.
  gfx_->InvalidateRect({area.x1, area.y1, area.x1 + 10, area.y1 + 10});
  Step();
  const auto* screen = dynamic_cast<CKP4UHFAnalyzerScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Two points after the clipped step show that the text was read and kept although its drawing
  // was cut off.
  EXPECT_EQ(screen->GetSweep().Points().size(), 2u);
  EXPECT_FALSE(gfx_->HasInvalidatedArea()) << "no redraw asked for beyond the timer's";
  // The drawing calls recorded so far are dropped, so a line found below can come only from the
  // whole redraw.
  gfx_->ClearCalls();
  // No redraw is asked for here: moving the clock on is what makes the timer's own one fall due.
  clock_.Advance(500);
  Step();
  // The whole redraw draws the segment between the two points in the sweep's colour (red).
  const auto calls = gfx_->GetCalls();
  const auto red = std::find(calls.begin(), calls.end(), std::string("SetForegroundColor 250 0 0 255"));
  // The search below starts at red + 1, which must not be formed from the end iterator.
  ASSERT_NE(red, calls.end());
  // Searching backwards from position 0 can match only at the very start, so this tests for the
  // prefix.
  EXPECT_TRUE(std::any_of(red + 1, calls.end(), [](const std::string& call) { return call.rfind("Line ", 0) == 0; }));
}

// The rows these screens give alignment 2 stand centred, those with 1 at the right edge.
TEST_F(RadioScreensTest, RowsStandCentredOrRightAsTheirAlignmentSays) {
  struct Case {
    int type;
    int screen;
    const char* control;
    // True compares the right edges, false the middles.
    bool right;
  } const cases[] = {
      {1, 332, "Settings", false},           {1, 332, "Start", false},
      {1, 331, "Frequency Step(Hz)", false}, {3, 299, "300 bps", false},
      {3, 299, "4800 bps", false},
      {3, 298, "Status Message", true},      {3, 301, "Link ID", true},
      {2, 320, "USA (902-928 MHz)", false},  {2, 320, "Frequency Scanner", false},
      {2, 281, "Scrambling", false},         {2, 280, "Rading Timeout(ms)", false},
      {2, 279, "6.25 kHz", false},           {2, 279, "25.0 kHz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + c.control);
    // The type is set for each case before its screen is shown, since the same radio object serves
    // all the cases and keeps the type of the one before.
    radio_->type = c.type;
    ShowFresh(c.screen);
    auto* control = Find<CGUIObject>(c.control);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = Current()->GetAbsRect();
    const CGUIRect box = control->GetAbsRect();
    if (c.right) {
      // The control may end up to 12 short of the screen's edge: in an area ending at 320, a box
      // ending at 310 passes with a distance of 10.
      EXPECT_NEAR(area.x2 - box.x2, 0.0f, 12.0f);
    } else {
      // The middles are compared, so the width of the control does not matter: a box from 100 to
      // 220 in an area from 0 to 320 has its middle at 160, like the area.
      EXPECT_NEAR((box.x1 + box.x2) / 2, (area.x1 + area.x2) / 2, 2.0f);
    }
  }
}

TEST_F(RadioScreensTest, ProtocolScreensShowTheLinkRateAndLockTheSingleModulation) {
  // These values are the inputs for the Kelvo and Satel rates below. They are stored before any
  // screen is shown, and the rates for 329 and 325 rest on what the settings hold already.
  Set("Stng/Communication/UHFModem/KelvoProtocol/Modulation", L"D16QAM");
  Set("Stng/Communication/UHFModem/KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", L"25.0");
  Set("Stng/Communication/UHFModem/SatelProtocol/ChannelSpacing/ChannelSpacing4FSK", L"20.0");
  const struct {
    int screen;
    const wchar_t* rate;
    // True where the modulation button must be disabled, which is so for 327 and 329. It is
    // checked in both directions, so a button locked by mistake on 328 or 325 fails as well.
    bool locked;
  } cases[] = {{328, L"38400 bps", false}, {327, L"15000 bps", true}, {329, L"9600 bps", true}, {325, L"9600 bps", false}};
  for (const auto& c : cases) {
    ShowFresh(c.screen);
    auto* screen = dynamic_cast<RadioScreens::ProtocolScreen*>(Current());
    ASSERT_NE(screen, nullptr) << c.screen;
    EXPECT_EQ(screen->GetLinkRateLabel()->GetLabel()->GetText().ToWide(), c.rate) << c.screen;
    EXPECT_EQ(screen->GetModulationButton()->IsDisabled(), c.locked) << c.screen;
  }
  // Trimble's two framings are one group.
  ShowFresh(329);
  Press("TrimMark");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/TrimbleProtocol/TrimGroup"), L"TrimMark");
  // TrimTalk must give up its mark when TrimMark is pressed. In two separate groups both could
  // stay selected.
  EXPECT_FALSE(Find<CKP4RadioButtonControl>("TrimTalk")->IsSelected());
  // Satel's modulation screen: one modulation, three spacings.
  ShowFresh(323);
  Press("20.0 kHz");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/SatelProtocol/ChannelSpacing/ChannelSpacing4FSK"), L"20.0");
  // A modulation that the protocol does not offer must be absent from the screen, not merely
  // disabled.
  EXPECT_EQ(Current()->FindAutoTestObject("GMSK"), nullptr);
}

namespace {

// The factory creates the mapper from its type, so the test has no instance to ask and the runs
// are counted outside the class. The counter is atomic, so it does not matter which thread runs
// the mapper.
std::atomic<int> frequencyMapperRuns{0};

struct FrequencyMapperProbe : Settings::SettingMapper {
  std::string GetName() const override { return "FrequencyMapperProbe"; }
  void Execute() override { ++frequencyMapperRuns; }
};

}  // namespace

// Select leaves the current frequency pending in the settings' unit of work; its mappers run
// when the next switch to another settings screen commits it.
TEST_F(RadioScreensTest, SelectStoresTheFrequencyWithItsMappersOnTheNextCommit) {
  Settings::MapperAttributes atOnce;
  // Unqueued, the mapper runs within the commit itself, so the count can be checked right after
  // CommitChanges without waiting for a queue.
  atOnce.queued = 0;
  Settings::GetSettingObjectModel()->GetMapperFactory()->Register(
      "Stng/Communication/UHFModem/Frequency", atOnce, &Settings::CreateMapper<FrequencyMapperProbe>);
  // The count is reset before the screen is opened, so only runs from here on are seen.
  frequencyMapperRuns = 0;
  radio_->type = 4;
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  // Rows count from 0, so this is the second one, which holds 464725000.
  dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current())->GetList()->SelectRow(1);
  // The command of the right bottom-line button is run directly. It is the Select of this screen.
  Run(Current()->GetBottomLineButtons().right.command);
  // The new value can be read at once although it is not committed, so reading it back does not
  // prove that the mappers have run.
  EXPECT_EQ(Value("Stng/Communication/UHFModem/Frequency"), L"464725000");
  EXPECT_EQ(frequencyMapperRuns.load(), 0);
  // The commit the program's screen manager makes on the next switch (this world's makes none).
  Settings::GetSettingObjectModel()->CommitChanges(true);
  // Exactly one run is expected: none would mean that the change was lost to the mappers, two that
  // it was committed twice.
  EXPECT_EQ(frequencyMapperRuns.load(), 1);
  // After the commit the value must also be in the stored settings text, not only in memory.
  EXPECT_NE(Ini().find("464725000"), std::string::npos);
}

TEST_F(RadioScreensTest, SelectHandsTheFrequencyToTheModemAndMarksItSaving) {
  radio_->type = 4;
  ShowFresh(275);
  Press("Frequency");
  ASSERT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 25);
  // Row 20 holds the frequency in use at the start. It is told from the others by its colour, so
  // both text and colour are checked.
  const auto* current = dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(20, 0));
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->GetText().ToWide(), L"440000000");
  EXPECT_EQ(current->GetColor(), (StyleColor::FromStyle({192, 0, 0, 255})));

  screen->GetList()->SelectRow(1);
  Run(Current()->GetBottomLineButtons().right.command);
  // The recording radio notes the order as F followed by the digits. It is the sole entry, so
  // neither opening screen 275 nor the list sent the radio anything.
  EXPECT_EQ(radio_->Calls(), std::vector<std::string>{"F464725000"});
  EXPECT_EQ(Value("Stng/Communication/UHFModem/Frequency"), L"464725000");
  // The flag is kept per modem type, and the type in use is 4, the external radio.
  EXPECT_TRUE(radio_->IsSavingFrequency(RadioScreens::kExternalRadio));
  EXPECT_NE(Ini().find("464725000"), std::string::npos);

  // Chosen for the internal radio, the flag is that radio's.
  radio_->SetSavingFrequency(RadioScreens::kExternalRadio, false);
  // The external flag was cleared just above, so finding it still false at the end shows that this
  // second selection touched only the flag of type 1.
  radio_->type = 1;
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current())->GetList()->SelectRow(0);
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_TRUE(radio_->IsSavingFrequency(1));
  EXPECT_FALSE(radio_->IsSavingFrequency(RadioScreens::kExternalRadio));
}

// The notice lives from the screen's entry to its next tick, whatever the radio does meanwhile.
TEST_F(RadioScreensTest, TheExternalUhfNoticeShowsOnEntryUntilTheScreensTick) {
  // The box belongs to the main window and not to a screen, so one reference serves across all the
  // switches below.
  CKP4MessageBox& box = manager_->GetMainWindow()->GetFirstMessageBox();
  radio_->SetSavingFrequency(1, true);
  ShowFresh(275);
  EXPECT_FALSE(box.IsShown()) << "a frequency chosen for the internal radio is not announced here";
  // The tick is called by hand, so the test decides the moment at which the notice may go.
  Current()->DoAnimate(eC_Value(1));
  EXPECT_TRUE(radio_->IsSavingFrequency(1)) << "nor cleared";

  radio_->SetSavingFrequency(RadioScreens::kExternalRadio, true);
  ShowFresh(275);
  ASSERT_TRUE(box.IsShown());
  EXPECT_EQ(MessageText(), L"Saving Frequency. Please wait...");
  EXPECT_TRUE(radio_->IsSavingFrequency(RadioScreens::kExternalRadio)) << "entering leaves the flag set";
  // One tick must do both things: take the notice down and clear the flag. If the flag stayed set,
  // the next entry would announce the same frequency again.
  Current()->DoAnimate(eC_Value(1));
  EXPECT_FALSE(box.IsShown());
  EXPECT_FALSE(radio_->IsSavingFrequency(RadioScreens::kExternalRadio));
  // With the external flag cleared, a new entry shows nothing, even though the flag of type 1 is
  // still set from the first part.
  ShowFresh(275);
  EXPECT_FALSE(box.IsShown());
}

TEST_F(RadioScreensTest, AddAndEditGoThroughTheKeyboardAndTheCheck) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  Press("Add");
  ASSERT_EQ(CurrentId(), 174);
  // Stands for typing and pressing OK: the text goes in through the keyboard's converter, then the
  // OK command runs. The state is fetched anew on each call, as every visit to the keyboard sets
  // up its own command.
  auto enter = [&](const std::wstring& text) {
    KeyboardEditorState& state = GetKeyboardEditorState();
    state.converter->SetValueText(text);
    Run(state.okCommand);
  };
  // This frequency fails both divisors: 438003000 / 6250 is 70080.48 and 438003000 / 10000 is
  // 43800.3.
  enter(L"438003000");
  EXPECT_EQ(MessageText(), L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.");
  EXPECT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);
  // Still shown once the switch back to the list has ended (a switch hides the window's boxes).
  EXPECT_TRUE(MessageShown());
  // The refused frequency must not have been added, so the list still has its 25 rows.
  EXPECT_EQ(dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current())->GetRows().GetNumberOfRows(), 25);
  Press("Add");
  // One divisor is enough: 438125000 / 6250 is exactly 70100, while 438125000 / 10000 is 43812.5.
  enter(L"438125000");
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 26);
  // The stored names count from 0, so the 26th frequency stands under number 25.
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"438125000");
  // Edit the first row (the highest frequency).
  Press("Edit");
  // The new value is divisible by 6250 and lies above the second row's 464725000, so it stays in
  // row 0 of a list that runs from the highest frequency down.
  enter(L"469000000");
  // The keyboard was the current screen in between, so the list screen is fetched again and the
  // earlier pointer is not used.
  screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  EXPECT_EQ(dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(0, 0))->GetText().ToWide(), L"469000000");
}

TEST_F(RadioScreensTest, TheFrequencyListShowsNoHintsAndItsButtonsAreTableButtons) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  EXPECT_FALSE(window_->GetHintFlag());
  // The expected style is taken from the templates of the screen itself, so the test follows a
  // change of the table button's look.
  const TextStyleValues table =
      TextStyleValues::FromStyle(Current()->GetBuilder().GetControlTemplates().GetTableButton().GetItemLabelNormal());
  for (const char* caption : {"Add", "Edit", "Delete"}) {
    const auto* button = Find<CKP4ButtonControl>(caption);
    ASSERT_NE(button, nullptr) << caption;
    // Only the horizontal alignment is compared, as the mark of a table button.
    EXPECT_EQ(button->GetNormalTextStyle().GetHorAlignment(), table.GetHorAlignment()) << caption;
  }
}

TEST_F(RadioScreensTest, DeleteAsksThenRemovesTheRow) {
  ShowFresh(CKP4UHF_FrequencyEditScreen::kScreenId);
  Press("Delete");
  // Delete opens the question first. The row goes only after the answer.
  ASSERT_EQ(CurrentId(), 208);
  // The answer is given by a tap in the middle of the second button, found from its place on the
  // screen, so the button must really stand there and take the tap.
  const CGUIRect second = dynamic_cast<CKP4MessageScreen*>(Current())->GetSecondButton()->GetAbsRect();
  source_->PostTap(int((second.x1 + second.x2) / 2), int((second.y1 + second.y2) / 2));
  // PostTap only queues the tap. The screen changes while the queue is worked off here.
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), CKP4UHF_FrequencyEditScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4UHF_FrequencyEditScreen*>(Current());
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 24);
  // No row was chosen before Delete, so the first one went, and the former second row, 464725000,
  // has moved up to row 0.
  EXPECT_EQ(dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(0, 0))->GetText().ToWide(), L"464725000");
}

TEST(EuropeRegionRulesTest, OutputPowerRowAndFrequencyMessages) {
  const struct {
    // The values sit on the edges of the bands: 868599999 still gives OutputPowerB and 868600000
    // already OutputPowerA. The outer limits 868000000 and 870000000 belong to the range, while
    // one hertz beyond either gives no row, and neither does text that is no number.
    const wchar_t* tx;
    const char* setting;  // the tail after "EuropeRegion/"; empty: no row
  } rows[] = {{L"867999999", ""},          {L"868000000", "OutputPowerB"}, {L"868599999", "OutputPowerB"},
              {L"868600000", "OutputPowerA"}, {L"869400000", "OutputPower"}, {L"869650000", "OutputPowerB"},
              {L"870000000", "OutputPowerB"}, {L"870000001", ""},          {L"abc", ""}};
  for (const auto& row : rows) {
    const char* setting = RadioScreens::EuropeOutputPowerSetting(row.tx);
    // A null result means no row. It is turned into an empty string before the comparison, because
    // a std::string must not be built from null.
    EXPECT_EQ(setting ? std::string(setting) : std::string(), *row.setting ? std::string("Stng/Communication/FQ915/EuropeRegion/") + row.setting : std::string())
        << Util::WideToUtf8(row.tx);
  }
  using Messages = std::vector<std::wstring>;
  // The range comes first: 869012500 is not divisible by 25000 either, yet the one message is
  // about the range.
  EXPECT_EQ(RadioScreens::EuropeFrequencyMessages(L"867000000", L"869012500", 25.0),
            Messages{L"The frequency is out of range (868-870 MHz)."});
  // Each of the two frequencies brings its own message: 868012500 / 25000 is 34720.5 and 869012500
  // / 25000 is 34760.5, hence the same text twice.
  EXPECT_EQ(RadioScreens::EuropeFrequencyMessages(L"868012500", L"869012500", 25.0),
            Messages(2, L"Invalid Frequency. \nThe frequency must be divisible by 25000."));
  // At 12.5 the step is 12500, and the same two frequencies divide evenly, into 69441 and 69521,
  // so there is no message.
  EXPECT_EQ(RadioScreens::EuropeFrequencyMessages(L"868012500", L"869012500", 12.5), Messages{});
}

TEST_F(RadioScreensTest, EuropeScreenBindsThePowerOfTheTransmitBand) {
  // 868662500 lies inside the range, so the power row exists, but 868662500 / 25000 is 34746.5, so
  // the divisibility message appears along with it.
  Set("Stng/Communication/FQ915/EuropeRegion/FrequencyRx", L"868662500");
  Set("Stng/Communication/FQ915/EuropeRegion/FrequencyTx", L"868662500");
  // The step of the check follows the spacing that the radio reports, here 25000. The fixture's
  // usual 12.5 would accept this frequency.
  radio_->spacing = 25.0;
  ShowFresh(278);
  ASSERT_EQ(CurrentId(), 278);
  EXPECT_NE(Current()->FindAutoTestObject("Output Power (mW/dBm)"), nullptr);
  EXPECT_EQ(MessageText(), L"Invalid Frequency. \nThe frequency must be divisible by 25000.");
  // Only the transmit frequency moves out of the range. That is enough to remove the power row and
  // to change the message.
  Set("Stng/Communication/FQ915/EuropeRegion/FrequencyTx", L"871000000");
  ShowFresh(278);
  EXPECT_EQ(Current()->FindAutoTestObject("Output Power (mW/dBm)"), nullptr);
  EXPECT_EQ(MessageText(), L"The frequency is out of range (868-870 MHz).");
}

// The check belongs to the building of the screen, not to its showing: a screen built and never
// shown still posts its box.
TEST_F(RadioScreensTest, EuropeScreenPostsItsCheckWhenBuilt) {
  Set("Stng/Communication/FQ915/EuropeRegion/FrequencyRx", L"867000000");
  ShowFresh(268);
  // No box may be up before the screen is built, otherwise the one found below would prove
  // nothing.
  ASSERT_FALSE(MessageShown());
  // The screen comes straight from the factory and not through the screen manager, so it is built
  // without ever becoming the current one.
  CKP4BaseScreen* built = KP4ScreensFactory::Instance()->CreateScreen(278, window_, NO_HANDLE, nullptr);
  ASSERT_NE(built, nullptr);
  // The box is posted, not shown on the spot, so one step of the loop is needed before it can be
  // seen.
  Step();
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"The frequency is out of range (868-870 MHz).");
  // The test owns this screen, as no manager took it. It is taken off the window before it is
  // deleted, so that the window keeps no pointer to it.
  window_->RemoveObject(built);
  delete built;
}

TEST_F(RadioScreensTest, LBandChoicesGreyOutWhatDoesNotApply) {
  Set("Stng/Communication/LBand/DataOutput", L"Raw Data");
  // One message is switched on beforehand, to show that greying the boxes out does not wipe the
  // choice stored behind them.
  Set("Stng/Communication/LBand/FrameMessage", L"on");
  ShowFresh(298);
  auto* output = dynamic_cast<KP4LbandDataOutput*>(Current());
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(output->GetMessageCheck(0)->IsGrayedOut());
  EXPECT_TRUE(output->GetMessageCheck(2)->IsDisabled());
  // The other output choice must free the boxes at once, on the same screen, without showing it
  // anew.
  Press("Unsolicited Messages");
  EXPECT_FALSE(output->GetMessageCheck(0)->IsGrayedOut());
  EXPECT_FALSE(output->GetMessageCheck(1)->IsDisabled());
  // The value set at the start has outlived both states of the boxes.
  EXPECT_EQ(Value("Stng/Communication/LBand/FrameMessage"), L"on");

  Set("Stng/Communication/LBand/Scrambl", L"Auto");
  ShowFresh(301);
  auto* scrambling = dynamic_cast<KP4LbandScrambling*>(Current());
  ASSERT_NE(scrambling, nullptr);
  // With Auto stored beforehand, the link id must be out of use as soon as the screen opens,
  // before anything is pressed.
  EXPECT_TRUE(scrambling->GetLinkId()->IsDisabled());
  Press("Seed");
  EXPECT_FALSE(scrambling->GetLinkId()->IsDisabled());
  // Going back to Auto shows that the lock works in both directions, not just on entry.
  Press("Auto");
  EXPECT_TRUE(scrambling->GetLinkId()->IsGrayedOut());

  ShowFresh(300);
  // The table belongs to the current screen, so the reference is good only while that screen is
  // there.
  const CGUITableModel& rows = dynamic_cast<KP4LbandFrequencyList*>(Current())->GetRows();
  ASSERT_EQ(rows.GetNumberOfRows(), 2);
  EXPECT_EQ(dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(1, 0))->GetText().ToWide(), L"1537440000");
}

}  // namespace
