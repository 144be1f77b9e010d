// The status tables, the power screens and the status grids under the screen manager, over the
// real settings and state record, with scripted snapshots, voltages and board revisions.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <cwchar>
#include <mutex>
#include <thread>
#include <string>

#include "Controls/Base/ReadableColour.h"
#include "Enumerations/StyleEnumerations.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Media/Screenshots.h"
#include "DeviceManager/HardwareValueRefresh.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Power/SystemSuspend.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Screens/StatusScreens/CKP4HardwareStatusScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarBluetoothScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarGsmScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarLowPowerScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarPowerOffScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarWifiScreen.h"
#include "Screens/StatusScreens/KP4PowerStatisticScreen.h"
#include "Screens/StatusScreens/PowerStatButton.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Screens/StatusScreens/StatisticGraph.h"
#include "Screens/StatusScreens/KP4SoftwareStatusScreen.h"
#include "Screens/StatusScreens/LowPowerCountdown.h"
#include "Screens/StatusScreens/ProgramEnding.h"
#include "Screens/StatusScreens/StatusPopupSources.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

// Drives the status pop-ups through the real screen manager while what they measure is scripted:
// table snapshots come from ScriptedSources, suspends end in RecordingSuspend, voltages and the
// board revision come from reader functions. A test prepares the scripted values, the settings or
// the state record, opens a screen by its number, lets a refresh run with Tick and reads cells,
// buttons, settings or exit requests. The hooks are process-wide, so the fixture's TearDown takes
// them out once Home has replaced the tested screen.
bool BluetoothStatusScreenRegistered();
bool EthernetStatusScreenRegistered();
bool WifiStatusScreenRegistered();
bool GsmStatusScreenRegistered();
bool PowerOffScreensRegistered();
bool LowPowerScreenRegistered();
bool HardwareStatusScreenRegistered();
bool SoftwareStatusScreenRegistered();
bool PowerStatisticScreenRegistered();
bool StatusShootStatesRegistered();
bool MessageScreenRegistered();

namespace {

// Answers the tables with whatever the test last put into the public snapshots and counts the
// reads, so that a test can tell a refresh which asked the adapters from one which only read the
// link.
class ScriptedSources : public IStatusPopupSources {
 public:
  StatusTables::BluetoothSnapshot ReadBluetooth(bool adapter) override {
    ++bluetoothReads;
    if (adapter) ++adapterReads;
    return bluetooth;
  }
  StatusTables::NetworkSnapshot ReadNetwork(bool) override { return network; }
  StatusTables::GsmSnapshot ReadGsm(bool addresses) override {
    ++gsmReads;
    if (addresses) ++gsmAddressReads;
    StatusTables::GsmSnapshot snapshot = gsm;
    // The three adapter fields are overwritten when addresses were not asked for. A screen that
    // still shows an address after such a read must have kept it from an earlier one.
    if (!addresses) snapshot.adapterIp = snapshot.adapterMask = snapshot.adapterGateway = L"";
    return snapshot;
  }
  bool FillAdapterRows(CGUITableModel&, const std::wstring&) override { return false; }
  void OpenUhfDataStream() override {
    // The thread id is stored before the atomic counter goes up, so whoever sees the new count
    // also sees the id that belongs to it.
    openedOn = std::this_thread::get_id();
    ++streamOpens;
  }

  StatusTables::BluetoothSnapshot bluetooth;
  StatusTables::NetworkSnapshot network;
  StatusTables::GsmSnapshot gsm;
  int bluetoothReads = 0;
  int adapterReads = 0;
  int gsmReads = 0;
  int gsmAddressReads = 0;
  std::atomic<int> streamOpens{0};
  std::thread::id openedOn;
};

// Counts suspend requests instead of sending the machine to sleep. With `refuse` set it reports
// failure, and the error text is filled in only if the caller passed a place for it.
class RecordingSuspend : public Host::Power::ISystemSuspend {
 public:
  bool Suspend(std::string* error) override {
    ++calls;
    if (refuse && error) *error = "refused";
    return !refuse;
  }
  int calls = 0;
  bool refuse = false;
};

// An empty command gives -1 too, so a check that an arrow does not lead to a given screen also
// holds for an arrow without a command.
int SwitchTargetOf(const CGUICommandPtr& command) {
  auto* s = dynamic_cast<Commands::SwitchToScreen*>(command.get());
  return s ? s->GetScreenId() : -1;
}

std::wstring ModelCell(CGUITableModel& model, int row, int column) {
  auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
  return item ? item->GetText().ToWide() : L"<none>";
}

// The captions the table shows, top to bottom.
std::vector<std::wstring> ShownCaptions(const CKP4TableControl* table) {
  std::vector<std::wstring> captions;
  // The null check sits in the loop condition: a missing table gives an empty list, and the
  // caller's size check reports it.
  for (int i = 0; table && i < table->GetRowCount(); ++i) captions.push_back(table->GetRow(i)->GetValueText().ToWide());
  return captions;
}

// Searches depth first, the object itself before its children, and returns the first button whose
// whole caption matches, or null. A button with another caption is still searched below if it is a
// composite.
CKP4ButtonControl* FindButton(CGUIObject* object, const std::wstring& caption) {
  if (auto* button = dynamic_cast<CKP4ButtonControl*>(object))
    if (button->GetCaption().ToWide() == caption) return button;
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i)
      if (CKP4ButtonControl* found = FindButton(composite->GetChild(i), caption)) return found;
  return nullptr;
}

// The same walk as FindButton, comparing the text held by the label's inner text object.
CKP4LabelControl* FindLabel(CGUIObject* object, const std::wstring& text) {
  if (auto* label = dynamic_cast<CKP4LabelControl*>(object))
    if (label->GetLabel()->GetText().ToWide() == text) return label;
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i)
      if (CKP4LabelControl* found = FindLabel(composite->GetChild(i), text)) return found;
  return nullptr;
}

class PopupScreensTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    // Asking for all the registrations first turns a screen that is not registered into a failure
    // here, rather than into a null screen in the middle of a test.
    ASSERT_TRUE(BluetoothStatusScreenRegistered() && EthernetStatusScreenRegistered() &&
                WifiStatusScreenRegistered() && GsmStatusScreenRegistered() && PowerOffScreensRegistered() &&
                LowPowerScreenRegistered() && HardwareStatusScreenRegistered() && SoftwareStatusScreenRegistered() &&
                PowerStatisticScreenRegistered() && MessageScreenRegistered() && HomeRegistered());
    // Installed before a pop-up opens, since the tables already read their sources while they
    // open.
    SetStatusPopupSources(&sources_);
    Host::Power::SetSystemSuspend(&suspend_);
    Core::ClearExitRequests();
    manager_->SwitchToScreen(168, nullptr, 0);
  }
  void TearDown() override {
    // Home replaces the tested screen while the scripted hooks are still in place, and Idle lets
    // the queued work finish. The hooks are cleared after that.
    manager_->SwitchToScreen(168, nullptr, 0);
    kit_.Idle();
    // A reader set by a test can capture that test's locals by reference, and those ended with the
    // test body, so it must not stay installed for the next test.
    LowPower::SetVoltageReader(nullptr);
    CKP4HardwareStatusScreen::SetRevisionReader(nullptr);
    Host::Power::SetSystemSuspend(nullptr);
    SetStatusPopupSources(nullptr);
    // Exit requests are kept outside the fixture. Cleared at both ends, a turn-off asked for in
    // one test is not seen by the next.
    Core::ClearExitRequests();
    StatusBarTest::TearDown();
  }
  // Switches, lets the loop run until idle and returns the current screen as T. The result is null
  // when another screen is current or its type differs, which the callers assert on.
  template <class T>
  T* Open(int id) {
    manager_->SwitchToScreen(id, nullptr, 0);
    kit_.Idle();
    return dynamic_cast<T*>(Current());
  }
  // Runs the button's command directly instead of tapping it, so its position and a greyed look
  // play no part. The battery test taps through the event source where the tap itself matters.
  void Press(const std::wstring& caption) {
    CKP4ButtonControl* button = FindButton(Current(), caption);
    ASSERT_NE(button, nullptr) << std::string(caption.begin(), caption.end());
    Run(button->GetCommand());
  }
  // One refresh by hand: DoAnimate does the screen's periodic work, and Idle then runs what it
  // queued, such as a switch to another screen.
  void Tick(CKP4BaseScreen* screen) {
    screen->DoAnimate(1);
    kit_.Idle();
  }

  ScriptedSources sources_;
  RecordingSuspend suspend_;
};

