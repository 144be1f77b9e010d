// The alarms and schedule screens, the reminder box and the models' module over the real
// settings: the rows' captions and editors, the reread on leaving, the box's sound, replacement
// and closing on the kit's manual clock, and the main controller's tasks firing on the receiver's
// time.

#include "Commands/SurveyCommands/ScheduledSurveyStart.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Audio/AudioOutput.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Core/Time/TimeSource.h"
#include "OnTime/IScheduleActions.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Keyboard/CWeekDaysEditorModel.h"
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarTitleStyle.h"
#include "Screens/Keyboard/Screens/CKP4TimeEditorScreen.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Screens/OnTimeScreens/Module/ScheduleAndAlarmModule.h"
#include "Screens/OnTimeScreens/Reminder/CKP4AlarmsMessageImplementer.h"
#include "Screens/OnTimeScreens/Screens/CKP4AlarmsScreen.h"
#include "Screens/OnTimeScreens/Screens/CKP4ScheduleScreen.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

namespace {

using CKP4AlarmsMessageImplementer::OnAlarmCommand;

// Takes the place of the audio output and keeps each path in order, so a test can check both which
// sound was asked for and how often.
class RecordingAudio : public Core::IAudioOutput {
 public:
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void SetVolume(int) override {}
  std::vector<std::wstring> played;
};

// Registered as screen 2 in SetUp, so that a schedule's survey start has a screen to switch to. It
// needs no behaviour of its own: the test looks only at the current id.
class ActionStandIn : public DummyScreen {
 public:
  using DummyScreen::DummyScreen;
};

// Counts the refreshes that commands ask of the current screen.
class RefreshCountingScreen : public DummyScreen {
 public:
  using DummyScreen::DummyScreen;
  // Counts first and then hands on to the base, so the screen still refreshes as a plain dummy
  // would.
  void Refresh() override {
    ++refreshes;
    DummyScreen::Refresh();
  }
  int refreshes = 0;
};

// A status bar that keeps its title's look: its own until a screen sets another.
class TitleStyleBar : public CGUICompositeObject, public IScreenStatusBar, public IStatusBarTitleStyle {
 public:
  // Both looks start equal. own_ stays constant, which is what lets ReapplyStyle undo whatever
  // SetTitleTextStyle has put into look_.
  TitleStyleBar(CGUICompositeObject* parent, const TextStyleValues& own)
      : CGUICompositeObject(parent, 0, 0, 800, 40, NO_HANDLE), own_(own), look_(own) {}
  void SetTitle(const eC_String& title) override { title_ = title; }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return title_; }
  TextStyleValues GetTitleTextStyle() const override { return look_; }
  void SetTitleTextStyle(const TextStyleValues& look) override { look_ = look; }
  void ReapplyStyle() override { look_ = own_; }

 private:
  const TextStyleValues own_;
  eC_String title_;
  TextStyleValues look_;
};

