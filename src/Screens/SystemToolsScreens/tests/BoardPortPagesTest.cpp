// The board port pages: their rows, the communication board re-opened at the address of its
// settings, and the UHF modem type that "Apply" (and only "Apply") chooses.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Screens/SystemToolsScreens/BoardPorts.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using SystemToolsScreens::SerialAddress;
using SystemToolsScreens::UhfModemTypeFor;

// The address is put together as "Serial:", prefix, index, ":" and rate, so a device path serves
// as a prefix just as well as "SER". An empty mode gets type 1, the same as the internal radio.
TEST(BoardPortsTest, AddressAndModemType) {
  EXPECT_EQ(SerialAddress(L"SER", L"6", L"57600"), L"Serial:SER6:57600");
  EXPECT_EQ(SerialAddress(L"/dev/ttyS", L"1", L"115200"), L"Serial:/dev/ttyS1:115200");
  EXPECT_EQ(UhfModemTypeFor(L"ExternalRadio"), 4);
  EXPECT_EQ(UhfModemTypeFor(L"InternalRadio"), 1);
  EXPECT_EQ(UhfModemTypeFor(L""), 1);
}

TEST_F(SystemToolsScreensTest, BoardPortPagesShowTheirRows) {
  SetSystem(1, true);
  const struct {
    int id;
    bool rate;
    bool reconnect;
  } cases[] = {
      {341, false, true}, {342, true, true}, {348, true, true}, {351, true, false}, {352, true, true}};
  // Comparing "found" with the table's flag checks both directions: a row missing where it belongs
  // fails, and so does one shown where it doesn't. "External UART" appears only on 351, the one
  // page without "Reconnect".
  for (const auto& c : cases) {
    Open(c.id);
    ASSERT_EQ(Current()->GetScreenId(), c.id);
    EXPECT_NE(Find<CKP4ValueButtonControl>("Port Prefix"), nullptr) << c.id;
    EXPECT_NE(Find<CKP4ValueButtonControl>("Port Index"), nullptr) << c.id;
    EXPECT_EQ(Find<CKP4ValueButtonControl>("Baud Rate") != nullptr, c.rate) << c.id;
    EXPECT_EQ(Find<CKP4ButtonControl>("Reconnect") != nullptr, c.reconnect) << c.id;
    EXPECT_EQ(Find<CKP4ValueButtonControl>("External UART") != nullptr, c.id == 351) << c.id;
    EXPECT_EQ(Find<CKP4CheckBoxControl>("Handshaking") != nullptr, c.id == 352) << c.id;
  }
}

TEST_F(SystemToolsScreensTest, ReconnectOpensTheCommBoardAtTheChangedIndex) {
  SetSystem(1, true);
  // Only the index is changed. The prefix "SER" and the rate 600 in the expected address come from
  // the settings as they stand, which shows that the address is built from them.
  Settings::SetValueTextById("Stng/Connection/CommBoard/PortIndex", L"6", 1);
  Open(342);
  Press("Reconnect");
  EXPECT_EQ(reconnects_, std::vector<std::wstring>{L"Serial:SER6:600"});
}

TEST_F(SystemToolsScreensTest, ReconnectOfBluetoothAndGsmDoesNothing) {
  SetSystem(1, true);
  // The external radio would choose modem type 4, so a press that applied the mode by mistake
  // would leave an entry in uhfTypes_.
  Settings::SetValueTextById("Stng/Common/RadioConnectionMode", L"ExternalRadio", 1);
  for (int id : {341, 348}) {
    // A new capture for each page keeps the log text of one from being charged to the other.
    const TestSupport::LogCapture log;
    Open(id);
    Press("Reconnect");
    RunUntilIdle();
    EXPECT_TRUE(reconnects_.empty()) << id;
    EXPECT_TRUE(uhfTypes_.empty()) << id << ": the modem keeps its type and object";
    EXPECT_EQ(uhfReopens_, 0) << id;
    EXPECT_EQ(log.TextNow().find(L"Reconnect"), std::wstring::npos) << id << ": " << Util::WideToUtf8(log.TextNow());
  }
}

TEST_F(SystemToolsScreensTest, UhfReconnectMakesTheModemAgainWithItsType) {
  SetSystem(1, true);
  // A mode that would choose another type: the press leaves the type alone.
  Settings::SetValueTextById("Stng/Common/RadioConnectionMode", L"InternalRadio", 1);
  const TestSupport::LogCapture log;
  Open(352);
  Press("Reconnect");
  RunUntilIdle();
  // Reconnecting makes the modem once more but passes no type; choosing the type is left to
  // "Apply", as the next test shows.
  EXPECT_EQ(uhfReopens_, 1);
  EXPECT_TRUE(uhfTypes_.empty());
  EXPECT_TRUE(reconnects_.empty());
  EXPECT_EQ(Current()->GetScreenId(), 352);
  EXPECT_EQ(log.TextNow().find(L"Reconnect"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

TEST_F(SystemToolsScreensTest, UhfApplyChoosesTheModemTypeAndCancelNothing) {
  SetSystem(1, true);
  for (const auto& [mode, type] :
       {std::pair<const wchar_t*, int>{L"InternalRadio", 1}, {L"ExternalRadio", 4}}) {
    Settings::SetValueTextById("Stng/Common/RadioConnectionMode", mode, 1);
    // The list collects over the whole test, so it is emptied for each mode; the comparison below
    // then also proves that "Apply" chose exactly once.
    uhfTypes_.clear();
    Open(352);
    // The left command is Cancel and the right one Apply. The page is opened again between them,
    // so that each runs on a page that hasn't been answered yet.
    Run(Current()->GetBottomLineButtons().left.command);
    EXPECT_TRUE(uhfTypes_.empty()) << "Cancel";
    Open(352);
    Run(Current()->GetBottomLineButtons().right.command);
    EXPECT_EQ(uhfTypes_, std::vector<int>{type});
  }
}

}  // namespace

namespace {

TEST(BoardPortsProgramTest, ACommBoardReconnectThatCannotOpenReportsNothing) {
  // The program's own action, with no device manager (so no board) to open.
  SystemToolsScreens::SetSystemFacts({});
  const TestSupport::LogCapture log;
  SystemToolsScreens::GetSystemFacts().reconnectComBoard(L"Serial:SER6:600");
  EXPECT_EQ(log.TextNow().find(L"Reconnect"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

}  // namespace