TEST_F(PopupScreensTest, TheBluetoothTableReadsTheAdapterOnceAndRefreshesTheLinkWhileThePortIsRegistered) {
  sources_.bluetooth.localName = L"YQ-4";
  // 230 reads as "Low" and 250 as "Excellent", so the text in row 13 tells which of the two
  // snapshots it was filled from.
  sources_.bluetooth.linkValue = 230;
  auto* screen = Open<CKP4StatusBarBluetoothScreen>(369);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(bar_->GetTitle().ToWide(), L"BT STATUS");
  CKP4StatusTableScreen& table = *screen;
  ASSERT_EQ(table.GetRowCount(), 22);
  EXPECT_EQ(table.GetModel().GetColumnName(0).ToWide(), L"Parameter");
  EXPECT_EQ(table.GetCell(0, 1), L"YQ-4");
  EXPECT_EQ(table.GetCell(13, 1), L"Low");
  // The model holds the rows in table order; the left table shows rows 0 to 10, the right one 11 to 21.
  ASSERT_EQ(table.GetModel().GetNumberOfRows(), 22);
  // The model and GetCell must agree row by row, although the drawing splits the 22 rows over two
  // tables of eleven.
  for (int row = 0; row < 22; ++row) EXPECT_EQ(ModelCell(table.GetModel(), row, 0), table.GetCell(row, 0)) << row;
  ASSERT_NE(table.GetPanel(), nullptr);
  const std::vector<std::wstring> left = ShownCaptions(table.GetPanel()->GetLeftTable());
  const std::vector<std::wstring> right = ShownCaptions(table.GetPanel()->GetRightTable());
  ASSERT_EQ(left.size(), 11u);
  ASSERT_EQ(right.size(), 11u);
  EXPECT_EQ(left[0], L"BT Name");
  EXPECT_EQ(left[8], L"FCC ID");
  EXPECT_EQ(right[0], L"Remote BT Name");
  EXPECT_EQ(right[10], L"Lost");
  // The style's plain panel: its rows hold the table's eleven rows above the bottom line.
  EXPECT_FLOAT_EQ(table.GetPanel()->HeightFor(1, false),
                  screen->GetStyle()->Root().GetControlTemplates().GetPanel().GetTableRowHeight());
  // Without the port nothing changes.
  sources_.bluetooth.linkValue = 250;
  Tick(screen);
  EXPECT_EQ(table.GetCell(13, 1), L"Low");
  sources_.bluetooth.portRegistered = true;
  sources_.bluetooth.remoteAddress = "00001a2b:3c4d5e6f";
  Tick(screen);
  EXPECT_EQ(table.GetCell(13, 1), L"Excellent");
  EXPECT_EQ(table.GetCell(12, 1), L"--");  // the remote rows keep their first values
  EXPECT_EQ(table.GetRowCount(), 22);
  // The opening made the one read with the adapter flag. Both ticks went without it, the one
  // before the port was registered and the one after.
  EXPECT_EQ(sources_.adapterReads, 1);
  EXPECT_EQ(sources_.streamOpens.load(), 0) << "the port was not registered when the pop-up opened";
}

TEST_F(PopupScreensTest, TheBluetoothTableOpensTheModemStreamOnceWhenItOpensWithThePortRegistered) {
  // Set before opening, because the stream follows the state found at that moment: in the test
  // above the port is registered later, and no stream is opened.
  sources_.bluetooth.portRegistered = true;
  auto* screen = Open<CKP4StatusBarBluetoothScreen>(369);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(sources_.streamOpens.load(), 1);
  Tick(screen);
  Tick(screen);
  EXPECT_EQ(sources_.streamOpens.load(), 1) << "the refreshes only read";
}

// Even with a long-task queue at hand the stream opens during the pop-up's initialisation.
TEST_F(PopupScreensTest, TheModemStreamOpensAtInitialisationOnTheGuiThread) {
  Util::CommandHandler longTasks(Util::kLongTasksHandlerName, Util::kLongTasksLimit);
  Core::SetLongTasksHandler(&longTasks);
  sources_.bluetooth.portRegistered = true;
  // A plain switch, without the Idle that Open adds: the stream must already be open when the
  // switch returns.
  manager_->SwitchToScreen(369, nullptr, 0);
  // The count is taken and the queue detached before anything is asserted. An ASSERT returns at
  // once and would leave the global handler pointing at the local queue.
  const int opens = sources_.streamOpens.load();
  Core::SetLongTasksHandler(nullptr);
  ASSERT_NE(dynamic_cast<CKP4StatusBarBluetoothScreen*>(Current()), nullptr);
  ASSERT_EQ(opens, 1);
  EXPECT_EQ(sources_.openedOn, std::this_thread::get_id());
}

TEST_F(PopupScreensTest, TheWifiAndGsmTablesFillAtOnceAndTheArrowsLeadOn) {
  sources_.network.wifiActive = true;
  sources_.network.hasNetworks = true;
  sources_.network.accessPoint = L"Field";
  auto* wifi = Open<CKP4StatusBarWifiScreen>(376);
  ASSERT_NE(wifi, nullptr);
  EXPECT_EQ(wifi->GetCell(0, 1), L"--");  // no adapter manager here
  EXPECT_EQ(wifi->GetCell(11, 1), L"Field");
  EXPECT_EQ(wifi->GetCell(wifi->GetRowCount() - 1, 0), L"FCC ID");
  // The style's panel in split mode: the model in table order, the left table rows 0 to 10, the
  // right one from "Access Point" on.
  ASSERT_NE(wifi->GetPanel(), nullptr);
  EXPECT_TRUE(wifi->GetPanel()->ColumnMajor);
  EXPECT_FLOAT_EQ(wifi->GetPanel()->HeightFor(1, false),
                  wifi->GetStyle()->Root().GetControlTemplates().GetPanel().GetTableRowHeight());
  EXPECT_EQ(ModelCell(wifi->GetModel(), 11, 0), L"Access Point");
  EXPECT_EQ(ShownCaptions(wifi->GetPanel()->GetRightTable()).at(0), L"Access Point");
  sources_.gsm.password = "abc";
  auto* gsm = Open<CKP4StatusBarGsmScreen>(373);
  ASSERT_NE(gsm, nullptr);
  EXPECT_EQ(sources_.gsmReads, 1) << "the columns at initialisation, the rows with the activation's refresh";
  EXPECT_EQ(gsm->GetRowCount(), 24);
  // The password "abc" is masked, with three stars for its three characters.
  EXPECT_EQ(gsm->GetCell(16, 1), L"***");
  // Rows 0 to 11 on the left, 12 to 23 on the right, the model in table order.
  EXPECT_EQ(ModelCell(gsm->GetModel(), 12, 0), L"Active Card");
  EXPECT_EQ(gsm->GetModel().GetNumberOfRows(), 24);
  const std::vector<std::wstring> gsmRight = ShownCaptions(gsm->GetPanel()->GetRightTable());
  ASSERT_EQ(gsmRight.size(), 12u);
  EXPECT_EQ(gsmRight[0], L"Active Card");
  EXPECT_EQ(ShownCaptions(gsm->GetPanel()->GetLeftTable()).at(1), L"SIM Card");
  // The style's plain panel, as the other status tables have it: the twelfth row of each table
  // still ends above the bottom line.
  const StylesGen::IPanel plain = gsm->GetStyle()->Root().GetControlTemplates().GetPanel();
  // With the header asked for, one row measures the row height plus the header height. The
  // Bluetooth and Wi-Fi checks pass false and expect the row height alone.
  EXPECT_FLOAT_EQ(gsm->GetPanel()->HeightFor(1, true), plain.GetTableRowHeight() + plain.GetTableHeaderHeight());
  // The upper edge of the bottom line in absolute coordinates: the screen's top plus its height,
  // less the line's height. Row 11 is the lowest of the twelve, so when it ends above this edge
  // the rows over it do too.
  const float bottomLine = gsm->GetAbsRect().y1 + gsm->GetHeight() - manager_->GetBottomLineHeight();
  for (const CKP4TableControl* table : {gsm->GetPanel()->GetLeftTable(), gsm->GetPanel()->GetRightTable()}) {
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRowCount(), 12);
    EXPECT_LE(table->GetRow(11)->GetAbsRect().y2, bottomLine) << table->GetRow(11)->GetValueText().ToWide();
  }
  for (int id : {371, 376, 373, 369}) {
    manager_->SwitchToScreen(id, nullptr, 0);
    kit_.Idle();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(CurrentId(), id);
    // A right arrow that led to its own screen would stop the round through the four tables.
    EXPECT_NE(SwitchTargetOf(Current()->GetBottomLineButtons().right.command), id);
  }
}

