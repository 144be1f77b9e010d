// The GNSS menu and its screens, the networks, Mounting Method and RTK/DGPS Settings: value
// buttons open the editor the catalogue's view kind chooses, the layouts that must fit, the
// duration choices and the lift-and-tilt warning on the kit's clock.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ReceiverSettingsScreens/CKP4AcceptPositionScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4DurationScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4GnssScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4MountingMethod.h"
#include "Screens/ReceiverSettingsScreens/CKP4VRSNetworkScreen.h"
#include "Screens/ReceiverSettingsScreens/RTKDGPSSettingsScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

constexpr int kCaseEditor = KP4Keyboard::CKP4CaseEditorScreen::kScreenId;

using GnssScreensTest = ReceiverScreensTest;

}  // namespace

// Caption and stored text differ: the case "15 Degrees" writes "15". The value must also have
// reached the settings file by the time the GNSS screen is back, which is why the file's text is
// searched as well.
TEST_F(GnssScreensTest, TheElevationMaskIsChosenInTheCaseEditor) {
  Open(CKP4GnssScreen::kScreenId);
  auto* mask = Find<CKP4ValueButtonControl>("Elevation Mask");
  ASSERT_NE(mask, nullptr);
  TapOn(mask->GetCaptionButton());
  ASSERT_EQ(CurrentId(), kCaseEditor);
  ChooseCase(L"15 Degrees");
  EXPECT_EQ(CurrentId(), CKP4GnssScreen::kScreenId);
  EXPECT_EQ(Value("Stng/Gnss/elevation_mask"), L"15");
  EXPECT_NE(Ini().find("Stng/Gnss/elevation_mask=15"), std::string::npos);
}

TEST_F(GnssScreensTest, TheFiveSystemsFillOneRowAndTheMenuButtonsOpenTheirScreens) {
  Open(CKP4GnssScreen::kScreenId);
  float width = 0.0f;
  // A negative top means that no box has been seen yet; the first box sets the row's height on the
  // screen and the other four are held against it.
  float top = -1.0f;
  for (const char* system : {"GPS", "GLONASS", "Galileo", "QZSS", "SBAS"}) {
    auto* box = Find<CKP4CheckBoxControl>(system);
    ASSERT_NE(box, nullptr) << system;
    if (top < 0.0f) top = box->GetAbsRect().y1;
    EXPECT_FLOAT_EQ(box->GetAbsRect().y1, top) << system;
    width += box->GetWidth();
  }
  // Only the sum is checked: five boxes make five fifths of the row. The small tolerance takes up
  // the rounding of five added floats.
  EXPECT_NEAR(width, 5.0f * Current()->GetBuilder().GetLayout().GetButtonWidthOneFifth(), 0.01f);

  const std::pair<const char*, int> targets[] = {{"Receive Data (Rover)", 310}, {"Transmit Data (Base)", 319},
                                                 {"Record Data", 311},          {"Duration", 272},
                                                 {"Accept Position Results of", 250}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.first);
    // A tap leaves the GNSS screen, so each round has to show it again before the next caption can
    // be found.
    Reopen(CKP4GnssScreen::kScreenId);
    TapOn(target.first);
    EXPECT_EQ(CurrentId(), target.second);
  }
}

