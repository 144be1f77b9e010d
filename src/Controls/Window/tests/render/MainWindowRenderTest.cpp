// The main window, its bottom line, a message box, a table and the keyboard-lock overlay drawn
// headless and read back by pixels.

#include <gtest/gtest.h>

#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/tests/TableFixture.h"
#include "Controls/Window/tests/render/WindowDrawing.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"

namespace {

// Draws the window with Turn and then reads single pixels or counts differing ones inside a
// control's absolute rectangle. A changed state shows in the pixels only after another Turn, so
// each change is followed by one before the next reading. Colours are compared with a tolerance,
// and several tests read the same place before and after a change to tie the difference to that
// change.
class MainWindowRenderTest : public WindowDrawingTest {};

TEST_F(MainWindowRenderTest, BackgroundAndTheBottomLineWithItsButtonsAndCaption) {
  BottomLineButtons record;
  record.left.caption = eC_String("Back");
  record.right.caption = eC_String("Apply");
  window_->GetBottomLine()->SetButtons(record);
  Turn();
  EXPECT_TRUE(SameColour(Pixel(400, 200), Background(), 1));
  CKP4BottomLine& bar = *window_->GetBottomLine();
  const StylesGen::IBottomLine group = DefaultStyle().Root().GetBottomLine();
  const CGUIRect left = bar.GetLeftButton()->GetAbsRect();
  const CGUIRect right = bar.GetRightButton()->GetAbsRect();
  // The button pictures sit at the two ends, with their captions on them.
  EXPECT_TRUE(SameColour(Pixel(static_cast<int>(left.x1) + 3, static_cast<int>(left.y2) - 3),
                         PictureCentreOver(group.GetBackButtonMinus(), Background()), 40));
  EXPECT_GT(CountUnlike(static_cast<int>(right.x1), static_cast<int>(right.y1), static_cast<int>(right.x2),
                        static_cast<int>(right.y2), Background()),
            0);
  const CGUIRect caption = bar.GetCaptionLabel()->GetAbsRect();
  // Counts afresh at each call over the same rectangle. The zero before the caption is set shows
  // that the ink found later is the caption's and not a button reaching into the area.
  const auto captionInk = [&] {
    return CountUnlike(static_cast<int>(caption.x1), static_cast<int>(caption.y1), static_cast<int>(caption.x2),
                       static_cast<int>(caption.y2), Background());
  };
  EXPECT_EQ(captionInk(), 0);
  bar.SetCaption(eC_String("Points of the job"));
  Turn();
  EXPECT_GT(captionInk(), 20);
}

TEST_F(MainWindowRenderTest, AMessageBoxOverItsVeil) {
  MessageBoxParams request;
  request.kind = MessageBoxParams::kNoYes;
  request.text = eC_String("Delete the point?");
  window_->GetFirstMessageBox().Show(request);
  Turn();
  EXPECT_TRUE(SameColour(Pixel(20, 200), Veiled(Background(), 255), 3));
  const CGUIRect box = window_->GetFirstMessageBox().GetAbsRect();
  // Compared with the veiled background, not the plain one: otherwise the veil alone would count
  // as a box.
  EXPECT_GT(CountUnlike(static_cast<int>(box.x1), static_cast<int>(box.y1), static_cast<int>(box.x2),
                        static_cast<int>(box.y2), Veiled(Background(), 255)),
            100);
  window_->GetFirstMessageBox().Hide();
  Turn();
  EXPECT_TRUE(SameColour(Pixel(20, 200), Background(), 1));
}

// A message wider than the box (the refused early Start's) goes on in further lines, each
// inside the box's text area, in the order of its words.
TEST_F(MainWindowRenderTest, ALongMessageWrapsInsideItsBox) {
  const std::string text =
      "The receiver is not ready yet: the survey cannot start. Tap Start again once it is.";
  MessageBoxParams request;
  request.text = eC_String(text.c_str());
  CKP4MessageBox& messageBox = window_->GetFirstMessageBox();
  messageBox.Show(request);
  std::vector<CGUIText::DrawnLine> lines;
  // The observer sees the text of other controls too, so lines are kept by owner. It holds
  // references to locals of this test, so the previous one is put back before the ASSERT below can
  // leave the function.
  CGUIText::DrawObserver previous = CGUIText::SetDrawObserver([&](const CGUIText::DrawnLine& line) {
    if (line.owner == messageBox.GetTextLabel()) lines.push_back(line);
  });
  Turn();
  CGUIText::SetDrawObserver(previous);
  ASSERT_GE(lines.size(), 2u);
  const CGUIRect label = messageBox.GetTextLabel()->GetAbsRect();
  const CGUIRect box = messageBox.GetAbsRect();
  std::string joined;
  for (const CGUIText::DrawnLine& line : lines) {
    // The width is held to the label but the height only to the box, so lines may run above or
    // below the label.
    EXPECT_GE(line.line.x1, label.x1) << line.text.ToUtf8();
    EXPECT_LE(line.line.x2, label.x2) << line.text.ToUtf8();
    EXPECT_GE(line.line.y1, box.y1) << line.text.ToUtf8();
    EXPECT_LE(line.line.y2, box.y2) << line.text.ToUtf8();
    // Lines are joined by one space, so "a b" and "c" give "a b c". A lost, repeated or reordered
    // word, or a space kept at a line break, makes the comparison below fail.
    joined += (joined.empty() ? "" : " ") + line.text.ToUtf8();
  }
  EXPECT_EQ(joined, text);
  messageBox.Hide();
}

TEST_F(MainWindowRenderTest, TheKeyboardLockOverlayIsBlackAtHalfWithRedText) {
  auto source = std::make_unique<ScriptedEventSource>();
  ScriptedEventSource* script = source.get();
  auto* input = new CGUIInputWindowsEx(nullptr, nullptr, std::move(source));
  CGUIInputMedia::SetInstance(input);
  // The unique_ptr is empty after the move, so the raw pointer taken before it is what the
  // fixture's source_ gets; it must name the source of the input object now in use.
  source_ = script;
  input->SetInputLocked(true);
  Turn();
  EXPECT_TRUE(SameColour(Pixel(10, 200), Veiled(Background(), 0), 3));
  // Samples 80 rows by 200 columns. The strict limits count only clearly red pixels and leave out
  // the blended edges of the letters.
  int red = 0;
  for (int y = 200; y < 280; ++y) {
    for (int x = 200; x < 600; x += 2) {
      const CGUIColor c = Pixel(x, y);
      if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
    }
  }
  EXPECT_GT(red, 50);
  input->SetInputLocked(false);
  Turn();
  EXPECT_TRUE(SameColour(Pixel(10, 200), Background(), 1));
}

TEST_F(MainWindowRenderTest, TheOpacityPassKeepsColoursAndLeavesAlphaOpaque) {
  MessageBoxParams request;
  window_->GetFirstMessageBox().Show(request);
  window_->SetFullOpacity(false);
  Turn();
  // One point beside the box, one in the middle and one below the screen area, which ends at 420.
  // The box stays shown for both readings, so only the opacity pass differs between them.
  const CGUIColor without[] = {Pixel(20, 200), Pixel(400, 240), Pixel(100, 460)};
  window_->SetFullOpacity(true);
  Turn();
  const CGUIColor with[] = {Pixel(20, 200), Pixel(400, 240), Pixel(100, 460)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(SameColour(with[i], without[i])) << i;
    EXPECT_EQ(with[i].a, 255);
  }
}

TEST_F(MainWindowRenderTest, ATableWithStripesAndColumnLines) {
  auto* table = new CKP4TableControl(host_.screen, 400, 100, DefaultTemplates(), nullptr, 0);
  table->SetXPos(100);
  table->SetYPos(20);
  table->Build(4, CKP4Table::kStriped, true, true);
  table->SetRowsValue(true);
  table->GetColumnModel()->SetColumnWidth(0, 150);
  CGUITableModel model;
  FillTextModel(model, 4, 2);
  table->SetModel(&model);
  table->SetRowPositions(0, 1);
  Turn();
  const CGUIRect rows = table->GetRows()->GetAbsRect();
  // The first column is 150 wide, so its line is expected that far from the left edge of the rows.
  // It is read near the top and near the bottom to show that it runs through all the rows.
  const int lineX = static_cast<int>(rows.x1) + 150;
  EXPECT_TRUE(SameColour(Pixel(lineX, static_cast<int>(rows.y1) + 5), CGUIColor(0, 0, 0, 255), 8));
  EXPECT_TRUE(SameColour(Pixel(lineX, static_cast<int>(rows.y2) - 3), CGUIColor(0, 0, 0, 255), 8));
  // Each row shows its stripe's background picture and the texts of its cells.
  const int group = static_cast<int>(DefaultTemplates().GetTable().GetTableGroupedItemCount());
  // Stripes change per group of rows, not per row: with a group of 2, rows 0 and 1 give 0 (white)
  // and rows 2 and 3 give 1 (light grey).
  for (int i = 0; i < 4; ++i) {
    CKP4TableRow& row = *table->GetRow(i);
    const CGUIRect r = row.GetAbsRect();
    const BackgroundSetValues expected = BackgroundSetValues::FromStyle(
        (i / group) % 2 ? DefaultTemplates().GetTable().GetListLightGrey() : DefaultTemplates().GetTable().GetListWhite());
    EXPECT_EQ(row.GetBackgrounds(), expected);
    // The area stops 4 pixels short of the column line, so the line is not counted as text. The
    // reference colour comes from the row's own right end, which suits either stripe.
    EXPECT_GT(CountUnlike(static_cast<int>(r.x1) + 4, static_cast<int>(r.y1) + 2, lineX - 4,
                          static_cast<int>(r.y2) - 2, Pixel(static_cast<int>(r.x2) - 4, static_cast<int>(r.y1) + 6)),
              5)
        << "row " << i << " shows its text";
  }
}

}  // namespace