// The adapters are asked for the packet-data addresses until one is known, then never again
// while the screen lives: a new address after a reconnection shows only on a new screen.
TEST_F(PopupScreensTest, TheGsmTableAsksTheAdaptersForTheAddressesOnlyUntilItKnowsThem) {
  sources_.gsm.gprsConnected = true;
  sources_.gsm.adapterIp = L"0.0.0.0";
  auto* gsm = Open<CKP4StatusBarGsmScreen>(373);
  ASSERT_NE(gsm, nullptr);
  EXPECT_EQ(gsm->GetCell(5, 1), L"--") << "no address yet";
  Tick(gsm);
  // Equal counts mean that each read so far, the one at opening included, asked for the addresses.
  EXPECT_EQ(sources_.gsmAddressReads, sources_.gsmReads) << "asked again while the adapter answers 0.0.0.0";

  sources_.gsm.adapterIp = L"10.1.2.3";
  sources_.gsm.adapterMask = L"255.0.0.0";
  sources_.gsm.adapterGateway = L"10.0.0.1";
  Tick(gsm);
  EXPECT_EQ(gsm->GetCell(5, 1), L"10.1.2.3");
  EXPECT_EQ(gsm->GetCell(7, 1), L"10.0.0.1");
  const int asked = sources_.gsmAddressReads;
  // The address changes as well, so the three refreshes are checked twice over: by the count of
  // questions and by the text that still shows 10.1.2.3.
  sources_.gsm.adapterIp = L"10.9.9.9";
  for (int i = 0; i < 3; ++i) Tick(gsm);
  EXPECT_EQ(sources_.gsmAddressReads, asked) << "the adapters are not asked every second";
  EXPECT_EQ(gsm->GetCell(5, 1), L"10.1.2.3") << "the stored address stands";
  // Losing the connection blanks the cell even though an address has been stored.
  sources_.gsm.gprsConnected = false;
  Tick(gsm);
  EXPECT_EQ(gsm->GetCell(5, 1), L"--");
}

TEST_F(PopupScreensTest, EveryPowerOffQuestionGoesBackOnContinue) {
  // The texts are compared exactly, and the last question writes "Continue work" with a small w,
  // unlike the other three.
  const std::pair<const wchar_t*, const wchar_t*> questions[] = {
      {L"Turn Off", L"Continue Work"}, {L"Restart", L"Continue Work"},
      {L"Exit Program", L"Continue Work"}, {L"Change Application", L"Continue work"}};
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  for (const auto& [button, back] : questions) {
    Press(button);
    auto* message = dynamic_cast<CKP4MessageScreen*>(Current());
    ASSERT_NE(message, nullptr) << std::string(button, button + wcslen(button));
    EXPECT_EQ(message->GetFirstButton()->GetCaption().ToWide(), back);
    // The way back must end on 225 again, since the next pass of the loop looks for its button on
    // the current screen.
    Run(message->GetFirstButton()->GetCommand());
    EXPECT_EQ(CurrentId(), 225);
  }
  EXPECT_FALSE(Core::IsTurnOffRequested());
  EXPECT_FALSE(Core::IsRestartRequested());
}

// What a background draws, at the pieces' size of 16 px.
class RecordingPainter : public IBackgroundPainter {
 public:
  // Image 0 means no image and has no size. Other images measure 16 px, so a background can be
  // laid out without loading pictures.
  int ImageWidth(int image) override { return image != 0 ? 16 : 0; }
  int ImageHeight(int image) override { return image != 0 ? 16 : 0; }
  void Blit(const std::vector<BackgroundTile>& tiles) override { blitted += tiles.size(); }
  void DrawTinted(const std::vector<BackgroundTile>& tiles, const StyleColor& colour) override {
    // Keeps the last tinted call alone, whereas `blitted` adds up over calls and has to be reset
    // between buttons.
    tinted = tiles;
    tint = colour;
  }
  void BlitAt(int, float, float) override {}
  std::size_t blitted = 0;
  std::vector<BackgroundTile> tinted;
  StyleColor tint;
};

TEST_F(PopupScreensTest, PowerOffButtonsDrawTheThemesWhiteNinePartPiecesTintedApartFromThePanel) {
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  RecordingPainter painter;
  SetBackgroundPainter(&painter);
  for (const wchar_t* caption : {L"Turn Off", L"Restart", L"Exit Program", L"Change Application",
                                 L"Go Back And Take Screenshot"}) {
    SCOPED_TRACE(Util::WideToUtf8(caption));
    CKP4ButtonControl* button = FindButton(Current(), caption);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetBackgroundType(), StylesGen::bg_NineParts);
    EXPECT_EQ(button->GetRenderingMode(), StylesGen::rm_DirectOpengGL);
    painter.blitted = 0;
    painter.tinted.clear();
    // Called directly and not through a frame, so that this button's background is what the
    // painter records.
    button->DrawBackground();
    EXPECT_EQ(painter.blitted, 0u);
    ASSERT_EQ(painter.tinted.size(), 9u);
    // Centre, top, bottom, left, right: the white square; then the four rounded corners.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(painter.tinted[i].image, IMG_CORNERS_ACTION_WHITE_CENTRE) << i;
    EXPECT_EQ(painter.tinted[5].image, IMG_CORNERS_ACTION_WHITE_ROUND_LEFT_TOP);
    EXPECT_EQ(painter.tinted[6].image, IMG_CORNERS_ACTION_WHITE_ROUND_RIGHT_TOP);
    EXPECT_EQ(painter.tinted[7].image, IMG_CORNERS_ACTION_WHITE_ROUND_LEFT_BOTTOM);
    EXPECT_EQ(painter.tinted[8].image, IMG_CORNERS_ACTION_WHITE_ROUND_RIGHT_BOTTOM);
    // At rest in the three-part pieces' colour (4a5057), never in the panel's (2e3338).
    const bool focused = button->ComputeState() == vs_Active;
    // A focused button is tinted in its selected colour, so the expected tint depends on which of
    // the five holds the focus.
    const StyleColor expected =
        focused ? button->GetSelectedColor() : StyleColor::FromStyle({0x4a, 0x50, 0x57, 0xff});
    EXPECT_EQ(painter.tint, expected);
    EXPECT_FALSE(painter.tint == (StyleColor::FromStyle({0x2e, 0x33, 0x38, 0xff})));
  }
  // The painter is a local of this test and must not stay installed after it.
  SetBackgroundPainter(nullptr);
}

TEST_F(PopupScreensTest, TheQuestionsAskTheProductTexts) {
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  Press(L"Restart");
  auto* message = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetTitle().ToWide(), L"Restart device");
  EXPECT_EQ(message->GetMessageLabel()->GetLabel()->GetText().ToWide(), L"Do you really want to turn off?");
  EXPECT_EQ(message->GetSecondButton()->GetCaption().ToWide(), L"Restart");
}

