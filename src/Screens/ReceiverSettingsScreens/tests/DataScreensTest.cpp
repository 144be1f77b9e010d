// Receive Data (310) and Transmit Data (319) over the real settings: the locks as the user sees
// them (greyed buttons, values kept), the captions by the radio kind, and the refused command mode.

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4TransmitDataScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

using namespace ReceiverSettings;

namespace {

// Both accessors cast the current screen anew at each call, so they stay right after a Reopen()
// and give null while another screen, such as the case editor, is shown.
class DataScreensTest : public ReceiverScreensTest {
 protected:
  CKP4ReceiveDataScreen* Receive() { return dynamic_cast<CKP4ReceiveDataScreen*>(Current()); }
  CKP4TransmitDataScreen* Transmit() { return dynamic_cast<CKP4TransmitDataScreen*>(Current()); }
};

}  // namespace

// Both formats are written before opening because the locks are computed when the screen is shown.
// Radio comes before Bluetooth in the receive order, so it is the one source left usable.
TEST_F(DataScreensTest, TheFirstChosenSourceWinsAndTheOthersAreGreyedWithTheirValuesKept) {
  Write(kReceiveFormatIds[kReceiveRadio], L"RTK - BWX");
  Write(kReceiveFormatIds[kReceiveBluetooth], L"RTK - CMR/CMR+");
  Open(CKP4ReceiveDataScreen::kScreenId);
  ASSERT_NE(Receive(), nullptr);
  EXPECT_FALSE(Receive()->GetSourceButton(kReceiveRadio)->IsGrayedOut());
  for (ReceiveSource source : {kReceiveGsm, kReceiveRtn, kReceiveBluetooth, kReceiveTcpServer})
    EXPECT_TRUE(Receive()->GetSourceButton(source)->IsGrayedOut()) << source;
  // A lock touches only the enabled state. The setting and the text on the button must both keep
  // the Bluetooth format, or the user would lose it through choosing another source.
  EXPECT_EQ(Value(kReceiveFormatIds[kReceiveBluetooth]), L"RTK - CMR/CMR+");
  EXPECT_EQ(Receive()->GetSourceButton(kReceiveBluetooth)->GetValueText().ToWide(), L"RTK - CMR/CMR+");

  // A greyed button ignores the tap: no editor opens.
  TapOn(Receive()->GetSourceButton(kReceiveBluetooth)->GetCaptionButton());
  EXPECT_EQ(CurrentId(), CKP4ReceiveDataScreen::kScreenId);
}

// Locks are stored in the settings' enabled flags and so outlive the screen that set them. Each
// showing therefore has to enable again what is no longer locked, not only disable; otherwise the
// radio would stay greyed after the UHF test ended.
TEST_F(DataScreensTest, ALockGoesWithItsReason) {
  // An earlier pass locked the radio while a UHF test ran, and a recalled file chose it.
  device_.uhfTestMode = true;
  Open(CKP4ReceiveDataScreen::kScreenId);
  EXPECT_FALSE(Enabled(kReceiveFormatIds[kReceiveRadio]));
  // The write goes straight to the setting, past the greyed button, so the radio is both chosen
  // and still locked when the screen opens again.
  Write(kReceiveFormatIds[kReceiveRadio], L"RTK - RTCM 3.0");
  device_.uhfTestMode = false;
  Reopen(CKP4ReceiveDataScreen::kScreenId);
  EXPECT_TRUE(Enabled(kReceiveFormatIds[kReceiveRadio])) << "the chosen source can be changed again";
  EXPECT_FALSE(Receive()->GetSourceButton(kReceiveRadio)->IsGrayedOut());

  // Through the list editor the user turns it off; coming back frees the other sources.
  TapOn(Receive()->GetSourceButton(kReceiveRadio)->GetCaptionButton());
  ASSERT_EQ(CurrentId(), KP4Keyboard::CKP4CaseEditorScreen::kScreenId);
  ChooseCase(L"None");
  ASSERT_EQ(CurrentId(), CKP4ReceiveDataScreen::kScreenId);
  EXPECT_EQ(Value(kReceiveFormatIds[kReceiveRadio]), L"None");
  // With the radio back at "None" no source is chosen, so returning from the editor must free all
  // five and not just the radio.
  for (const char* id : kReceiveFormatIds) EXPECT_TRUE(Enabled(id)) << id;
}

// While the network runs, the pass must skip the RTN source's flag altogether. Trying both
// starting values proves it: a pass that always enabled RTN would fail with false, one that always
// disabled it would fail with true.
TEST_F(DataScreensTest, ARunningNetworkLocksTheOtherSourcesAndLeavesItsOwnAsItWas) {
  for (bool rtnEnabled : {false, true}) {
    SCOPED_TRACE(rtnEnabled);
    // Set directly on the setting, as the state the screen has to leave alone. In the second round
    // rtnActive is already true from the first, so no pass in between may overwrite it.
    Settings::GetObjectById(kReceiveFormatIds[kReceiveRtn])->SetEnabled(rtnEnabled);
    device_.rtnActive = true;
    Reopen(CKP4ReceiveDataScreen::kScreenId);
    ASSERT_NE(Receive(), nullptr);
    for (ReceiveSource source : {kReceiveRadio, kReceiveGsm, kReceiveBluetooth, kReceiveTcpServer})
      EXPECT_TRUE(Receive()->GetSourceButton(source)->IsGrayedOut()) << source;
    EXPECT_EQ(Enabled(kReceiveFormatIds[kReceiveRtn]), rtnEnabled);
    EXPECT_EQ(Receive()->GetSourceButton(kReceiveRtn)->IsGrayedOut(), !rtnEnabled);
  }
}