// Shared ground of the tests: the keyboard fixture's window, clock and input source, plus a
// recording audio output and the schedule actions. Settings are written before a screen or a
// module is built, unless the test is about the delay between an edit and its effect.
class OnTimeScreensTest : public KeyboardScreenTest {
 protected:
  // The base fixture comes first, then the additions of this one. The audio output and the actions
  // are handed over as plain pointers to members, so TearDown has to withdraw them while this
  // object still exists.
  void SetUp() override {
    KeyboardScreenTest::SetUp();
    RegisterScreen(2, L"Action Screen", &CreateScreen<ActionStandIn>, 8, 0);
    Core::SetAudioOutput(&audio_);
    // The program's own, as its start-up installs it.
    SetScheduleActions(&scheduleActions_);
  }
  // Takes back the hooks before the base fixture goes down. The two time readers are cleared for
  // every test, though only some set them: those tests install lambdas that refer to their own
  // local variables, which end with the test body.
  void TearDown() override {
    SetScheduleActions(nullptr);
    Core::SetAudioOutput(nullptr);
    Core::SetTimeTypeReader(nullptr);
    Core::SetLastEpochTimeReader(nullptr);
    KeyboardScreenTest::TearDown();
  }
  // Builds the full id of one value of a group: Id("Alarm_2", "Hour") gives
  // "Stng/Time/OnTime/Alarm_2/Hour".
  static std::string Id(const std::string& group, const char* key) { return "Stng/Time/OnTime/" + group + "/" + key; }
  static void Write(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }
  // Switches the way the program does, through the command queue. The queue must run dry before
  // the slide is played; only after both may a test look at Current() or tap on it.
  void Show(int id) {
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(id, std::make_shared<ScreenArgs>(), Commands::kForward)));
    RunUntilIdle();
    RunSlide();
  }
  // Collects the direct children that are CKP4ButtonControl, in child order; the cast drops the
  // rest, such as a row's switch. With three buttons a row, button k of row r (both from 0) is at
  // 3 * r + k. The pointers belong to the current screen, so call this again after each Show.
  std::vector<CKP4ButtonControl*> Buttons() {
    std::vector<CKP4ButtonControl*> buttons;
    for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
      if (auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i))) buttons.push_back(button);
    return buttons;
  }
  // Taps the middle of the control in absolute coordinates and then lets commands and slide
  // finish, so a screen opened by the tap is already current on return.
  void TapAt(const CGUIObject* control) {
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
    RunSlide();
  }
  // Moves the manual clock in steps of 100 ms and runs the commands after each one, so timed
  // entries come due one by one instead of all in one jump. A time that is no multiple of 100 is
  // rounded up: 250 would advance 300.
  void Wait(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 100) {
      clock_.Advance(100);
      Step();
      RunUntilIdle();
    }
  }
  CKP4MessageBox& Box() { return window_->GetSecondMessageBox(); }
  std::wstring BoxText() { return Box().GetTextLabel()->GetLabel()->GetText().ToWide(); }
  // Counts only the sound commands among the box's timed entries; entries with another command are
  // passed over by the cast.
  int SoundEntries() {
    int count = 0;
    for (const MessageBoxTimedCommand& entry : Box().GetTimedCommands())
      if (dynamic_cast<CKP4AlarmsMessageImplementer::PlaySoundCommand*>(entry.command.get())) ++count;
    return count;
  }
  // Queues the reminder as a command and runs it. The clock is not moved here, so the waits that
  // follow count from the moment the box gets its text.
  void Remind(const wchar_t* text) {
    CGUICommandHandler::Instance().AddCommand(CKP4AlarmsMessageImplementer::MakeReminderCommand(text));
    RunUntilIdle();
  }

  RecordingAudio audio_;
  Commands::SurveyCommands::ScheduledSurveyStart scheduleActions_;
};

TEST_F(OnTimeScreensTest, AnAlarmRowShowsItsTimeAndDaysAndOpensTheTwoEditorsForItsGroup) {
  // Group 2 gets a time and both weekend days, group 3 a single day, and group 1 nothing, which
  // gives the days button three different captions to show.
  Write(Id("Alarm_2", "Hour"), L"6");
  Write(Id("Alarm_2", "Minute"), L"30");
  Write(Id("Alarm_2", "Sat"), L"on");
  Write(Id("Alarm_2", "Sun"), L"on");
  Write(Id("Alarm_3", "Mon"), L"on");
  Show(CKP4AlarmsScreen::kScreenId);
  ASSERT_EQ(CurrentId(), 285);
  // Five groups with three buttons each make 15. Indices 3 and 4 are the time and days of Alarm_2,
  // 1 the days of Alarm_1, and 7 (3 * 2 + 1) the days of Alarm_3.
  std::vector<CKP4ButtonControl*> buttons = Buttons();
  // Per row: time, days, reminder.
  ASSERT_EQ(buttons.size(), 15u);
  EXPECT_EQ(buttons[3]->GetCaption().ToWide(), L"06:30");
  EXPECT_EQ(buttons[4]->GetCaption().ToWide(), L"Weekends");
  EXPECT_EQ(buttons[1]->GetCaption().ToWide(), L"Once");
  EXPECT_EQ(buttons[7]->GetCaption().ToWide(), L"Monday");

  TapAt(buttons[4]);
  ASSERT_EQ(CurrentId(), 86);
  const auto* days = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CWeekDaysEditorModel>();
  // The first and last ids prove both the group and the order, Monday at 0 and Sunday at 6.
  EXPECT_EQ(days->dayIds[0], Id("Alarm_2", "Mon"));
  EXPECT_EQ(days->dayIds[6], Id("Alarm_2", "Sun"));

  // The alarms screen is built again here, so the buttons are collected afresh; those in the
  // vector above belong to the earlier one.
  Show(CKP4AlarmsScreen::kScreenId);
  TapAt(Buttons()[3]);
  ASSERT_EQ(CurrentId(), 88);
  // The time editor gets its group through the screen arguments, unlike the days editor, which
  // reads its ids from a model.
  const auto* time = dynamic_cast<const KP4Keyboard::TimeParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->hoursSettingId, Id("Alarm_2", "Hour"));
  EXPECT_EQ(time->minutesSettingId, Id("Alarm_2", "Minute"));

  // The row gave the minute its editor: the six-line case editor, which fits its 60 choices.
  auto* editor = dynamic_cast<CKP4TimeEditorScreen*>(Current());
  ASSERT_NE(editor, nullptr);
  TapAt(editor->GetMinutesButton());
  EXPECT_EQ(CurrentId(), 30);
}