TEST_F(PopupScreensTest, EndingChoicesShowTheShuttingDownScreenThenSetTheirRequest) {
  // "Exit Program" sets neither request: it shows the same screen 353, and both flags stay false.
  // The flags therefore tell the three endings apart.
  const struct {
    const wchar_t* button;
    bool turnOff;
    bool restart;
  } cases[] = {{L"Restart", false, true}, {L"Turn Off", true, false}, {L"Exit Program", false, false}};
  for (const auto& c : cases) {
    // Cleared for each case, because the restart asked for in the first could otherwise still be
    // seen in the second.
    Core::ClearExitRequests();
    ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
    Press(c.button);
    auto* message = dynamic_cast<CKP4MessageScreen*>(Current());
    ASSERT_NE(message, nullptr);
    Run(message->GetSecondButton()->GetCommand());
    EXPECT_EQ(CurrentId(), 353);
    EXPECT_EQ(Core::IsTurnOffRequested(), c.turnOff);
    EXPECT_EQ(Core::IsRestartRequested(), c.restart);
  }
}

TEST_F(PopupScreensTest, TheShuttingDownScreenIsTheWholeDisplaysPictureWithoutTheStatusBar) {
  ASSERT_NE(Open<ShutingdownScreen>(ShutingdownScreen::kScreenId), nullptr);
  CGUICompositeObject* bar = GetStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsInvisible());
  const CKP4Image* picture = nullptr;
  // Looks at the direct children and keeps the last picture found among them.
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
    if (auto* image = dynamic_cast<const CKP4Image*>(Current()->GetChild(i))) picture = image;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetImage(), IMG_SCREENSBACKGROUNDS_SHUTDOWN);
  EXPECT_EQ(picture->GetWidth(), 800);
  EXPECT_EQ(picture->GetHeight(), 480);
  const BottomLineButtons& line = Current()->GetBottomLineButtons();
  EXPECT_EQ(line.left.caption.ToWide(), L"Back");
  EXPECT_FALSE(line.left.command) << "no way back while the device goes down";
  EXPECT_FALSE(line.right.command);
  // Left, the screen itself gives nothing back: the switch shows the bars again.
  Current()->OnDeactivate();
  EXPECT_TRUE(bar->IsInvisible());
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  EXPECT_FALSE(bar->IsInvisible()) << "the bar comes back should the program go on";
}

// A screen that takes the whole display hides the bar as it is made.
class BarHidingScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 9353;
  explicit BarHidingScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    // Hidden in the constructor, while the switch is still under way. The test below fails if the
    // bar of the screen before is given back after this one was made.
    if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(true);
  }
};

TEST_F(PopupScreensTest, TheBarTheShuttingDownScreenGivesBackLeavesTheNextScreensChoiceStanding) {
  // Static, because the registration outlives the test: a repeated run in the same process must
  // not register the number a second time.
  static const bool registered =
      RegisterScreen(BarHidingScreen::kScreenId, L"Bar Hiding", &CreateScreen<BarHidingScreen>, 8, 0);
  ASSERT_TRUE(registered);
  ASSERT_NE(Open<ShutingdownScreen>(ShutingdownScreen::kScreenId), nullptr);
  ASSERT_NE(Open<BarHidingScreen>(BarHidingScreen::kScreenId), nullptr);
  CGUICompositeObject* bar = GetStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsInvisible()) << "the screen after it keeps the bar it hid";
  if (bar) bar->SetInvisible(false);
}

// The chooser's start is not waited for nor judged: without its program file the program still
// ends, as it does with one, and writes nothing about it.
TEST_F(PopupScreensTest, AMissingApplicationChooserStillEndsTheProgram) {
  ProgramEnding::SetChooserProgram(L"/nonexistent/chooser");
  Core::ClearExitRequests();
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  Press(L"Change Application");
  auto* message = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(message, nullptr);
  // Captured from here on, so the text holds what the ending choice writes and not the lines from
  // opening the screens.
  TestSupport::LogCapture log;
  Run(message->GetSecondButton()->GetCommand());
  EXPECT_EQ(CurrentId(), 353);
  EXPECT_FALSE(Core::IsTurnOffRequested());
  EXPECT_FALSE(Core::IsRestartRequested());
  EXPECT_EQ(log.Text().find(L"chooser"), std::wstring::npos) << "the switch's own lines only";
  ProgramEnding::SetChooserProgram(L"");
}

TEST(ProgramEndingTest, TheChooserIsTheSplashScreenProgramOnTheInternalVolume) {
  ProgramEnding::SetChooserProgram(L"");
  const std::wstring path = ProgramEnding::ChooserProgramPath();
  EXPECT_EQ(path, Util::ToHostPath(L"\\Mounted Volume\\SplashScreens\\Dark\\SplashScreen.exe"));
  // rfind with position 0 can match only at the start, which makes this a prefix test: the program
  // must lie below the mounted volume.
  EXPECT_EQ(path.rfind(Util::ToHostPath(L"\\Mounted Volume") + L"/", 0), 0u) << Util::WideToUtf8(path);
}

TEST_F(PopupScreensTest, ChangeApplicationStartsTheChooserWithMenuAndEnds) {
  // The process id in the name keeps two runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("chooser-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path stub = folder / "chooser", argv = folder / "argv";
  // A small shell script takes the chooser's place and records the arguments it was started with.
  std::ofstream(stub) << "#!/bin/sh\necho \"$@\" > " << (folder / "argv.tmp").string() << " && mv "
                      << (folder / "argv.tmp").string() << " " << argv.string() << "\n";
  std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
  ProgramEnding::SetChooserProgram(stub.wstring());
  ASSERT_NE(Open<CKP4StatusBarPowerOffScreen>(225), nullptr);
  Press(L"Change Application");
  auto* message = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetFirstButton()->GetCaption().ToWide(), L"Continue work");
  Run(message->GetSecondButton()->GetCommand());
  EXPECT_EQ(CurrentId(), 353);
  EXPECT_FALSE(Core::IsTurnOffRequested());
  // The chooser runs on its own; its argument file appears whole (written, then renamed).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(argv) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  std::string line;
  // If the file did not appear within the ten seconds, the read fails, `line` stays empty and the
  // comparison below reports it.
  std::getline(std::ifstream(argv), line);
  EXPECT_EQ(line, "-menu");
  ProgramEnding::SetChooserProgram(L"");
  std::filesystem::remove_all(folder);
}

TEST_F(PopupScreensTest, TheLowPowerMenuWaitsAndSuspendsThroughThePlatform) {
  // With testMode off the screen opens as the menu. The countdown tests below turn it on.
  devices_.state.testMode.store(false);
  auto* screen = Open<CKP4StatusBarLowPowerScreen>(184);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsCountdown());
  // The setting follows the screen: true while it is shown, false again after the way back further
  // down.
  EXPECT_TRUE(Settings::GetValueBoolById(CKP4StatusBarLowPowerScreen::kScreenIsOn));
  EXPECT_EQ(screen->GetBottomLineButtons().left.caption.ToWide(), L"Back/Wait");
  EXPECT_EQ(screen->GetBottomLineButtons().right.caption.ToWide(), L"TurnOff");
  Press(L"Suspend");
  EXPECT_EQ(suspend_.calls, 1);
  EXPECT_EQ(CurrentId(), 184);
  // A refused suspend leaves the screen as it is and writes nothing.
  suspend_.refuse = true;
  {
    TestSupport::LogCapture log;
    Press(L"Suspend");
    EXPECT_EQ(log.Text(), L"");
  }
  EXPECT_EQ(suspend_.calls, 2);
  EXPECT_EQ(CurrentId(), 184);
  Run(screen->GetBottomLineButtons().left.command);
  EXPECT_EQ(CurrentId(), 168);
  EXPECT_FALSE(Settings::GetValueBoolById(CKP4StatusBarLowPowerScreen::kScreenIsOn));
  // Going back by the button leaves 10 in this setting, while a return because of external power
  // leaves 0, as the test with 6.2 V shows.
  EXPECT_EQ(Settings::GetValueIntById(CKP4StatusBarLowPowerScreen::kBackTime), 10);
}