// Each choice pairs a radio mark with a value button. For manual termination the value is a fixed
// text, so its button must not lead anywhere, while the timed choice opens the list of lengths.
TEST_F(GnssScreensTest, DurationOffersManualAndTimedOnlyAndOnlyTheLengthHasAnEditor) {
  Open(CKP4DurationScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4DurationScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Nothing has been written yet, so this rests on the duration type's default being the manual
  // one.
  EXPECT_TRUE(screen->GetManualChoice()->IsChecked());
  EXPECT_EQ(screen->GetManualChoice()->GetValueLabel()->GetLabel()->GetText().ToWide(), L"Until Terminated Manually");
  EXPECT_FLOAT_EQ(screen->GetTimedChoice()->GetAbsRect().y1, screen->GetManualChoice()->GetAbsRect().y2)
      << "the two choices touch";
  TapOn(screen->GetManualChoice()->GetButtonControl());
  EXPECT_EQ(CurrentId(), CKP4DurationScreen::kScreenId) << "no editor for the fixed text";

  TapOn(screen->GetTimedChoice()->GetButtonControl());
  EXPECT_EQ(CurrentId(), kCaseEditor) << "the length's list";
  // Leaves the case editor before the type is changed, so that the Duration screen is shown afresh
  // and reads the new value.
  Open(kPlainA);

  // A type the setting can hold but the screen does not offer. Neither choice may then be marked;
  // marking one as a fallback would show the user a mode that is not set.
  Write("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  Open(CKP4DurationScreen::kScreenId);
  // Fetched again because the screen was left and shown anew; the pointer from the first showing
  // is not relied on.
  screen = dynamic_cast<CKP4DurationScreen*>(Current());
  EXPECT_FALSE(screen->GetManualChoice()->IsChecked());
  EXPECT_FALSE(screen->GetTimedChoice()->IsChecked());
}

TEST_F(GnssScreensTest, AcceptedPositionsAreRadioRowsWithTheirIconsAndValueButtonsForTheLimits) {
  Open(CKP4AcceptPositionScreen::kScreenId);
  auto* fixedOnly = Find<CKP4RadioButtonControl>("cm Level (RTK Fixed Only)");
  ASSERT_NE(fixedOnly, nullptr);
  EXPECT_NE(fixedOnly->GetIconImage(), nullptr);
  // The tap has to do two things: write the setting and move the mark, so "Accept All" must be
  // unchecked without the screen being reopened.
  TapOn(fixedOnly);
  EXPECT_EQ(Value("Stng/Gnss/ReceiveData/AcceptPosition"), L"RTKFixedOnly");
  EXPECT_FALSE(Find<CKP4RadioButtonControl>("Accept All")->IsChecked());
  for (const char* limit : {"Accept PDOP", "Accept HRMS", "Accept VRMS"}) EXPECT_NE(Find<CGUIObject>(limit), nullptr);
}

// The networks share one way on: whichever is tapped, the GNSS screen follows. Since the tap
// leaves the list, it is reopened for each network.
TEST_F(GnssScreensTest, EveryNetworkLeadsToTheGnssScreen) {
  for (const char* network : {"German Network", "Russian Network", "Polish Network", "China Network", "Japan Network",
                              "France Network", "Canadian Network", "USA Network"}) {
    SCOPED_TRACE(network);
    Reopen(CKP4VRSNetworkScreen::kScreenId);
    TapOn(network);
    EXPECT_EQ(CurrentId(), CKP4GnssScreen::kScreenId);
  }
}

// First the rule by itself, then the same rule through the screen. With lift and tilt on, a single
// missing correction is enough to warn; with both corrections on there is no warning, and none
// with everything off.
TEST_F(GnssScreensTest, TheLiftAndTiltWarningFollowsTheCorrectionsWithinATimerTurn) {
  EXPECT_FALSE(CKP4MountingMethod::NeedsWarning(false, false, false));
  EXPECT_FALSE(CKP4MountingMethod::NeedsWarning(true, true, true));
  EXPECT_TRUE(CKP4MountingMethod::NeedsWarning(true, true, false));
  EXPECT_TRUE(CKP4MountingMethod::NeedsWarning(true, false, true));

  Open(CKP4MountingMethod::kScreenId);
  auto* screen = dynamic_cast<CKP4MountingMethod*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetWarning()->IsInvisible());
  // These two taps bring about the case (true, true, false) from above, with the compass
  // correction still missing.
  TapOn("Correct by Levels");
  TapOn("Lift & Tilt");
  EXPECT_EQ(Value("Stng/Gnss/MountingMethod/CorrectByLevels"), L"on");
  // The warning is judged on the screen's timer, so the clock must run for a whole check period
  // after a change before the label can be trusted to match the settings.
  Hold(int(CKP4MountingMethod::kWarningCheckMs));
  EXPECT_FALSE(screen->GetWarning()->IsInvisible());
  // Completes the corrections, giving (true, true, true): the next turn has to hide the warning
  // again, not just show it once.
  TapOn("Correct by Compass");
  Hold(int(CKP4MountingMethod::kWarningCheckMs));
  EXPECT_TRUE(screen->GetWarning()->IsInvisible());
  TapOn("On Tripod");
  EXPECT_EQ(Value("Stng/Gnss/MountingMethod/Placement"), L"OnTripod");
}

// The note and the warning are as wide as their texts: the note stands centred above the
// choices, the warning at the left edge of the rows above it.
TEST_F(GnssScreensTest, TheMountingNotesAreSizedToTheirTexts) {
  Open(CKP4MountingMethod::kScreenId);
  auto* screen = dynamic_cast<CKP4MountingMethod*>(Current());
  ASSERT_NE(screen, nullptr);
  auto* note = Find<CKP4LabelControl>("Effective only when internal antenna is used");
  auto* hand = Find<CKP4RadioButtonControl>("Hold On Hand");
  auto* compass = Find<CKP4IconCheckboxButtonControl>("Correct by Compass");
  ASSERT_TRUE(note && hand && compass);
  // The union runs from the left edge of one choice to the right edge of the other and so stands
  // for the whole block of choices that the note and the warning are measured against.
  const CGUIRect choices = hand->GetAbsRect().Union(compass->GetAbsRect());
  const CGUIRect noteRect = note->GetAbsRect();
  EXPECT_LT(noteRect.GetWidth(), choices.GetWidth());
  // Centred means equal margins: with choices from 0 to 600 and a note from 200 to 400, both sides
  // give 200. One pixel of difference is allowed for rounding.
  EXPECT_NEAR(noteRect.x1 - choices.x1, choices.x2 - noteRect.x2, 1.0) << "centred";
  const CGUIRect warning = screen->GetWarning()->GetAbsRect();
  EXPECT_LT(warning.GetWidth(), choices.GetWidth());
  EXPECT_NEAR(warning.x1, choices.x1, 1.0);
}

// The four options stand centred on the screen, one under the other.
TEST_F(GnssScreensTest, RtkOptionsStandCentred) {
  Open(RTKDGPSSettingsScreen::kScreenId);
  const CGUIRect area = Current()->GetAbsRect();
  for (const char* id : {"Use data for up to", "RTK/DGPS Rate", "Max. Satellites", "Ambiguity Fixing Confidence Level"}) {
    auto* option = Find<CKP4ValueButtonControl>(id);
    ASSERT_NE(option, nullptr) << id;
    const CGUIRect rect = option->GetAbsRect();
    // Left and right margins are compared instead of a fixed position, so the check holds for any
    // screen width.
    EXPECT_NEAR(rect.x1 - area.x1, area.x2 - rect.x2, 1.0) << id;
  }
}

// The starting text "Medium" is the setting's default, as nothing is written first.
TEST_F(GnssScreensTest, RtkOptionsAreValueButtonsOnTheirSettings) {
  Open(RTKDGPSSettingsScreen::kScreenId);
  auto* level = Find<CKP4ValueButtonControl>("Ambiguity Fixing Confidence Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetValueText().ToWide(), L"Medium");
  TapOn(level->GetCaptionButton());
  // ChooseCase() fails unless the case editor is showing, so this also proves that the tap on the
  // caption opened it.
  ChooseCase(L"High");
  EXPECT_EQ(Value("Stng/Gnss/RTK/AFixingConfidenceLevel"), L"High");
}