TEST_F(OnTimeScreensTest, TheFirstRowStartsAtTheTopOfTheScreensArea) {
  for (int screen : {CKP4AlarmsScreen::kScreenId, CKP4ScheduleScreen::kScreenId}) {
    Show(screen);
    ASSERT_EQ(CurrentId(), screen);
    // The grid's own area gives the expected top, so the check holds for both screens without a
    // fixed pixel value.
    const float top = Current()->GetBuilder().GetGrid().area.y1;
    const std::vector<CKP4ButtonControl*> buttons = Buttons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_FLOAT_EQ(buttons.front()->GetRelYPos(), top) << screen << ": no empty row above the first item";
  }
}

TEST_F(OnTimeScreensTest, TheClockTakesTheFocusedTitleFaceWhileTheScreenIsCurrent) {
  // Read from the default style rather than written as a number, so the test follows the style
  // when its title face changes.
  const int focusedFace = TextStyleValues::FromStyle(DefaultStyle().Root().GetTopStatusBar().GetSelected().GetTitle()).GetFont();
  // The bar's own face differs, so that taking and giving back the face both show.
  TextStyleValues own;
  own.SetFont(focusedFace + 1);
  // Created with the window as parent but deleted by hand at the end, after the window has been
  // told to let go of it.
  auto* bar = new TitleStyleBar(window_, own);
  window_->SetStatusBar(bar);
  for (int screen : {CKP4AlarmsScreen::kScreenId, CKP4ScheduleScreen::kScreenId}) {
    Show(screen);
    ASSERT_EQ(CurrentId(), screen);
    EXPECT_EQ(bar->GetTitleTextStyle().GetFont(), focusedFace) << screen;
    EXPECT_FALSE(bar->GetTitle().ToWide().empty()) << screen;
    // Switching to a plain screen deactivates the one under test. The bar must be back at its own
    // face before the next round of the loop, or that round would start from the focused one.
    Show(kPlainA);
    EXPECT_EQ(bar->GetTitleTextStyle().GetFont(), own.GetFont()) << screen;
  }
  // Order matters: the window must drop its pointer to the bar before the bar is deleted.
  window_->SetStatusBar(nullptr);
  delete bar;
}

TEST_F(OnTimeScreensTest, LeavingAnEditingScreenRereadsItsItems) {
  Show(CKP4ScheduleScreen::kScreenId);
  ASSERT_EQ(CurrentId(), 291);
  // The model belongs to the program, not to the screen, so this pointer can still be used after
  // the screen has been left.
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CScheduleScreenModel>();
  EXPECT_EQ(manager_->GetCurrentModel(), model);
  // Written while the screen is open, as its controls would do. A day is set too, so the item must
  // end up weekly and not merely switched on.
  Write(Id("Schedule_4", "IsUsed"), L"on");
  Write(Id("Schedule_4", "Fri"), L"on");
  // Items count from 0, so index 3 is Schedule_4.
  EXPECT_EQ(model->GetManager().GetItems()[3].state, kOnTimeOff) << "editing alone changes nothing yet";
  Show(kPlainA);
  EXPECT_EQ(model->GetManager().GetItems()[3].state, kOnTimeWeekly);
}

TEST_F(OnTimeScreensTest, TheReminderSoundsEveryTwoSecondsUntilTheButtonOrFiftyNineSeconds) {
  Remind(L"REMINDER\n\nWake up");
  ASSERT_TRUE(Box().IsShown());
  EXPECT_EQ(BoxText(), L"REMINDER\n\nWake up");
  // The sound is due every 2000 ms. After 1900 there is none, at 2200 the first has played, and at
  // 4300 the second, due at 4000.
  Wait(1900);
  EXPECT_TRUE(audio_.played.empty());
  Wait(300);
  EXPECT_EQ(audio_.played, std::vector<std::wstring>{L"Sounds/bulleye_in.wav"});
  Wait(2100);
  EXPECT_EQ(audio_.played.size(), 2u);

  // The button closes the box and ends the sound at once.
  TapAt(Box().GetOkButton());
  EXPECT_FALSE(Box().IsShown());
  // Long enough for three more sounds, had the entry outlived the box.
  Wait(6000);
  EXPECT_EQ(audio_.played.size(), 2u);

  // Untouched, the box closes itself after 59 s, and the sound with it.
  Remind(L"REMINDER\n\nCheck the base");
  // 58800 ms is just short of the 59 s limit and 59300 just past it, so the two checks enclose the
  // moment of closing.
  Wait(58800);
  EXPECT_TRUE(Box().IsShown());
  // Taken while the box is still open. Neither the closing nor the four seconds after it may add
  // to this count.
  const std::size_t sounds = audio_.played.size();
  Wait(500);
  EXPECT_FALSE(Box().IsShown());
  Wait(4000);
  EXPECT_EQ(audio_.played.size(), sounds);
}