TEST_F(PopupScreensTest, TheCountdownCountsAndTurnsOffAtZeroUnlessResumeIsOn) {
  devices_.state.testMode.store(true);
  // 0.0 for the external voltage means no supply, so the count is not broken off by a way back.
  double battery = 6.5, external = 0.0;
  LowPower::SetVoltageReader([&](int kind) { return kind == LowPower::kBatteryVoltage ? battery : external; });
  Write(CKP4StatusBarLowPowerScreen::kRemain, L"2");
  Write(CKP4StatusBarLowPowerScreen::kResumeOnPowerOn, L"on");
  auto* screen = Open<CKP4StatusBarLowPowerScreen>(184);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsCountdown());
  Tick(screen);
  EXPECT_EQ(screen->GetSecondsButton()->GetCaption().ToWide(), L"1");
  EXPECT_EQ(screen->GetVoltageButton()->GetCaption().ToWide(), L"6.50");
  Tick(screen);
  Tick(screen);
  // From 2 the three ticks give 1, 0 and -1. With resume on, passing zero turns nothing off and
  // the count simply goes on.
  EXPECT_EQ(screen->GetSecondsButton()->GetCaption().ToWide(), L"-1");
  EXPECT_EQ(CurrentId(), 184);
  Write(CKP4StatusBarLowPowerScreen::kResumeOnPowerOn, L"off");
  // The count is already below zero here, so the turn-off must test for zero or less and not for
  // zero itself, and it must read the resume setting anew at the tick.
  Tick(screen);
  EXPECT_EQ(CurrentId(), 353);
  EXPECT_TRUE(Core::IsTurnOffRequested());
}

// The countdown is read from a distance: its notice in large bold type and the seconds large
// and red, in every look of their button.
TEST_F(PopupScreensTest, TheCountdownSpeaksInLargeTypeAndItsSecondsInRed) {
  devices_.state.testMode.store(true);
  auto* screen = Open<CKP4StatusBarLowPowerScreen>(184);
  ASSERT_NE(screen, nullptr);
  const struct {
    const wchar_t* text;
    const wchar_t* font;
  } labels[] = {{L"Battery is empty", L"FNT_36_BOLD"},
                {L"Apply external power,", L"FNT_36_BOLD"},
                {L"or it will turn off in", L"FNT_36_BOLD"},
                {L"seconds", L"FNT_34_BOLD"}};
  for (const auto& label : labels) {
    CKP4LabelControl* found = FindLabel(screen, label.text);
    ASSERT_NE(found, nullptr) << Util::WideToUtf8(label.text);
    EXPECT_EQ(found->GetStoredTextStyle().GetFont(), static_cast<int>(FontResource_t_FromString(label.font)))
        << Util::WideToUtf8(label.text);
  }
  // Beside the first notice's own template the other two are plain labels, as "Current Voltage" is.
  const int plain = FindLabel(screen, L"Current Voltage")->GetStoredTextStyle().GetHorAlignment();
  for (const wchar_t* text : {L"Apply external power,", L"or it will turn off in"})
    EXPECT_EQ(FindLabel(screen, text)->GetStoredTextStyle().GetHorAlignment(), plain) << Util::WideToUtf8(text);
  CKP4ButtonControl* seconds = screen->GetSecondsButton();
  EXPECT_TRUE(seconds->IsGrayedOut());
  // Normal, focused and pressed take the large red; greyed out it keeps the template's own look.
  for (const int state : {vs_Normal, vs_Active}) {
    EXPECT_EQ(seconds->GetTextStyleOf(state).GetFont(), static_cast<int>(FontResource_t_FromString(L"FNT_48_BOLD"))) << state;
    EXPECT_EQ(seconds->GetTextStyleOf(state).GetColor(), (StyleColor::FromStyle({255, 0, 0, 255}))) << state;
  }
  // The voltage button serves as the reference for a disabled look without the red.
  EXPECT_TRUE(seconds->GetTextStyleOf(vs_Disabled) == screen->GetVoltageButton()->GetTextStyleOf(vs_Disabled));
}

TEST_F(PopupScreensTest, ExternalPowerGoesBackWithANewCountNextTime) {
  devices_.state.testMode.store(true);
  // 6.2 V counts as external power, against the 0.0 of the countdown test, and a single tick is
  // enough to leave the screen.
  LowPower::SetVoltageReader([](int kind) { return kind == LowPower::kBatteryVoltage ? 6.5 : 6.2; });
  Write(CKP4StatusBarLowPowerScreen::kRemain, L"45");
  auto* screen = Open<CKP4StatusBarLowPowerScreen>(184);
  ASSERT_NE(screen, nullptr);
  Tick(screen);
  EXPECT_EQ(CurrentId(), 168);
  // The stored time is still 45 and not 44 after the tick, so the next opening counts from the
  // full value.
  EXPECT_EQ(Settings::GetValueIntById(CKP4StatusBarLowPowerScreen::kRemain), 45);
  EXPECT_EQ(Settings::GetValueIntById(CKP4StatusBarLowPowerScreen::kBackTime), 0);
  EXPECT_FALSE(Core::IsTurnOffRequested());
}

// Each value field carries its caption's hint; with nothing to measure the texts by (no fonts
// loaded here), every caption keeps the template's font (a caption too wide for its column steps
// down through the smaller fonts).
TEST_F(PopupScreensTest, TheHardwareGridKeepsTheTemplatesFontAndGivesTheFieldsTheCaptionsHint) {
  CKP4HardwareStatusScreen::SetRevisionReader([](std::string* reply) {
    *reply = "ZK_YQ_5";
    return true;
  });
  auto* screen = Open<CKP4HardwareStatusScreen>(380);
  ASSERT_NE(screen, nullptr);
  // The digit at the end of the reply shows in the caption: ZK_YQ_5 gives REV5, and ZK_YQ_4 in a
  // later test gives REV4.
  ASSERT_NE(screen->FindRow(L"V2-GNSS_REV5"), nullptr);
  for (const CKP4StatusGridScreen::Row& row : screen->GetRows()) {
    EXPECT_EQ(row.caption->GetStoredTextStyle().GetFont(), row.captionFont) << Util::WideToUtf8(row.item.caption);
    EXPECT_EQ(row.value->GetHint().ToWide(), row.caption->GetHint().ToWide()) << Util::WideToUtf8(row.item.caption);
  }
}

// Each group is a row of captions standing on its row of values; the groups stand apart by the
// grid's gap, the same between every two.
TEST_F(PopupScreensTest, TheHardwareGridsCaptionsSitOnTheirValuesAndTheGroupsStandApart) {
  auto* screen = Open<CKP4HardwareStatusScreen>(380);
  ASSERT_NE(screen, nullptr);
  const auto& rows = screen->GetRows();
  // The loop below steps by whole groups and takes the first row of each for the group's position,
  // so no group may be incomplete.
  ASSERT_EQ(rows.size() % StatusGrid::kGroupSize, 0u);
  const auto bottom = [](const CGUIObject* o) { return o->GetRelYPos() + o->GetHeight(); };
  std::vector<eC_Value> gaps;
  for (std::size_t i = 0; i < rows.size(); i += StatusGrid::kGroupSize) {
    EXPECT_EQ(rows[i].value->GetRelYPos(), bottom(rows[i].caption)) << Util::WideToUtf8(rows[i].item.caption);
    // Row i - 1 is the last of the group before. The gap runs from the bottom of its value field
    // to the top of this group's caption, and the first group has none above it.
    if (i > 0) gaps.push_back(rows[i].caption->GetRelYPos() - bottom(rows[i - 1].value));
  }
  // Without this check a grid of one group would pass with nothing compared.
  ASSERT_FALSE(gaps.empty());
  for (const eC_Value gap : gaps) {
    EXPECT_GT(gap, 0.0f);
    EXPECT_EQ(gap, gaps.front());
  }
}

