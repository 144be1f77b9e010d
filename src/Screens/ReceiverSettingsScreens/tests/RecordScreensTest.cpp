// Record Data (311) and Record Period (312): the SD card row by the controlling mode, the period
// list opened from the period button with the current value focused, a choice and "Cancel", and
// the FTP caption over a real upload queue.

#include <fstream>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Screens/ReceiverSettingsScreens/CKP4RecordData.h"
#include "Screens/ReceiverSettingsScreens/CKP4RecordPeriod.h"
#include "Screens/ReceiverSettingsScreens/FtpUploadCaption.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"
#include "Services/FtpPusher/FtpUploadQueue.h"

namespace {

const char* const kInternalPeriod = "Stng/Gnss/RecordData/InternalMemoryPeriod";

class RecordScreensTest : public ReceiverScreensTest {
 protected:
  // The status source is static and outlasts the screen and the test, while the queue given to it
  // lives only in a test's body. Resetting it here keeps the next test's Record Data screen from
  // being tied to an earlier queue.
  void TearDown() override {
    CKP4RecordData::SetFtpStatusSource(nullptr);
    ReceiverScreensTest::TearDown();
  }
  CKP4RecordData* Record() { return dynamic_cast<CKP4RecordData*>(Current()); }
  CKP4RecordPeriod* Period() { return dynamic_cast<CKP4RecordPeriod*>(Current()); }
  // Goes the user's way, through the period button, because Record Period learns from that button
  // which setting it edits. A failed ASSERT leaves only this helper, not the test that called it.
  void OpenInternalPeriod() {
    Open(CKP4RecordData::kScreenId);
    auto* button = Find<CKP4ValueButtonControl>("Int. Memory (Period)");
    ASSERT_NE(button, nullptr);
    TapOn(button->GetCaptionButton());
    ASSERT_NE(Period(), nullptr) << "Record Period did not open";
  }
};

}  // namespace

// The row is absent, not greyed, in the other mode: lookups by caption and the screen's own
// accessor both give null. Callers of GetSdCardRotationButton() have to expect that.
TEST_F(RecordScreensTest, TheSdCardRowExistsOnlyWhileTheBoardIsDrivenDirectly) {
  device_.controllingMode = 2;
  Open(CKP4RecordData::kScreenId);
  ASSERT_NE(Record(), nullptr);
  EXPECT_EQ(Find<CGUIObject>("SD Card (Format)"), nullptr);
  EXPECT_EQ(Record()->GetSdCardRotationButton(), nullptr);
  EXPECT_NE(Find<CGUIObject>("Int. Memory (Format)"), nullptr);

  device_.controllingMode = 1;
  Reopen(CKP4RecordData::kScreenId);
  EXPECT_NE(Find<CGUIObject>("SD Card (Period)"), nullptr);
  CKP4ValueButtonControl* rotation = Record()->GetSdCardRotationButton();
  ASSERT_NE(rotation, nullptr);
  EXPECT_EQ(rotation->GetValueText().ToWide().empty(), false) << "the value is shown";
  // The rotation button only displays: it shows its value but takes no focus, and a tap leaves the
  // user on the same screen.
  EXPECT_FALSE(rotation->IsFocussable());
  TapOn(rotation->GetCaptionButton());
  EXPECT_EQ(CurrentId(), CKP4RecordData::kScreenId) << "no editor opens";

  // The table's rows are right-aligned: they end where the whole-width rows above end.
  auto* satellites = Find<CGUIObject>("Record data when satellites are more than");
  ASSERT_NE(satellites, nullptr);
  EXPECT_FLOAT_EQ(rotation->GetAbsRect().x2, satellites->GetAbsRect().x2);
  EXPECT_FLOAT_EQ(Find<CGUIObject>("AFRM")->GetAbsRect().x2, satellites->GetAbsRect().x2);
}

// The value is written before the list opens, since the list marks the period it finds in the
// setting at that time.
TEST_F(RecordScreensTest, ThePeriodListFocusesTheCurrentValueAndAChoiceWritesIt) {
  Write(kInternalPeriod, L"0.1");
  OpenInternalPeriod();
  EXPECT_FALSE(Period()->GetTitle().ToWide().empty()) << "the title is the setting's caption";
  ASSERT_EQ(Period()->GetChoices().size(), CKP4RecordPeriod::Periods().size());
  ASSERT_NE(Period()->GetCurrentChoice(), nullptr);
  // "0.1" is the seventh period, index 6. Inserting or reordering periods moves this index and
  // also changes which one is last, which the "600" below depends on.
  EXPECT_EQ(Period()->GetCurrentChoice(), Period()->GetChoices()[6]) << "\"0.1\"";
  EXPECT_TRUE(Focused(Period()->GetCurrentChoice()));

  // One tap does it all: it writes the period and returns to Record Data without a separate
  // confirmation.
  TapOn(Period()->GetChoices().back());
  EXPECT_EQ(CurrentId(), CKP4RecordData::kScreenId);
  EXPECT_EQ(Value(kInternalPeriod), L"600");
}

