// The rows of the UHF status pop-up by radio and link state, and the pop-up on the screen.

#include "Controls/Tables/ModelItems.h"
#include "Screens/RadioScreens/CKP4StatusBarUHFScreen.h"
#include "Screens/RadioScreens/UhfStatusRows.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

using RadioScreens::MakeStatusRows;
using RadioScreens::StatusInputs;

// Keeps a cell that was never filled apart from one filled with empty text, which a plain string
// would merge: the spacing tests expect the first, the last label of the FQ915 rows the second.
std::wstring Cell(const std::optional<std::wstring>& text) { return text ? *text : L"<unset>"; }

TEST_F(RadioScreensTest, StatusRowsFollowTheLinkAndTheRadio) {
  Set("Stng/Communication/UHFModem/OutputPower", L"30");
  StatusInputs in;
  in.link.linkMode = 1;
  in.link.connectionType = 2;
  // The figures are taken by position: the first, 98.0, appears in row 4 and the fifth, 7, in row
  // 2.
  in.link.linkQuality = {"98.0", "1", "120", "2", "7", "1.2 km"};
  // The first entry is graded and also shown in brackets in row 8. The second is the BER of row 9.
  in.link.signal = {"-75 dBm", "0.01"};
  auto rows = MakeStatusRows(in);
  EXPECT_EQ(Cell(rows[0].label), L"UHF RX");
  EXPECT_EQ(Cell(rows[2].value), L"7");
  EXPECT_EQ(Cell(rows[4].value), L"98.0");
  EXPECT_EQ(Cell(rows[8].value), L"Good(-75 dBm)");
  EXPECT_EQ(Cell(rows[9].label), L"BER");
  EXPECT_EQ(Cell(rows[9].value), L"0.01");
  // 30 dBm is 10 to the power of 30 / 10, which makes 1000 mW.
  EXPECT_EQ(Cell(rows[10].value), L"1000(30) mW(dBm)");
  EXPECT_EQ(Cell(rows[11].value), L"440000000 Hz");
  EXPECT_EQ(Cell(rows[19].value), L"Internal UHF");

  // The list now has a single entry, so the BER is missing too. A level this low replaces the
  // whole text, brackets included.
  in.link.signal = {"-115 dBm"};
  EXPECT_EQ(Cell(MakeStatusRows(in)[8].value), L"No signal");

  // Corrections over another link: no link figures. Transmitting: kilobytes, or the test signal.
  in.link.connectionType = 3;
  in.link.linkMode = 2;
  // A kilobyte counts 1024 bytes here: 1536 / 1024 gives 1.500.
  in.link.bytesSent = 1536;
  rows = MakeStatusRows(in);
  EXPECT_EQ(Cell(rows[4].value), L"--");
  EXPECT_EQ(Cell(rows[1].value), L"1.500 Kb");
  EXPECT_EQ(Cell(rows[8].value), L"--");
  // 3 shifted by 32 is 12884901888 bytes, or 12582912 kilobytes. A count cut to 32 bits would come
  // out as 0, and the cast has to come before the shift for the same reason.
  in.link.bytesSent = std::int64_t(3) << 32;
  EXPECT_EQ(Cell(MakeStatusRows(in)[1].value), L"12582912.000 Kb");
  // bytesSent keeps its large value, so the test signal has to take the place of the kilobytes in
  // row 1.
  in.link.testSignalOn = true;
  in.link.testSignalName = "U2";
  rows = MakeStatusRows(in);
  EXPECT_EQ(Cell(rows[0].value), L"U2");
  EXPECT_EQ(Cell(rows[1].value), L"TSTSGL 3");

  in = StatusInputs();
  // The inputs were reset just above, so nothing of the earlier link remains and row 0 falls back
  // to dashes.
  in.modemType = 4;
  in.radioTypeCode = 46;
  rows = MakeStatusRows(in);
  EXPECT_EQ(Cell(rows[0].value), L"--");
  // This cell holds a single blank, which is neither unset nor the dashes of a missing figure.
  EXPECT_EQ(Cell(rows[9].value), L" ");
  EXPECT_EQ(Cell(rows[18].value), L"External RM-LX");
  EXPECT_EQ(Cell(rows[12].value), L"KELVO");

  // The type code 46 is left in place, so the rows below must go by the modem type and not by the
  // code.
  in.modemType = 2;
  Set("Stng/Communication/FQ915/Region", L"Europe");
  rows = MakeStatusRows(in);
  EXPECT_EQ(Cell(rows[10].value), L"EUROPE");
  // The label is set but empty. An unset one would read as <unset>.
  EXPECT_EQ(Cell(rows[19].label), L"");
  EXPECT_EQ(std::wstring(RadioScreens::StatusCaption(2)), L"FQ915 STATUS");
}