// A verdict is the good or the bad look of the screen style's status-field group on the value
// field, and its text in pure green or red, focused or not; each text reads at least 3:1 on its
// own background in both looks.
void ExpectVerdictLook(const CKP4BaseScreen& screen, const CKP4StatusGridScreen::Row& row, bool good) {
  const std::string name = Util::WideToUtf8(row.item.caption);
  const StylesGen::IStatusField fields = screen.GetStyle()->Root().GetControlTemplates().GetStatusField();
  const StylesGen::IStatusFieldLook look = good ? fields.GetGood() : fields.GetBad();
  EXPECT_EQ(row.value->GetBackgrounds(), BackgroundSetValues::FromStyle(look.GetBackgrounds())) << name;
  EXPECT_EQ(row.value->GetEmptyColor(), StyleColor::FromStyle(look.GetEmptyBgColor())) << name;
  EXPECT_EQ(row.value->GetSelectedColor(), StyleColor::FromStyle(look.GetSelectedBgColor())) << name;
  const StyleColor text =
      good ? StyleColor::FromStyle({0, 255, 0, 255}) : StyleColor::FromStyle({255, 0, 0, 255});
  for (const int state : {vs_Normal, vs_Active}) EXPECT_EQ(row.value->GetTextStyleOf(state).GetColor(), text) << name << " " << state;
  // The stored styles could be right while the label keeps its old colour, so the colour the label
  // holds is read as well.
  EXPECT_EQ(row.value->GetInnerButton()->GetLabel()->GetTextColor(CGUIText::COLOR_STANDARD), text.AsUint32()) << name;
  const StyleColor rest = row.value->GetEmptyColor(), focused = row.value->GetSelectedColor();
  EXPECT_EQ(row.value->GetRenderingMode(), StylesGen::rm_DirectOpengGL) << name;
  EXPECT_EQ(row.value->GetPressedColor(), focused) << name;
  EXPECT_NE(rest, focused) << name << ": the focus shows";
  for (const StyleColor& back : {rest, focused}) {
    // Each verdict has its own set: green on green, red on red.
    EXPECT_TRUE(good ? back.GetGreen() > back.GetRed() : back.GetRed() > back.GetGreen()) << name;
    // This is the WCAG contrast ratio, (L1 + 0.05) / (L2 + 0.05). The text is taken as the lighter
    // side, so a background brighter than its text gives less than 1 and fails.
    const double lighter = RelativeLuminance(text) + 0.05, darker = RelativeLuminance(back) + 0.05;
    EXPECT_GE(lighter / darker, 3.0) << name;
  }
}

// The revision is read as the screen is built: the fifth group is the board's at once. The
// verdict leaves out what is not measured: "GOOD" before any value, in green; a bad value reads
// red on the bad set.
TEST_F(PopupScreensTest, TheHardwareGridReadsTheRevisionFirstAndJudgesOnlyMeasuredValues) {
  int reads = 0;
  CKP4HardwareStatusScreen::SetRevisionReader([&](std::string* reply) {
    ++reads;
    *reply = "ZK_YQ_4";
    return true;
  });
  auto* screen = Open<CKP4HardwareStatusScreen>(380);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(reads, 1);
  EXPECT_NE(screen->FindRow(L"V2-GNSS_REV4"), nullptr);
  EXPECT_EQ(screen->FindRow(L"--"), nullptr);
  // The flag is up while the grid is shown. The end of the test finds it down after the switch to
  // Home.
  EXPECT_TRUE(devices_.state.hardwareMonitoring.load());
  const auto colour = [](const CKP4StatusGridScreen::Row& row) {
    return CGUIColor::Unpack(row.value->GetInnerButton()->GetLabel()->GetTextColor(CGUIText::COLOR_STANDARD));
  };
  const CKP4StatusGridScreen::Row* overall = screen->FindRow(L"OVERALL");
  ASSERT_NE(overall, nullptr);
  EXPECT_EQ(overall->value->GetCaption().ToWide(), L"GOOD") << "nothing measured counts against nothing";
  // Number 32 holds the verdict itself: 0 for good, 1 for bad.
  EXPECT_EQ(devices_.state.GetHardwareValue(32), 0.0);
  EXPECT_EQ(screen->FindRow(L"V-ExAnt")->value->GetCaption().ToWide(), L"");

  // Number 11 is V-ExAnt. 3.0 is judged bad and 5.25 further down good, so this one value turns
  // the whole verdict over and back.
  devices_.state.SetHardwareValue(11, 3.0);
  Tick(screen);
  // The pointer is used again after later ticks, so a refresh has to change the rows in place and
  // not rebuild them.
  const CKP4StatusGridScreen::Row* antenna = screen->FindRow(L"V-ExAnt");
  EXPECT_EQ(antenna->value->GetCaption().ToWide(), L"3.00");
  EXPECT_FALSE(antenna->good);
  const CGUIColor red = colour(*antenna);
  EXPECT_EQ(std::make_tuple(int(red.r), int(red.g), int(red.b), int(red.a)), std::make_tuple(255, 0, 0, 255));
  ExpectVerdictLook(*screen, *antenna, false);
  overall = screen->FindRow(L"OVERALL");
  EXPECT_EQ(overall->value->GetCaption().ToWide(), L"BAD");
  EXPECT_EQ(devices_.state.GetHardwareValue(32), 1.0);
  // A tick without a new value must leave this counter alone: a row is drawn again for a change,
  // not for each refresh.
  const int redraws = antenna->redraws;
  Tick(screen);
  EXPECT_EQ(antenna->redraws, redraws);
  devices_.state.SetHardwareValue(11, 5.25);
  Tick(screen);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"GOOD");
  const CGUIColor green = colour(*screen->FindRow(L"OVERALL"));
  EXPECT_EQ(std::make_tuple(int(green.r), int(green.g), int(green.b), int(green.a)), std::make_tuple(0, 255, 0, 255));
  ExpectVerdictLook(*screen, *screen->FindRow(L"OVERALL"), true);
  ExpectVerdictLook(*screen, *antenna, true);
  manager_->SwitchToScreen(168, nullptr, 0);
  kit_.Idle();
  EXPECT_FALSE(devices_.state.hardwareMonitoring.load());
}

// Without a revision the fifth group ends in "Reserved", which never counts, nor does the
// verdict's own entry.
TEST_F(PopupScreensTest, TheVerdictLeavesOutReservedAndItself) {
  CKP4HardwareStatusScreen::SetRevisionReader([](std::string*) { return false; });
  auto* screen = Open<CKP4HardwareStatusScreen>(380);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->FindRow(L"Reserved"), nullptr);
  devices_.state.SetHardwareValue(StatusGrid::kReservedNumber, 99.0);
  // The 1 of an earlier bad verdict must not feed into the next one, or the grid could not turn
  // good again. The tick writes 0 over it.
  devices_.state.SetHardwareValue(32, 1.0);
  Tick(screen);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"GOOD");
  EXPECT_EQ(devices_.state.GetHardwareValue(32), 0.0);
}

