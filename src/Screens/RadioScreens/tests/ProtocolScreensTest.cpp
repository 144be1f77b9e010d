// The link-protocol screens' rows as they stand on the screen, and what the automation sees of
// the link rate.

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/RadioScreens/ProtocolScreens.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

// Rows 1 and 2 touch as the grid's rows do by default; the link-rate row has the normal gap above
// and below it.
TEST_F(RadioScreensTest, TheLinkRateRowStandsApartFromTheRowsAboveAndBelow) {
  // One screen from each of two protocols is enough of a pair here because their fourth rows hold
  // different controls, while the first three rows carry the same automation ids.
  const struct {
    int screen;
    const char* fourth;  // a control of row 4
  } cases[] = {{325, "EOT Timeout"}, {329, "TrimTalk"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ShowFresh(c.screen);
    auto* screen = dynamic_cast<RadioScreens::ProtocolScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    // Both gaps come from the screen's own builder, so the expected distances follow the layout in
    // force and no pixel figures are written into the test.
    const float normal = screen->GetBuilder().GetLayout().GetVerticalGap();
    const float plain = screen->GetBuilder().GetGrid().defaultRowGap;
    ASSERT_NE(normal, plain) << "the two gaps must differ for the rows to tell them apart";
    const CGUIObject* first = Find<CGUIObject>("Modulation");
    const CGUIObject* second = Find<CGUIObject>("Channel Spacing (CS)");
    const CGUIObject* third = Find<CGUIObject>("Link Rate");
    const CGUIObject* fourth = Find<CGUIObject>(c.fourth);
    // The pointers are dereferenced below. A missing control ends the whole test here, so the
    // second screen is then not looked at.
    ASSERT_TRUE(first && second && third && fourth);
    // y1 is the top edge and y2 the bottom one, so the lower row's y1 less the upper row's y2 is
    // the space between them.
    EXPECT_FLOAT_EQ(second->GetAbsRect().y1 - first->GetAbsRect().y2, plain);
    EXPECT_FLOAT_EQ(third->GetAbsRect().y1 - second->GetAbsRect().y2, normal);
    EXPECT_FLOAT_EQ(fourth->GetAbsRect().y1 - third->GetAbsRect().y2, normal);
  }
}

TEST_F(RadioScreensTest, TheLinkRateIsAFigureWithoutAnAutomationIdOfItsOwn) {
  // The spacing is stored before the screen is shown, so the rate expected below does not rest on
  // whatever default the settings hold.
  Set("Stng/Communication/UHFModem/TrimbleProtocol/ChannelSpacing/ChannelSpacingDMSK", L"25.0");
  ShowFresh(329);
  auto* screen = dynamic_cast<RadioScreens::ProtocolScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetLinkRateLabel()->GetLabel()->GetText().ToWide(), L"9600 bps");
  // The lookup goes by automation id, so null means that a script cannot reach the label by the
  // figure it shows.
  EXPECT_EQ(Current()->FindAutoTestObject("9600 bps"), nullptr);
}

// Each id is a screen class of its own.
TEST_F(RadioScreensTest, EachProtocolAndModulationScreenHasItsClass) {
  const struct {
    int screen;
    // A lambda without captures converts to a plain function pointer, which lets each case carry
    // its own target type for the cast. The cast also accepts a class derived from that type.
    bool (*is)(CKP4BaseScreen*);
  } cases[] = {
      {321, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4ModulationKelvoProtocolScreen*>(s) != nullptr; }},
      {322, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4ModulationPacificCrestProtocolScreen*>(s) != nullptr; }},
      {323, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4ModulationSatelProtocolScreen*>(s) != nullptr; }},
      {324, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4ModulationTrimbleProtocolScreen*>(s) != nullptr; }},
      {325, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4PacificCrestProtocolScreen*>(s) != nullptr; }},
      {327, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4SatelProtocolScreen*>(s) != nullptr; }},
      {328, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4KelvoProtocolScreen*>(s) != nullptr; }},
      {329, [](CKP4BaseScreen* s) { return dynamic_cast<CKP4TrimbleProtocolScreen*>(s) != nullptr; }},
  };
  for (const auto& c : cases) {
    ShowFresh(c.screen);
    // A switch that failed would leave another screen current, so the id is settled before the
    // class is asked for.
    ASSERT_EQ(CurrentId(), c.screen);
    EXPECT_TRUE(c.is(Current())) << c.screen;
  }
}

}  // namespace