TEST_F(OnTimeScreensTest, ASecondReminderTakesOverTheBoxAndAddsItsSound) {
  Remind(L"REMINDER\n\nfirst");
  // Puts the first reminder halfway through its two seconds. Had its sound kept its own pace, it
  // would play 1000 ms after the second reminder, within the 1500 ms wait below.
  Wait(1000);
  Remind(L"REMINDER\n\nsecond");
  EXPECT_TRUE(Box().IsShown());
  EXPECT_EQ(BoxText(), L"REMINDER\n\nsecond");
  EXPECT_EQ(SoundEntries(), 2) << "each reminder's sound";
  Wait(1500);
  EXPECT_TRUE(audio_.played.empty()) << "both sounds restart their two seconds with the new text";
  // 2200 ms after the second reminder both entries have come due once, which makes two sounds at
  // the same beat.
  Wait(700);
  EXPECT_EQ(audio_.played.size(), 2u);
  TapAt(Box().GetOkButton());
  Wait(4000);
  EXPECT_EQ(audio_.played.size(), 2u) << "closing the box ends both";
}

// Listens on the debug output while the models are created, with one alarm in use so that there is
// an item to read.
TEST_F(OnTimeScreensTest, CreatingTheModelsAtStartWritesNoLogLine) {
  Write(Id("Alarm_3", "IsUsed"), L"on");
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is shared by the whole process, so its three switches are remembered here and put
  // back at the end; other tests then find it as it was.
  const bool wasEnabled = logger.IsEnabled(), categoryWasOn = logger.IsCategoryEnabled(0);
  const bool portWasOn = logger.HasOutput(Util::LogOutput::Port);
  logger.SetEnabled(true);
  logger.EnableCategory(0, true);
  logger.SetOutput(true, Util::LogOutput::Port);
  std::wstring log;
  Util::SetDebugOutputSink([&](const std::wstring& text) { log += text; });
  {
    ModelStorage storage(Settings::GetSettingObjectModel());
    std::shared_ptr<void> module = OnTimeModule::CreateScheduleAndAlarmModels(storage);
    // The sink is taken away before the block ends, so whatever the module and the storage do on
    // destruction is not counted. It also refers to the local string.
    Util::SetDebugOutputSink(nullptr);
  }
  logger.SetOutput(portWasOn, Util::LogOutput::Port);
  logger.EnableCategory(0, categoryWasOn);
  logger.SetEnabled(wasEnabled);
  EXPECT_EQ(log, L"");
}

// A due "None" runs the program's empty command: the screen shown stays and is refreshed.
TEST_F(OnTimeScreensTest, ADueNoneScheduleRefreshesTheCurrentScreenAndSwitchesNothing) {
  constexpr int kCounting = 14;
  RegisterScreen(kCounting, L"Counting", &CreateScreen<RefreshCountingScreen>, 8, 0);
  // The receiver's time starts at 10:15, one minute before the schedule is due. The reader below
  // refers to this variable, so changing wMinute moves the time the services see.
  SYSTEMTIME epoch{};
  epoch.wYear = 2026;
  epoch.wMonth = 12;
  epoch.wDay = 28;
  epoch.wHour = 10;
  epoch.wMinute = 15;
  Core::SetTimeTypeReader([] { return int(kGpsTimeType); });
  Core::SetLastEpochTimeReader([&](SYSTEMTIME& out) {
    out = epoch;
    return true;
  });
  // No day is switched on for the group, which is what makes it a one-time item.
  Write(Id("Schedule_2", "IsUsed"), L"on");  // Once
  Write(Id("Schedule_2", "Hour"), L"10");
  Write(Id("Schedule_2", "Minute"), L"16");
  Write(Id("Schedule_2", "ScheduleCommands"), L"None");
  Show(kCounting);
  auto* screen = dynamic_cast<RefreshCountingScreen*>(Current());
  ASSERT_NE(screen, nullptr);

  ModelStorage storage(Settings::GetSettingObjectModel());
  std::shared_ptr<void> module = OnTimeModule::CreateScheduleAndAlarmModels(storage);
  // The services exist only once the module has been created, so they are fetched after it.
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  ASSERT_NE(services, nullptr);
  // A first pass at 10:15 finds nothing due. The refresh count is taken after it, so the
  // difference of one comes from the pass at 10:16 alone.
  services->FireDueScheduleEntries();
  RunUntilIdle();
  const int before = screen->refreshes;
  epoch.wMinute = 16;
  services->FireDueScheduleEntries();
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(CurrentId(), kCounting);
  EXPECT_EQ(screen->refreshes, before + 1);
  EXPECT_EQ(Value(Id("Schedule_2", "IsUsed").c_str()), L"off") << "a Once schedule is used up";
  module.reset();
}