// The grid over the periodic refresh: while it is shown the board's power report reaches its
// items, judged against their ranges; once it is left the refresh stands still.
TEST_F(PopupScreensTest, TheHardwareGridShowsTheBoardsPowerReport) {
  CKP4HardwareStatusScreen::SetRevisionReader([](std::string* reply) {
    *reply = "ZK_YQ_5";
    return true;
  });
  std::string report = "{lo1_contr=1.25,lo13=0,extant=5.01,intant=3.6,2v5=2.72,ant_ovrld=1}";
  // The step captures `report` by reference, so the text assigned near the end is what a further
  // refresh would store.
  devices_.state.SetRefreshSteps([&] { HardwareValues::StorePowerReport(devices_.state, report); }, {}, {});
  // With the grid not yet open, the refresh does nothing and says so by returning false.
  EXPECT_FALSE(HardwareValues::RunPeriodicRefresh(devices_.state));
  auto* screen = Open<CKP4HardwareStatusScreen>(380);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(HardwareValues::RunPeriodicRefresh(devices_.state));
  Tick(screen);
  const struct {
    const wchar_t* caption;
    const wchar_t* value;
    bool good;
  } items[] = {
      {L"V-LO1", L"1.25", true},  {L"LK-LO1,3", L"0.00", true},     {L"V-ExAnt", L"5.01", true},
      {L"V-IntAnt", L"3.60", false}, {L"V2-GNSS_REV5", L"2.72", true}, {L"OV-ExAnt", L"1.00", true},
  };
  for (const auto& item : items) {
    const CKP4StatusGridScreen::Row* row = screen->FindRow(item.caption);
    ASSERT_NE(row, nullptr) << Util::WideToUtf8(item.caption);
    // Values show two decimals: 3.6 appears as 3.60 and 0 as 0.00.
    EXPECT_EQ(row->value->GetCaption().ToWide(), item.value) << Util::WideToUtf8(item.caption);
    EXPECT_EQ(row->good, item.good) << Util::WideToUtf8(item.caption);
  }
  EXPECT_TRUE(std::isnan(devices_.state.GetHardwareValue(4)));  // not in the report
  // V-IntAnt at 3.60 is the one bad item in the list above, and one is enough.
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"BAD");

  manager_->SwitchToScreen(168, nullptr, 0);
  kit_.Idle();
  report = "{lo1_contr=2.0}";
  EXPECT_FALSE(HardwareValues::RunPeriodicRefresh(devices_.state));
  // Number 3 is V-LO1. It keeps the 1.25 of the first report, as the 2.0 was not stored once the
  // grid was left.
  EXPECT_DOUBLE_EQ(devices_.state.GetHardwareValue(3), 1.25);
}

TEST_F(PopupScreensTest, AFreshCounterStoreIsBadUntilBothSuccessCountersCount) {
  auto* screen = Open<KP4SoftwareStatusScreen>(387);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->FindRow(L"GNSS_LB")->value->GetCaption().ToWide(), L"0");
  EXPECT_FALSE(screen->FindRow(L"UHF_OK")->good);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"BAD");
  EXPECT_EQ(devices_.state.GetValue(46), 1);
  // Numbers 4 and 6 are UHF_OK and GSM_OK. A single success in each is enough to turn the verdict.
  devices_.state.SetParameter(4, 1);
  devices_.state.SetParameter(6, 1);
  Tick(screen);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"GOOD");
  EXPECT_EQ(devices_.state.GetValue(46), 0);
  devices_.state.SetParameter(5, 1);
  TestSupport::LogCapture log;
  Tick(screen);
  EXPECT_EQ(screen->FindRow(L"UHF_ERR")->value->GetCaption().ToWide(), L"1");
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"BAD");
  // The walk logs every entry of the grid in ascending number order, the verdict's own last.
  EXPECT_NE(log.Text().find(L"bOveralGood = false for Type System Parameter=5"), std::wstring::npos);
  // The line starts with the entry's position and ends with its number: position 0 is parameter 1,
  // and position 23, the last, is parameter 46, which holds the verdict.
  EXPECT_NE(log.Text().find(L"0 Type System Parameter 1"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"23 Type System Parameter 46"), std::wstring::npos);
}

// The verdict is the colour the value's text is given, judged by each counter's own ranges: an
// error count above 0 and a success count of 0 read red, the rest green, and a count that
// changes takes its colour along.
TEST_F(PopupScreensTest, EachCountersColourFollowsItsOwnVerdict) {
  auto* screen = Open<KP4SoftwareStatusScreen>(387);
  ASSERT_NE(screen, nullptr);
  // Compares the red and green channels of the colour the label holds. Equal channels give "grey"
  // and a missing row "none", so neither can pass for a verdict.
  const auto hue = [&](const wchar_t* caption) {
    const CKP4StatusGridScreen::Row* row = screen->FindRow(caption);
    if (!row || !row->value) return std::string("none");
    const CGUIText& text = *row->value->GetInnerButton()->GetLabel();
    const CGUIColor colour = CGUIColor::Unpack(text.GetTextColor(CGUIText::COLOR_STANDARD));
    return colour.r > colour.g ? std::string("red") : colour.g > colour.r ? std::string("green") : std::string("grey");
  };
  // Each counter gets two values with the colour expected for each. UHF_ERR and GSM_ERR change in
  // opposite directions, and DL % is bad at 50 but good at 97. UHF_OK, DL_ERR and COGO_ER keep
  // their value and must keep their colour; DL_ERR is green at 7 although UHF_ERR is red at 3.
  const struct {
    const wchar_t* caption;
    int number;
    int first, second;
    const char* firstHue;
    const char* secondHue;
  } counters[] = {
      {L"UHF_ERR", 5, 3, 0, "red", "green"},   {L"GSM_ERR", 7, 0, 2, "green", "red"},
      {L"UHF_OK", 4, 5, 5, "green", "green"},  {L"GSM_OK", 6, 0, 1, "red", "green"},
      {L"DL %", 30, 50, 97, "red", "green"},   {L"DL_ERR", 29, 7, 7, "green", "green"},
      {L"COGO_ER", 16, 0, 0, "green", "green"},
  };
  for (const auto& c : counters) devices_.state.SetParameter(c.number, c.first);
  Tick(screen);
  for (const auto& c : counters) EXPECT_EQ(hue(c.caption), c.firstHue) << Util::WideToUtf8(c.caption) << " " << c.first;
  ExpectVerdictLook(*screen, *screen->FindRow(L"UHF_ERR"), false);
  ExpectVerdictLook(*screen, *screen->FindRow(L"GSM_ERR"), true);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"BAD");
  EXPECT_EQ(hue(L"OVERALL"), "red");

  for (const auto& c : counters) devices_.state.SetParameter(c.number, c.second);
  Tick(screen);
  for (const auto& c : counters)
    EXPECT_EQ(hue(c.caption), c.secondHue) << Util::WideToUtf8(c.caption) << " " << c.second;
  ExpectVerdictLook(*screen, *screen->FindRow(L"UHF_ERR"), true);
  ExpectVerdictLook(*screen, *screen->FindRow(L"GSM_ERR"), false);
  EXPECT_EQ(hue(L"OVERALL"), "red") << "GSM_ERR counts 2";
  // Nothing bad is left after this: UHF_ERR is 0, the success counts are 5 and 1, and DL % stands
  // at 97.
  devices_.state.SetParameter(7, 0);
  Tick(screen);
  EXPECT_EQ(screen->FindRow(L"OVERALL")->value->GetCaption().ToWide(), L"GOOD");
  EXPECT_EQ(hue(L"OVERALL"), "green");
  EXPECT_EQ(hue(L"GSM_ERR"), "green");
}

TEST_F(PopupScreensTest, TheBatteryButtonsShowRoundedValuesAndToggleTheirCurves) {
  PowerStatRecord record;
  record.values[8][0] = 41.4;
  // The record does hold a value for quantity 0, so the missing-value text expected below comes
  // from the board not being connected and not from an empty history.
  record.values[0][0] = 7.36;
  devices_.state.GetPowerHistory().Add(record);
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetButton(8)->GetCaption().ToWide(), L"41");
  // The dummy board is not connected: the board's quantities show the missing-value text.
  EXPECT_EQ(screen->GetButton(0)->GetCaption().ToWide(), L"?.?");
  const bool before = Settings::GetValueBoolById("Stng/Common/Power/Graph/BatLeftVoltage");
  // A tap on the button, as the user gives it: the state toggles and the binding writes it.
  const CGUIRect area = screen->GetButton(0)->GetAbsRect();
  kit_.Source().PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
  kit_.Idle();
  EXPECT_EQ(Settings::GetValueBoolById("Stng/Common/Power/Graph/BatLeftVoltage"), !before);
  EXPECT_EQ(screen->IsOn(0), !before);
  devices_.state.GetPowerHistory().Clear();
}