// Each protocol shows only the spacings its radio has; any other value leaves the cell as it was.
TEST_F(RadioScreensTest, ChannelSpacingRowKnowsEachProtocolsOwnSpacings) {
  const std::string base = "Stng/Communication/UHFModem/";
  struct Case {
    const wchar_t* protocol;
    const char* spacingSetting;
    const wchar_t* spacing;
    const wchar_t* shown;
  } const cases[] = {
      {L"KelvoProtocol", "KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", L"6.25", L"6.25 KHz"},
      {L"KelvoProtocol", "KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK", L"20.0", L"20.0 KHz"},
      {L"TrimbleProtocol", "TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK", L"12.5", L"12.5 KHz"},
      {L"TrimbleProtocol", "TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK", L"6.25", L"<unset>"},
      {L"TrimbleProtocol", "TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK", L"20.0", L"<unset>"},
      {L"PacificCrestProtocol", "PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK", L"25.0", L"25.0 KHz"},
      {L"PacificCrestProtocol", "PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK", L"6.25", L"<unset>"},
      {L"PacificCrestProtocol", "PacificCrestProtocol/ChannelSpacing/ChannelSpacingDMSK", L"20.0", L"<unset>"},
      {L"SatelProtocol", "SatelProtocol/ChannelSpacing/ChannelSpacing4FSK", L"20.0", L"20.0 KHz"},
      {L"SatelProtocol", "SatelProtocol/ChannelSpacing/ChannelSpacing4FSK", L"6.25", L"<unset>"},
  };
  for (const Case& c : cases) {
    // Both settings are written for every case, because those of the case before are still stored.
    Set((base + "ProtocolType").c_str(), c.protocol);
    Set((base + c.spacingSetting).c_str(), c.spacing);
    // The rows are made from nothing on each call, so a spacing the protocol does not know leaves
    // the cell unset and not at the value of the case before.
    EXPECT_EQ(Cell(MakeStatusRows(StatusInputs())[14].value), c.shown) << c.protocol << " " << c.spacing;
  }
}

// The frequency row tells what the settings hold, as it stands, whatever the radio reports.
TEST(UhfStatusFrequencyRow, TheSettingAsItStandsFollowedByTheUnit) {
  // The setting is never parsed: zero, empty text and trailing letters all pass through, and only
  // the unit is added.
  struct Case {
    const wchar_t* setting;
    const wchar_t* shown;
  } const cases[] = {
      {L"438125000", L"438125000 Hz"},
      {L"0", L"0 Hz"},
      {L"", L" Hz"},
      {L"440000000abc", L"440000000abc Hz"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RadioScreens::FrequencyText(c.setting), c.shown) << "setting \"" << c.setting << "\"";
}

TEST_F(RadioScreensTest, TheFrequencyRowShowsTheSettingsFrequency) {
  Set("Stng/Communication/UHFModem/Frequency", L"0");
  StatusInputs in;
  EXPECT_EQ(Cell(MakeStatusRows(in)[11].value), L"0 Hz");
  in.modemType = 2;
  // For type 2, row 11 has another meaning, so its label is checked and not its value.
  EXPECT_NE(Cell(MakeStatusRows(in)[11].label), L"Frequency") << "the FQ915 rows have their own frequencies";
}

TEST_F(RadioScreensTest, StatusPopupShowsTwentyRowsAndTheFrequency) {
  radio_->type = 4;
  ShowFresh(CKP4StatusBarUHFScreen::kScreenId);
  ASSERT_EQ(CurrentId(), CKP4StatusBarUHFScreen::kScreenId);
  EXPECT_EQ(Current()->GetTitle().ToWide(), L"RADIO STATUS");
  const CGUITableModel& rows = dynamic_cast<CKP4StatusBarUHFScreen*>(Current())->GetRows();
  ASSERT_EQ(rows.GetNumberOfRows(), 20);
  // Column 0 holds the parameter's name and column 1 its value.
  EXPECT_EQ(dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(11, 1))->GetText().ToWide(), L"440000000 Hz");
}

// Each initialisation appends its own pair of columns, whatever the model already holds.
TEST_F(RadioScreensTest, StatusPopupAppendsItsTwoColumnsOnEveryInitialisation) {
  ShowFresh(CKP4StatusBarUHFScreen::kScreenId);
  auto* popup = dynamic_cast<CKP4StatusBarUHFScreen*>(Current());
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->GetRows().GetNumberOfColumns(), 2);
  // Showing the screen has initialised it once already, so this second call by hand takes the
  // model from 2 columns to 4.
  popup->DoInitialize(nullptr);
  const CGUITableModel& rows = popup->GetRows();
  ASSERT_EQ(rows.GetNumberOfColumns(), 4);
  const wchar_t* names[] = {L"Parameter", L"Value", L"Parameter", L"Value"};
  // The names are compared in order, so the second pair must stand after the first and not be
  // mixed into it.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(rows.GetColumnName(c).ToWide(), names[c]) << c;
}

}  // namespace
