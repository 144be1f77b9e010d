/*
 * Checks a built table as a whole: the layout of rows, header and cells, the stripes, the rows
 * beyond the model, and the way clicks and selections reach row observers. A test builds a table,
 * hands it a model with SetModel and then chooses the visible part with SetRowPositions(start,
 * step), after which table row i shows model row start + i * step. Rows and header share one
 * column model, which sets where cells and column lines stand. Expected sizes are read from the
 * theme, so they follow its values.
 */
#include <gtest/gtest.h>

#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/tests/TableFixture.h"
#include "StyleAccessors.h"

namespace {

class TableControlsTest : public KitTest {
 protected:
  StylesGen::ITable Table() const { return DefaultTemplates().GetTable(); }
  // The table is parented to root_ and not deleted here. Kind 2 gives stripes by groups of rows,
  // while 0 and 1 give every row the same background.
  CKP4TableControl* MakeTable(int rows, int kind = 2, bool header = true) {
    auto* table = new CKP4TableControl(root_.get(), 300, 100, DefaultTemplates(), nullptr, 0);
    table->Build(rows, kind, header, true);
    return table;
  }
};

TEST_F(TableControlsTest, BuildSizesRowsUnderTheHeader) {
  CKP4TableControl* table = MakeTable(5);
  const float rowHeight = Table().GetTableRowHeight();
  const float headerHeight = Table().GetTableHeaderHeight();
  // The header adds to the height and pushes the rows panel down by its own height; the rows
  // inside the panel still count from 0.
  EXPECT_FLOAT_EQ(table->GetHeight(), 5 * rowHeight + headerHeight);
  ASSERT_NE(table->GetHeader(), nullptr);
  EXPECT_FLOAT_EQ(table->GetRows()->GetRelYPos(), headerHeight);
  ASSERT_EQ(table->GetRowCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(table->GetRow(i)->GetHeight(), rowHeight);
    EXPECT_FLOAT_EQ(table->GetRow(i)->GetRelYPos(), i * rowHeight);
  }
  // An index on either side of the range gives null, so callers must check the result.
  EXPECT_EQ(table->GetRow(5), nullptr);
  EXPECT_EQ(table->GetRow(-1), nullptr);
  EXPECT_EQ(table->GetRows()->GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_FLOAT_EQ(table->GetColumnModel()->totalWidth, 300);
}

TEST_F(TableControlsTest, RowShapesAndNeighbours) {
  struct Case {
    int rows;
    std::vector<int> shapes;
  };
  const Case cases[] = {{1, {StylesGen::sh_Top}},
                        {2, {StylesGen::sh_Top, StylesGen::sh_Bottom}},
                        {4, {StylesGen::sh_Top, StylesGen::sh_Center, StylesGen::sh_Center, StylesGen::sh_Bottom}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    CKP4TableControl* table = MakeTable(c.rows);
    for (int i = 0; i < c.rows; ++i) {
      CKP4TableRow& row = *table->GetRow(i);
      EXPECT_EQ(row.GetShape(), c.shapes[i]);
      EXPECT_EQ(row.GetNeighbour(DIR_LEFT), CGUIObject::NEIGHBOUR_NONE);
      EXPECT_EQ(row.GetNeighbour(DIR_UP), i == 0 ? CGUIObject::NEIGHBOUR_NONE : CGUIObject::NEIGHBOUR_SEARCH);
      // A single row is both first and last but is treated as the first: it has the top shape, and
      // moving down from it still searches for a neighbour. Only with two or more rows does the
      // last one stop the move.
      const bool lastOfMany = c.rows > 1 && i == c.rows - 1;
      EXPECT_EQ(row.GetNeighbour(DIR_DOWN), lastOfMany ? CGUIObject::NEIGHBOUR_NONE : CGUIObject::NEIGHBOUR_SEARCH);
    }
  }
}

TEST_F(TableControlsTest, StripesOfGroupedRows) {
  const BackgroundSetValues white = BackgroundSetValues::FromStyle(Table().GetListWhite());
  const BackgroundSetValues grey = BackgroundSetValues::FromStyle(Table().GetListLightGrey());
  const int group = static_cast<int>(Table().GetTableGroupedItemCount());
  // Guards the division below. With groups of 2, for example, rows 0 and 1 are white, 2 and 3
  // grey, 4 and 5 white again.
  ASSERT_GT(group, 0);
  CKP4TableControl* table = MakeTable(6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(table->GetRow(i)->GetBackgrounds(), (i / group) % 2 ? grey : white) << i;
  }
  table->GetRows()->SetBackgroundKind(1);
  EXPECT_EQ(table->GetRow(0)->GetBackgrounds(), grey);
  table->GetRows()->SetBackgroundKind(7);
  EXPECT_EQ(table->GetRow(0)->GetBackgrounds(), grey) << "other kinds change nothing";
  table->GetRows()->SetBackgroundKind(0);
  EXPECT_EQ(table->GetRow(5)->GetBackgrounds(), white);
}

TEST_F(TableControlsTest, RowsBeyondTheModelAreClearedGreyAndLetTouchesThrough) {
  CKP4TableControl* table = MakeTable(5);
  CGUITableModel three;
  FillTextModel(three, 3, 2);
  table->SetModel(&three);
  table->SetRowPositions(0, 1);
  for (int i = 0; i < 5; ++i) {
    CKP4TableRow& row = *table->GetRow(i);
    SCOPED_TRACE(i);
    ASSERT_EQ(row.GetCellCount(), 2u);
    EXPECT_EQ(CellText(row.GetCell(0)), i < 3 ? "r" + std::to_string(i) + "c0" : "");
    EXPECT_EQ(row.IsGrayedOut(), i >= 3);
    EXPECT_EQ(row.IsClickThrough(), i >= 3);
    // A row without a model row reports 0, the same as the row that shows model row 0, so only the
    // grey state tells the two apart.
    EXPECT_EQ(row.GetShownRow(), i < 3 ? i : 0);
  }
  // A larger model must undo the clearing: row 4 gets its text back, is no longer grey and takes
  // touches again.
  CGUITableModel five;
  FillTextModel(five, 5, 2);
  table->SetModel(&five);
  table->SetRowPositions(0, 1);
  EXPECT_EQ(CellText(table->GetRow(4)->GetCell(0)), "r4c0");
  EXPECT_FALSE(table->GetRow(4)->IsGrayedOut());
  EXPECT_FALSE(table->GetRow(4)->IsClickThrough());
  // The header names the columns.
  ASSERT_EQ(table->GetHeader()->GetCellCount(), 2);
  EXPECT_EQ(table->GetHeader()->GetCell(1)->GetLabel()->GetText(), eC_String("Column 1"));
}

TEST_F(TableControlsTest, ADetailRowIsGreyedAfterEveryModelChangeAndNeverBlocked) {
  auto* row = new CKP4TableRow(root_.get(), 300, 40, DefaultTemplates(), &DefaultTemplates().GetTableBlue().Storage(), 0);
  row->SetAutoTestId("SelectedRow");
  row->SetClickThrough(true);
  // A row used on its own, outside a table: the click-through set above must survive both the
  // model change and a row the model lacks.
  row->SetGrayWhenEmpty(false);
  CGUITableModel model;
  FillTextModel(model, 2, 1);
  row->SetModel(&model);
  EXPECT_TRUE(row->IsGrayedOut());
  row->ShowRow(1);
  EXPECT_EQ(CellText(row->GetCell(0)), "r1c0");
  // The model has two rows, so row 7 has nothing to show and the value text becomes empty.
  row->ShowRow(7);
  EXPECT_TRUE(row->IsClickThrough());
  EXPECT_EQ(row->GetValueText(), eC_String(""));
}

TEST_F(TableControlsTest, CellsFollowTheColumnWidths) {
  auto* row = new CKP4TableRow(root_.get(), 300, 40, DefaultTemplates(), nullptr, 0);
  // The indent is kept free on both sides of a cell: cell 1 starts at d + 100 and is 100 - 2d
  // wide.
  const float d = DefaultTemplates().GetTable().GetTableColumnIndent();
  CGUITableModel model;
  FillTextModel(model, 1, 3);
  // The widths are set before the model is handed over, as SetModel makes the cells from them.
  row->GetColumnModel()->totalWidth = 300;
  row->GetColumnModel()->SetColumnCount(3);
  for (int c = 0; c < 3; ++c) row->GetColumnModel()->SetColumnWidth(c, 100);
  row->SetModel(&model);
  ASSERT_EQ(row->GetCellCount(), 3u);
  EXPECT_FLOAT_EQ(row->GetCell(0)->GetRelXPos(), d);
  EXPECT_FLOAT_EQ(row->GetCell(1)->GetRelXPos(), d + 100);
  EXPECT_FLOAT_EQ(row->GetCell(2)->GetRelXPos(), d + 200);
  EXPECT_FLOAT_EQ(row->GetCell(0)->GetWidth(), 300 - 2 * d) << "the first cell spans the row";
  EXPECT_FLOAT_EQ(row->GetCell(1)->GetWidth(), 100 - 2 * d);
  EXPECT_FLOAT_EQ(row->GetCell(2)->GetWidth(), 100 - 2 * d);
  // Only the first cell can take the focus; the later ones also let the pointer through.
  EXPECT_TRUE(row->GetCell(0)->IsFocussable());
  EXPECT_FALSE(row->GetCell(1)->IsFocussable());
  EXPECT_TRUE(row->GetCell(1)->IsClickThrough());
  // Linked rows too: a move from a cell goes on from its row.
  row->SetLowerNeighbour(77);
  row->SetRightNeighbour(78);
  // Handing the model over again after linking shows that the row's own links, 77 and 78, are not
  // passed on to its cells.
  row->SetModel(&model);
  for (std::size_t cell = 0; cell < row->GetCellCount(); ++cell) {
    for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
      EXPECT_EQ(row->GetCell(cell)->GetNeighbour(direction), CGUIObject::NEIGHBOUR_NONE) << cell << " " << direction;
    }
  }
}

TEST_F(TableControlsTest, TheSameModelHandedAgainBringsItsNewColumns) {
  // A screen that fills its columns after it first handed the model over hands the same model
  // again: the rows must make a cell for every column it has by then.
  CKP4TableControl* table = MakeTable(2, 2, false);
  CGUITableModel model;
  FillTextModel(model, 2, 1);
  table->SetModel(&model);
  ASSERT_EQ(table->GetRow(0)->GetCellCount(), 1u);
  // The model grows behind the table's back, so its address stays the same. A SetModel that
  // returned early for an equal pointer would leave the rows with one cell.
  model.AddColumn(eC_String("Column 1"));
  for (int r = 0; r < 2; ++r) model.SetItem(r, 1, new CKP4ModelItemText(eC_String("more")));
  table->SetModel(&model);
  EXPECT_EQ(table->GetColumnModel()->GetColumnCount(), 2);
  EXPECT_EQ(table->GetRow(0)->GetCellCount(), 2u);
}

TEST_F(TableControlsTest, HeaderCellsByColumnWidth) {
  CKP4TableHeader header(root_.get(), 0, 0, 394, 30, DefaultTemplates().GetTable().Storage());
  const float d = DefaultTemplates().GetTable().GetTableColumnIndent();
  ColumnModelPtr columns(new ColumnModel());
  columns->totalWidth = 394;
  columns->SetColumnCount(2);
  // Column 1 gets no width of its own and takes the rest: 394 - 110 = 284.
  columns->SetColumnWidth(0, 110);
  header.SetColumnModel(columns);
  CGUITableModel model;
  FillTextModel(model, 1, 2);
  header.SetModel(&model);
  ASSERT_EQ(header.GetCellCount(), 2);
  EXPECT_FLOAT_EQ(header.GetCell(0)->GetRelXPos(), d);
  EXPECT_FLOAT_EQ(header.GetCell(1)->GetRelXPos(), d + 110);
  // Unlike the first cell of a row, which spans the row, the first header cell keeps to its own
  // column.
  EXPECT_FLOAT_EQ(header.GetCell(0)->GetWidth(), 110 - 2 * d);
  EXPECT_FLOAT_EQ(header.GetCell(1)->GetWidth(), 284 - 2 * d);
  EXPECT_EQ(header.GetCell(0)->GetLabel()->GetText(), eC_String("Column 0"));
  // A text for a column the header lacks is dropped; no cell is made for it.
  header.SetCellText(5, eC_String("none"));
  EXPECT_EQ(header.GetCell(5), nullptr);
}

TEST_F(TableControlsTest, ColumnLinesBetweenColumns) {
  CKP4TableControl* table = MakeTable(2, 0, false);
  table->SetRowsValue(true);
  table->GetColumnModel()->SetColumnCount(2);
  table->GetColumnModel()->SetColumnWidth(0, 100);
  table->GetColumnModel()->SetColumnWidth(1, 200);
  // The whole list of calls is compared below, so anything recorded earlier has to go.
  gfx_->ClearCalls();
  table->GetRows()->DrawColumnLines();
  const CGUIRect r = table->GetRows()->GetAbsRect();
  // Two columns need one line, at x = 100 where the first ends; no line follows the last column,
  // and a single column therefore has none.
  const std::vector<std::string> expected = {"SetForegroundColor 0 0 0 255",
                                             "Line 100 0 100 " + FormatRecordedValue(r.y2)};
  EXPECT_EQ(gfx_->GetCalls(), expected);
  table->GetColumnModel()->SetColumnCount(1);
  gfx_->ClearCalls();
  table->GetRows()->DrawColumnLines();
  EXPECT_TRUE(gfx_->GetCalls().empty());
}

TEST_F(TableControlsTest, ClicksAndSelectionsTellTheObserversTheModelRow) {
  CKP4TableControl* table = MakeTable(3);
  CGUITableModel model;
  FillTextModel(model, 8, 1);
  table->SetModel(&model);
  // The three rows now show model rows 4, 5 and 6.
  table->SetRowPositions(4, 1);
  SmartPtr::SharedPtr<RowRecorder> recorder(new RowRecorder());
  table->AddRowObserver(recorder.get());
  // Table row 1 reports model row 4 + 1 = 5, not its own place in the table.
  table->GetRow(1)->DoClick(0, 0);
  // SelectRow takes a model row. Row 6 is on screen and is reported; row 2 is in the model but not
  // shown, so nobody is told.
  table->SelectRow(6);
  table->SelectRow(2);   // not shown
  table->SelectRow(-1);  // no row
  EXPECT_EQ(recorder->rows, (std::vector<int>{5, 6}));
  table->RemoveRowObserver(recorder.get());
  // Row 6 is still shown and would be reported again if the recorder were still registered.
  table->SelectRow(6);
  EXPECT_EQ(recorder->rows.size(), 2u);
}

TEST_F(TableControlsTest, NegativeAndHugeRowPositionsShowNoRow) {
  CKP4TableControl* table = MakeTable(2);
  CGUITableModel model;
  FillTextModel(model, 3, 1);
  table->SetModel(&model);
  // The rows would show -8 and -7, both before the model.
  table->SetRowPositions(-8, 1);
  EXPECT_TRUE(table->GetRow(0)->IsGrayedOut());
  // A start before the model still shows the rows that reach it.
  table->SetRowPositions(-1, 1);
  EXPECT_TRUE(table->GetRow(0)->IsGrayedOut());
  EXPECT_FALSE(table->GetRow(1)->IsGrayedOut());
  EXPECT_EQ(table->GetRow(1)->GetShownRow(), 0);
  EXPECT_EQ(CellText(table->GetRow(1)->GetCell(0)), "r0c0");
  // For row 1 the sum 2147483647 + 2 does not fit in an int; it must count as outside the model
  // and not turn into some valid row.
  table->SetRowPositions(2147483647, 2);
  EXPECT_TRUE(table->GetRow(1)->IsGrayedOut());
  EXPECT_EQ(table->GetRow(1)->GetShownRow(), 0);
}

}  // namespace