// A row takes nominally 1/5 + 1/3 + 1/3 = 13/15 of the width, so it does not fill the screen.
// Widening one column means taking the room from another or from the margins.
TEST_F(DataScreensTest, TransmitColumnsAreAThirdOfTheWidthBesideAFifthForTheLabels) {
  Open(CKP4TransmitDataScreen::kScreenId);
  ASSERT_NE(Transmit(), nullptr);
  const StylesGen::ILayout layout = Transmit()->GetBuilder().GetLayout();
  EXPECT_FLOAT_EQ(Transmit()->GetRadioLabel()->GetWidth(), layout.GetButtonWidthOneFifth());
  for (TransmitOutput output : {kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth}) {
    EXPECT_FLOAT_EQ(Transmit()->GetFormatButton(output)->GetWidth(), layout.GetButtonWidthOneThird()) << output;
    EXPECT_FLOAT_EQ(Transmit()->GetPeriodButton(output)->GetWidth(), layout.GetButtonWidthOneThird()) << output;
  }
}

// Find() looks a control up by its untranslated caption, so finding the button under the expected
// name and comparing it with the radio's source button checks both name and place. Kind 4 follows
// "L-Band" and must return to "UHF", which also shows that no earlier caption is left over.
TEST_F(DataScreensTest, TheRadioSourceIsNamedAfterTheModemKind) {
  const std::pair<int, const char*> kinds[] = {{1, "UHF"}, {2, "FQ915"}, {3, "L-Band"}, {4, "UHF"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.second);
    device_.uhfModemType = kind.first;
    Reopen(CKP4ReceiveDataScreen::kScreenId);
    auto* button = Find<CKP4ValueButtonControl>(kind.second);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, Receive()->GetSourceButton(kReceiveRadio));
  }
}

// TCP server stands before Bluetooth in the transmit order, so it wins although both have a
// format. Format and period of an output are locked together.
TEST_F(DataScreensTest, OnlyTheChosenOutputsFormatAndPeriodStayEnabled) {
  Write(kTransmitFormatIds[kTransmitTcpServer], L"RTK - RTCM 3.0");
  Write(kTransmitFormatIds[kTransmitBluetooth], L"NMEA 183");
  Open(CKP4TransmitDataScreen::kScreenId);
  ASSERT_NE(Transmit(), nullptr);
  for (TransmitOutput output : {kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth}) {
    const bool chosen = output == kTransmitTcpServer;
    EXPECT_EQ(Transmit()->GetFormatButton(output)->IsGrayedOut(), !chosen) << output;
    EXPECT_EQ(Transmit()->GetPeriodButton(output)->IsGrayedOut(), !chosen) << output;
  }
  EXPECT_EQ(Value(kTransmitFormatIds[kTransmitBluetooth]), L"NMEA 183");

  // The network overrides the choice: the TCP server output, enabled until now, is greyed as well.
  // Reopening is needed for the changed condition to be taken up.
  device_.rtnActive = true;
  Reopen(CKP4TransmitDataScreen::kScreenId);
  for (TransmitOutput output : {kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth})
    EXPECT_TRUE(Transmit()->GetFormatButton(output)->IsGrayedOut()) << output;
}

// The two GSM output formats get different values so that the button's text tells which setting
// the row is bound to: "NMEA 183" means the NMEA one, "DGPS full" would mean the plain one.
TEST_F(DataScreensTest, WhileGsmReceivesTheGsmRowEditsTheNmeaFormatGreyedOut) {
  Write(kReceiveFormatIds[kReceiveGsm], L"RTK - RTCM 3.0");
  Write(kTransmitFormatIds[kTransmitGsm], L"DGPS full");
  Write(kTransmitGsmNmeaFormatId, L"NMEA 183");
  device_.uhfModemType = 2;
  Open(CKP4TransmitDataScreen::kScreenId);
  ASSERT_NE(Transmit(), nullptr);
  EXPECT_EQ(Transmit()->GetFormatButton(kTransmitGsm)->GetValueText().ToWide(), L"NMEA 183");
  EXPECT_TRUE(Transmit()->GetFormatButton(kTransmitGsm)->IsGrayedOut());
  // The lock lands on the setting the row edits at the moment. Locking the plain format instead
  // would leave the visible button usable.
  EXPECT_FALSE(Enabled(kTransmitGsmNmeaFormatId));
  EXPECT_TRUE(Enabled(kTransmitFormatIds[kTransmitGsm])) << "the row does not edit the plain format";
  // Only the row's label follows the modem kind. The buttons keep "UHF Modem (Format)" as their
  // automation id, so lookups by that id work for any kind of modem.
  EXPECT_EQ(Transmit()->GetRadioLabel()->GetLabel()->GetText().ToWide(), L"FQ915");
  EXPECT_NE(Find<CGUIObject>("UHF Modem (Format)"), nullptr) << "the radio's buttons keep their captions";
}