TEST_F(OnTimeScreensTest, TheMainControllersTasksFireDueItemsOnTheReceiversTimeOnly) {
  SYSTEMTIME epoch{};
  epoch.wYear = 2026;
  epoch.wMonth = 12;
  epoch.wDay = 28;  // a Monday
  epoch.wHour = 10;
  epoch.wMinute = 14;
  // Lets the test take the receiver's time away and give it back: the reader returns this flag,
  // while the time itself stays filled in.
  bool haveEpoch = true;
  Core::SetTimeTypeReader([] { return int(kGpsTimeType); });
  Core::SetLastEpochTimeReader([&](SYSTEMTIME& out) {
    out = epoch;
    return haveEpoch;
  });
  // Alarm_3 has no day and so fires once, at 10:15. Schedule_1 repeats on Mondays at 10:16. The
  // minute between them lets the test tell which of the two caused an effect.
  Write(Id("Alarm_3", "IsUsed"), L"on");
  Write(Id("Alarm_3", "Hour"), L"10");
  Write(Id("Alarm_3", "Minute"), L"15");
  Write(Id("Alarm_3", "Reminder"), L"Change the battery");
  Write(Id("Alarm_5", "IsUsed"), L"on");  // Once at 00:00
  Write(Id("Schedule_1", "IsUsed"), L"on");
  Write(Id("Schedule_1", "Mon"), L"on");
  Write(Id("Schedule_1", "Hour"), L"10");
  Write(Id("Schedule_1", "Minute"), L"16");
  Write(Id("Schedule_1", "ScheduleCommands"), L"Start Survey");

  ModelStorage storage(Settings::GetSettingObjectModel());
  std::shared_ptr<void> module = OnTimeModule::CreateScheduleAndAlarmModels(storage);
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  ASSERT_NE(services, nullptr);
  // One round of both tasks, schedules before alarms, followed by the commands they queued and a
  // possible slide. The clock does not move here; what is due depends only on epoch and haveEpoch.
  const auto tick = [&] {
    services->FireDueScheduleEntries();
    services->FireDueAlarms();
    RunUntilIdle();
    RunSlide();
  };

  // At 10:14 neither item is due, and Alarm_5 at 00:00 is not either.
  tick();
  EXPECT_FALSE(Box().IsShown());
  EXPECT_EQ(CurrentId(), kPlainA);

  // No receiver time yet: the time reads 00:00 of no day, and the Once alarm at 00:00 stays put.
  haveEpoch = false;
  tick();
  EXPECT_FALSE(Box().IsShown());
  EXPECT_EQ(Value(Id("Alarm_5", "IsUsed").c_str()), L"on");

  haveEpoch = true;
  // 10:15 with the receiver's time back: the alarm is due, the schedule not yet, so the current
  // screen must stay.
  epoch.wMinute = 15;
  tick();
  ASSERT_TRUE(Box().IsShown());
  EXPECT_EQ(BoxText(), L"REMINDER\n\nChange the battery");
  EXPECT_EQ(Value(Id("Alarm_3", "IsUsed").c_str()), L"off") << "a Once alarm is switched off";
  EXPECT_EQ(CurrentId(), kPlainA);

  // The alarm has switched itself off a minute ago, so this round can only fire the schedule.
  epoch.wMinute = 16;
  tick();
  EXPECT_EQ(CurrentId(), 2) << "the schedule's survey start shows the action screen";
  // The reminder of the minute before is still unread: the schedule's switch leaves it open.
  EXPECT_TRUE(Box().IsShown());
  EXPECT_EQ(BoxText(), L"REMINDER\n\nChange the battery");

  // Released by hand, not left to the end of the scope, because the next check needs the module
  // gone.
  module.reset();
  EXPECT_EQ(Core::GetMainControllerServices(), nullptr) << "the tasks' services are handed back";
}

}  // namespace
