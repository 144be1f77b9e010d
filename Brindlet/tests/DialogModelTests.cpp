// The dialog's rules without a window: Create's checks, the folder warning, Cancel while busy,
// and the command's line protocol read back into display calls.

#include "BrindletTestSupport.h"
#include "DialogModel.h"
#include "LineDisplay.h"
#include "LineProtocolReader.h"
#include "RecoveryTexts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace BrindletTest;
namespace Texts = Brindlet::Texts;

// Keeps the last value the model set for each part of the window, so tests read the outcome
// instead of a call history.
struct FakeView : Brindlet::IDialogView {
  void SetStatusVisible(bool visible) override { statusVisible = visible; }
  void SetStatus(const std::string& text) override { status = text; }
  void SetFolderText(const std::string& text) override { folder = text; }
  void Close() override { closed = true; }
  bool statusVisible = true;
  std::string status, folder;
  bool closed = false;
};

class Dialog : public ::testing::Test {
 protected:
  FakeView view;
  // Members initialise in the order declared, so view has to stand before the model built on it.
  // The two cards have positions 0 and 1.
  Brindlet::DialogModel model{view, {{"E", "/dev/sde", false}, {"G", "/dev/sdg", false}}};
  Brindlet::CardChoice card;
  std::string folder;
  ScratchDir dir;
};

TEST_F(Dialog, CreateNeedsACardAndThenAFolder) {
  EXPECT_FALSE(model.OnCreate(card, folder));
  EXPECT_EQ(view.status, Texts::kCardNotSelected);
  // Position 1 is the second card, G, whose path /dev/sdg comes back in card.target below.
  model.OnSelectionChanged(1);
  EXPECT_FALSE(model.OnCreate(card, folder));
  EXPECT_EQ(view.status, Texts::kFolderNotSelected);
  MakeImageFolder(dir / "image");
  model.OnFolderPicked((dir / "image").string());
  EXPECT_EQ(view.folder, (dir / "image").string());
  ASSERT_TRUE(model.OnCreate(card, folder));
  EXPECT_EQ(card.target, "/dev/sdg");
  EXPECT_EQ(folder, (dir / "image").string());
}

TEST_F(Dialog, IncompleteFolderWarnsUntilACardIsChosenOrTheFolderIsComplete) {
  MakeImageFolder(dir / "partial");
  // LOGO.BMP is last in the list of critical files, so the check passes five names before it finds
  // the gap.
  fs::remove(dir / "partial" / "LOGO.BMP");
  model.OnFolderPicked((dir / "partial").string());
  EXPECT_TRUE(view.statusVisible);
  EXPECT_EQ(view.status, Texts::kFilesMissing);
  model.OnSelectionChanged(0);
  EXPECT_FALSE(view.statusVisible);
  // Choosing a card only hid the warning; picking the same incomplete folder brings it back.
  model.OnFolderPicked((dir / "partial").string());
  EXPECT_TRUE(view.statusVisible);
  MakeImageFolder(dir / "full");
  model.OnFolderPicked((dir / "full").string());
  EXPECT_FALSE(view.statusVisible);
}

TEST_F(Dialog, CancelledChooserBeforeAnyFolderLeavesCreateWithoutFolder) {
  model.OnSelectionChanged(0);
  // An empty path stands for a chooser that was cancelled.
  model.OnFolderPicked("");
  EXPECT_FALSE(model.OnCreate(card, folder));  // an empty folder is never erased onto a card
  EXPECT_EQ(view.status, Texts::kFolderNotSelected);
}

TEST_F(Dialog, CancelAndCreateAreInertFromTheStartOfARunToItsEnd) {
  MakeImageFolder(dir / "image");
  model.OnSelectionChanged(0);
  model.OnFolderPicked((dir / "image").string());
  ASSERT_TRUE(model.OnCreate(card, folder));
  // Create's approval does not hold the window by itself; that begins with OnRunStarted.
  EXPECT_FALSE(model.IsHeld());
  model.OnRunStarted();
  // Formatting: the card is being erased, so the window must not go away under it.
  EXPECT_TRUE(model.IsHeld()) << "the drop-down and Select wait too";
  model.OnCancel();
  EXPECT_FALSE(view.closed);
  // Card and folder are still valid, so the false comes from the run in progress.
  EXPECT_FALSE(model.OnCreate(card, folder));
  // The copy's busy state ends before the run does; while it lasts the drop-down and Select react.
  model.SetBusy(true);
  EXPECT_FALSE(model.IsHeld());
  model.SetBusy(false);
  EXPECT_TRUE(model.IsHeld());
  // Busy is over but the run is not, so Cancel still has no effect.
  model.OnCancel();
  EXPECT_FALSE(view.closed);
  model.OnRunEnded();
  EXPECT_FALSE(model.IsHeld());
  model.OnCancel();
  EXPECT_TRUE(view.closed);
}

TEST_F(Dialog, CancelIsIgnoredWhileBusy) {
  // Busy is set without OnRunStarted, so it has to block Cancel by itself.
  model.SetBusy(true);
  model.OnCancel();
  EXPECT_FALSE(view.closed);
  EXPECT_FALSE(model.OnCreate(card, folder));
  model.SetBusy(false);
  model.OnCancel();
  EXPECT_TRUE(view.closed);
}

TEST(LineProtocolReader, ReadsBackWhatTheCommandWrites) {
  std::ostringstream lines;
  Brindlet::LineDisplay writer(lines, true);
  writer.ShowStatus(Texts::kFormatting);
  writer.ShowProgressBar();
  writer.SetProgress(37);
  writer.SetBusy(true);
  writer.ShowInstruction(Texts::kInsertCard);
  writer.EndRun();
  RecordingDisplay display;
  Brindlet::LineProtocolReader reader(display);
  // Cut into sevens, the first line, 21 bytes with its line feed, ends exactly on a cut, while the
  // fourth piece holds "bar", its line feed and "pro", so it finishes one line and starts the
  // next.
  const std::string bytes = lines.str();
  // Pieces of any size, as a pipe delivers them.
  for (std::size_t at = 0; at < bytes.size(); at += 7) reader.Feed(bytes.substr(at, 7));
  // Progress is missing here because RecordingDisplay keeps it in its own field, checked below.
  const std::vector<std::string> expected = {"status Formatting...", "bar", "busy 1",
                                             "instruction " + std::string(Texts::kInsertCard), "end"};
  EXPECT_EQ(display.events, expected);
  EXPECT_EQ(display.progress, 37);
  EXPECT_TRUE(reader.Ended());
}

}  // namespace
