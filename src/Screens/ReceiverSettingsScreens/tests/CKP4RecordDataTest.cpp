// Record Data (311): the three value buttons of a storage row are built alike.

#include "Screens/ReceiverSettingsScreens/CKP4RecordData.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

using CKP4RecordDataTest = ReceiverScreensTest;

TEST_F(CKP4RecordDataTest, TheThreeButtonsOfARowLookAlike) {
  // The SD card row is built only while the controlling mode is that of a directly driven board.
  // With 2 here the SD card lookups below would give null and the second pass could not run.
  device_.controllingMode = 1;
  Open(CKP4RecordData::kScreenId);
  ASSERT_NE(dynamic_cast<CKP4RecordData*>(Current()), nullptr);
  const char* const rows[][2] = {{"Int. Memory (Format)", "Int. Memory (Period)"},
                                 {"SD Card (Format)", "SD Card (Period)"}};
  // The internal memory's row comes first; the SD card's is the screen's own.
  CKP4ValueButtonControl* rotations[] = {Find<CKP4ValueButtonControl>("AFRM Period"),
                                         dynamic_cast<CKP4RecordData*>(Current())->GetSdCardRotationButton()};
  // Two nulls or the same button twice fail here, so the loop really compares two separate rows.
  ASSERT_NE(rotations[0], rotations[1]);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i][0]);
    auto* format = Find<CKP4ValueButtonControl>(rows[i][0]);
    auto* period = Find<CKP4ValueButtonControl>(rows[i][1]);
    ASSERT_NE(format, nullptr);
    ASSERT_NE(period, nullptr);
    ASSERT_NE(rotations[i], nullptr);
    // The period button is the yardstick: its own comparison is trivially true, and the format and
    // rotation buttons carry the check.
    for (CKP4ValueButtonControl* button : {format, period, rotations[i]}) {
      EXPECT_EQ(button->GetShowArrow(), period->GetShowArrow());
      EXPECT_EQ(button->GetCaptionButton()->GetLabel()->GetHorAlignment(),
                period->GetCaptionButton()->GetLabel()->GetHorAlignment());
    }
  }
}

}  // namespace