// 24 periods in rows of six make four rows. The layout has to be looked at again if the number of
// periods changes, as the last row must still end above the screen's lower edge.
TEST_F(RecordScreensTest, ThePeriodsFillRowsOfSixOnTheScreen) {
  OpenInternalPeriod();
  const auto& choices = Period()->GetChoices();
  ASSERT_EQ(choices.size(), 24u);
  const CGUIRect screen = Period()->GetAbsRect();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const CGUIRect cell = choices[i]->GetAbsRect();
    SCOPED_TRACE(i);
    EXPECT_GE(cell.x1, screen.x1);
    EXPECT_LE(cell.x2, screen.x2);
    EXPECT_LE(cell.y2, screen.y2);
    // The first cell of a row (0, 6, 12, 18) has no neighbour to its left, so it is checked only
    // against the screen's edges.
    if (i % 6 == 0) continue;
    EXPECT_EQ(cell.y1, choices[i - 1]->GetAbsRect().y1) << "same row as the one before";
    // Adjoining cells may share an edge, and rounding may move it slightly; less than one pixel of
    // overlap is let through.
    EXPECT_GT(cell.x1, choices[i - 1]->GetAbsRect().x2 - 1) << "to its right";
  }
  EXPECT_GT(choices[6]->GetAbsRect().y1, choices[5]->GetAbsRect().y2 - 1) << "the seventh begins a row";
}

// The current period is matched by its text and not by its number, so "1.0" finds no choice and
// the list opens without a mark instead of picking "1".
TEST_F(RecordScreensTest, AValueOutsideTheListFocusesNothingAndCancelWritesNothing) {
  Write(kInternalPeriod, L"1.0");
  // Makes "1.0" the committed value that "Cancel" goes back to. Without this step it would still
  // be pending itself and would be discarded together with the "5" written below.
  Settings::GetSettingObjectModel()->CommitChanges(true);
  OpenInternalPeriod();
  EXPECT_EQ(Period()->GetCurrentChoice(), nullptr) << "\"1.0\" is not \"1\"";
  // Stands for a change made while the list is open; it is pending only, which is what "Cancel"
  // has to throw away.
  Write(kInternalPeriod, L"5");
  Period()->GetBottomLineButtons().left.command->Do();
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), CKP4RecordData::kScreenId);
  EXPECT_EQ(Value(kInternalPeriod), L"1.0") << "pending changes are discarded";
}

// Whether the caption shows the upload's state is settled when the screen opens. The first showing
// has upload off and keeps the plain text although a queue is already set.
TEST_F(RecordScreensTest, TheFtpCaptionFollowsTheUploadQueueOnlyWhenUploadWasOnAtTheStart) {
  YQService::FtpUploadQueue queue("test", YQService::FtpPushEnvironment{});
  CKP4RecordData::SetFtpStatusSource(&queue);
  Open(CKP4RecordData::kScreenId);
  EXPECT_EQ(Record()->GetFtpCheckBox()->GetCaptionLabel()->GetLabel()->GetText().ToWide(), L"FTP Upload");

  Write(CKP4RecordData::kFtpPusherId, L"on");
  // Turning the setting on is not enough; the screen has to be built again with upload on before
  // the caption follows the queue.
  Reopen(CKP4RecordData::kScreenId);
  EXPECT_EQ(Record()->GetFtpCheckBox()->GetCaptionLabel()->GetLabel()->GetText().ToWide(), L"FTP Upload (idle)");
  const std::string file = root_ + "/data/survey.tps";
  // The temporary stream is closed at the end of this statement, so the file exists with its
  // content before it is queued.
  std::ofstream(file) << "raw data";
  ASSERT_TRUE(queue.QueueFile(std::wstring(file.begin(), file.end())));
  // The caption is refreshed by a timer, so the new file shows after one refresh period: none of
  // one finished gives "0%, 0/1".
  Hold(int(CKP4RecordData::kFtpRefreshMs));
  EXPECT_EQ(Record()->GetFtpCheckBox()->GetCaptionLabel()->GetLabel()->GetText().ToWide(), L"FTP Upload (0%, 0/1)");
}

// The percentage and the counts come from different fields. Four of four in the batch give 100%,
// while the total shown is the 6 queued since the reset; with nothing left open in the batch, 6 of
// 6 are done.
TEST(FtpUploadCaption, TheMaskFollowsTheStatus) {
  YQService::FtpUploadStatus status;
  EXPECT_EQ(ReceiverSettings::FtpUploadCaption(status), L"FTP Upload (idle)");
  status.queuedInBatch = 4;
  status.finishedInBatch = 4;
  status.queuedSinceReset = 6;
  EXPECT_EQ(ReceiverSettings::FtpUploadCaption(status), L"FTP Upload (100%, 6/6)");
  status.serverError = YQService::FtpUploadStatus::kConnectFailed;
  EXPECT_EQ(ReceiverSettings::FtpUploadCaption(status), L"FTP Upload (100%, 6/6, \"FTP server connection error\")");
  // Starting from a fresh status drops the earlier counts and the server error, so the text can
  // come only from the storage error.
  status = YQService::FtpUploadStatus();
  status.storageError = YQService::FtpUploadStatus::kNoCard;
  EXPECT_EQ(ReceiverSettings::FtpUploadCaption(status), L"FTP Upload (0%, 0/0, \"No SD card\")")
      << "an error shows without a batch";
  // A server that offers no TLS gets no login; the reason comes as the upload error text.
  status = YQService::FtpUploadStatus();
  status.queuedSinceReset = 3;
  status.queuedInBatch = 3;
  // This error is shown with the text stored in uploadErrorText, whereas a failed connection above
  // has a fixed text. The counts agree with the rest: three queued and none finished give "0%,
  // 0/3".
  status.serverError = YQService::FtpUploadStatus::kUploadFailed;
  status.uploadErrorText = "FTP server offers no TLS";
  EXPECT_EQ(ReceiverSettings::FtpUploadCaption(status),
            L"FTP Upload (0%, 0/3, \"FTP server offers no TLS\")");
}