// The thirteen buttons keep to the row: after six pairs and their gaps the last one, "Pwr,W", ran
// 12 px off the screen at 108 wide; it takes what the row has left.
TEST_F(PopupScreensTest, TheBatteryButtonsStayInsideTheirRow) {
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  const GridLayout& grid = screen->GetBuilder().GetGrid();
  // The grid's area is measured from the screen's edge, so the screen's left is taken off the
  // absolute positions before they are compared.
  const float left = screen->GetAbsRect().x1;
  for (int index = 0; index <= 12; ++index) {
    const PowerStatButton* button = screen->GetButton(index);
    ASSERT_NE(button, nullptr) << index;
    EXPECT_GE(button->GetAbsRect().x1 - left, grid.area.x1) << index;
    EXPECT_LE(button->GetAbsRect().x2 - left, grid.area.x2) << index;
  }
  const PowerStatButton* power = screen->GetButton(12);
  EXPECT_FLOAT_EQ(power->GetAbsRect().x2 - left, grid.area.x2) << "the last button takes the rest of the row";
  EXPECT_LE(power->GetWidth(), 108);
  EXPECT_GT(power->GetWidth(), screen->GetButton(11)->GetWidth()) << "still the widest";
  // The headings above them too, "Pwr,W" over its button.
  int headings = 0;
  for (std::size_t i = 0; i < screen->GetNumberOfChildren(); ++i) {
    const auto* heading = dynamic_cast<const CKP4LabelControl*>(screen->GetChild(i));
    // A label that reaches below the top of the buttons is not a heading and is passed over.
    if (!heading || heading->GetAbsRect().y2 > power->GetAbsRect().y1) continue;
    ++headings;
    EXPECT_LE(heading->GetAbsRect().x2 - left, grid.area.x2) << heading->GetLabel()->GetText().ToUtf8();
  }
  // Six headings stand over pairs and one over the single last button: 6 * 2 + 1 makes the
  // thirteen.
  EXPECT_EQ(headings, 7);
}

// Each toggle is bound to its show setting: a change made elsewhere shows once the GUI loop runs,
// and a setting that is not enabled greys its toggle, which then keeps its state on a click.
TEST_F(PopupScreensTest, TheBatteryTogglesFollowTheirShowSettings) {
  const char* const kLeft = "Stng/Common/Power/Graph/BatLeftVoltage";
  Settings::SetValueTextById(kLeft, L"off", Settings::kStoreAndMap);
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  PowerStatButton* left = screen->GetButton(0);
  EXPECT_FALSE(left->IsOn());
  Settings::SetValueTextById(kLeft, L"on", Settings::kStoreAndMap);
  kit_.Idle();
  EXPECT_TRUE(left->IsOn());
  EXPECT_EQ(left->GetEmptyColor(), (StyleColor::FromStyle({255, 255, 96, 255})));

  const Settings::SettingObjectPtr setting = Settings::GetObjectById(kLeft);
  setting->SetEnabled(false);
  kit_.Idle();
  EXPECT_TRUE(left->IsGrayedOut());
  // Called on the button directly, past the event source, so it is the greyed toggle itself that
  // has to refuse the click.
  left->DoClick(0, 0);
  EXPECT_TRUE(left->IsOn());
  EXPECT_TRUE(Settings::GetValueBoolById(kLeft));
  setting->SetEnabled(true);
  kit_.Idle();
  EXPECT_FALSE(left->IsGrayedOut());
}

// The group names above the button pairs are the screen's plain labels: no alignment of their
// own over the pairs.
TEST_F(PopupScreensTest, TheBatteryGroupNamesAreThePlainLabels) {
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  const int plain = screen->GetStyle()->Root().GetControlTemplates().GetLabel().GetItemHeading().GetHorAlignment();
  for (const wchar_t* group : {L"Bats,\u00b0C", L"GNSS,\u00b0C", L"Wn/Cm,\u00b0C", L"Ext/Int,V", L"Bats.,V", L"Bats.,A", L"Pwr,W"}) {
    CKP4LabelControl* label = FindLabel(screen, group);
    ASSERT_NE(label, nullptr) << Util::WideToUtf8(group);
    EXPECT_EQ(label->GetStoredTextStyle().GetHorAlignment(), plain) << Util::WideToUtf8(group);
  }
}

// A quantity's button wears its curve's colour until its state changes; then on is yellow over
// green, off white over the template's focus colour.
TEST_F(PopupScreensTest, TheBatteryButtonsStartInTheirCurveColoursAndThenShowTheirState) {
  // On before the screen opens, so the first click below turns the quantity off and the second
  // turns it on again.
  Write("Stng/Common/Power/Graph/BatLeftVoltage", L"on");
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  PowerStatButton* left = screen->GetButton(0);
  PowerStatButton* gnss = screen->GetButton(8);
  EXPECT_EQ(left->GetEmptyColor(), PowerStat::ColourOf(0));
  EXPECT_EQ(gnss->GetEmptyColor(), PowerStat::ColourOf(8));
  EXPECT_EQ(left->GetPressedColor(), (StyleColor::FromStyle({64, 192, 64, 255})));
  EXPECT_EQ(left->GetSelectedColor(), (StyleColor::FromStyle({64, 192, 64, 255})));
  // Taken from button 8, which is not clicked in this test, as the reference for the focus colour
  // of the off state.
  const StyleColor templateFocus = gnss->GetSelectedColor();
  left->DoClick(0, 0);
  EXPECT_EQ(left->GetEmptyColor(), (StyleColor::FromStyle({255, 255, 255, 255}))) << "off";
  EXPECT_EQ(left->GetSelectedColor(), templateFocus);
  left->DoClick(0, 0);
  EXPECT_EQ(left->GetEmptyColor(), (StyleColor::FromStyle({255, 255, 96, 255}))) << "on";
  EXPECT_EQ(left->GetPressedColor(), (StyleColor::FromStyle({64, 192, 64, 255})));
}

TEST_F(PopupScreensTest, ABatteryValueKindCheckBoxRedrawsTheGraphAtOnce) {
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  ASSERT_NE(gfx, nullptr);
  kit_.Idle();
  // What opening the screen invalidated is drawn: only what the box brings stays pending.
  gfx->BeginRedraw();
  gfx->EndRedraw();
  // Without this an area left over from opening the screen could satisfy the check below.
  ASSERT_FALSE(gfx->HasInvalidatedArea());
  CKP4CheckBoxControl* instant = screen->GetKindCheckBox(0);
  instant->SetChecked(!instant->IsChecked());
  EXPECT_EQ(Settings::GetValueBoolById("Stng/Common/Power/Graph/Show_InstantValue"), instant->IsChecked());
  const CGUIRect graph = screen->GetGraph()->GetAbsRect();
  const CGUIRect pending = gfx->GetInvalidatedRect();
  // The pending area has to contain the graph's whole rectangle. It may be larger, since other
  // changed areas can be joined with it.
  EXPECT_TRUE(pending.x1 <= graph.x1 && pending.y1 <= graph.y1 && pending.x2 >= graph.x2 && pending.y2 >= graph.y2)
      << "the graph is redrawn with the box, not at the next refresh";
}

// The gallery draws the battery screen once the working board's temperature shows on it.
TEST_F(PopupScreensTest, TheBatteryScreenIsReadyForItsPictureOnceTheBoardTemperatureShows) {
  ASSERT_TRUE(StatusShootStatesRegistered());
  const ShootStates::Ready ready = ShootStates::ReadyFor(227);
  ASSERT_TRUE(ready);
  auto* screen = Open<KP4PowerStatisticScreen>(227);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(ready(*screen)) << "a board that does not work gives nothing to wait for";
  // From here the board counts as working, so the answer turns from ready to waiting until a
  // temperature is shown.
  devices_.state.SetGnssBoardState(SystemState::kGnssBoardConnected);
  EXPECT_FALSE(ready(*screen));
  PowerStatRecord record;
  record.values[8][0] = 38.0;
  devices_.state.GetPowerHistory().Add(record);
  EXPECT_FALSE(ready(*screen)) << "not before the screen's refresh shows it";
  // The record alone is not enough: the tick carries the 38.0 from the history to button 8, and
  // the screen is then ready.
  Tick(screen);
  EXPECT_TRUE(ready(*screen));
  devices_.state.SetGnssBoardState(0);
  devices_.state.GetPowerHistory().Clear();
}

}  // namespace
