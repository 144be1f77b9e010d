#include <gtest/gtest.h>

#include <typeinfo>

#include "Controls/Navigator/CKP4PanelNavigator.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Telvarin/RemoteCommandRequest.h"
#include "Controls/Tables/tests/TableFixture.h"
#include "YqUiRpcSerialization.pb.h"

namespace {

class PanelControlTest : public KitTest {
 protected:
  CKP4PanelControl* MakePanel(int rowsPerTable, bool header = false) {
    auto* panel = new CKP4PanelControl(root_.get(), 600, 100, DefaultTemplates(), nullptr, 0);
    panel->Build(rowsPerTable, 2, header);
    panel->SetRowObjectIds(0, 1000);
    panel->SetRowObjectIds(1, 2000);
    panel->LinkFocusNeighbours();
    return panel;
  }
  static std::vector<int> Shown(const CKP4TableControl& table) {
    std::vector<int> rows;
    for (int i = 0; i < table.GetRowCount(); ++i) rows.push_back(table.GetRow(i)->GetShownRow());
    return rows;
  }
};

TEST_F(PanelControlTest, BuildPlacesTwoTablesAroundTheGap) {
  CKP4PanelControl* panel = MakePanel(4, true);
  const StylesGen::IPanel style = DefaultTemplates().GetPanel();
  const float gap = style.GetPanelGapBetweenTables();
  const float half = (600 - gap) * 0.5f;
  EXPECT_FLOAT_EQ(panel->GetHeight(), 4 * style.GetTableRowHeight() + style.GetTableHeaderHeight());
  EXPECT_FLOAT_EQ(panel->GetLeftTable()->GetWidth(), half);
  EXPECT_FLOAT_EQ(panel->GetRightTable()->GetRelXPos(), gap + half);
  EXPECT_FLOAT_EQ(panel->GetColumnModel()->totalWidth, half);
  EXPECT_EQ(panel->GetLeftTable()->GetColumnModel(), panel->GetColumnModel());
  EXPECT_EQ(panel->GetRowsPerPage(), 8);
  EXPECT_TRUE(panel->IsBuilt());
  EXPECT_EQ(panel->GetLeftTable()->GetRow(2)->GetID(), 1002);
  EXPECT_EQ(panel->GetRightTable()->GetRow(3)->GetID(), 2003);
}

TEST_F(PanelControlTest, PagesRunRowMajorOrColumnMajor) {
  CKP4PanelControl* panel = MakePanel(4);
  CGUITableModel model;
  FillTextModel(model, 20, 1);
  panel->SetModel(&model);
  panel->ShowRow(8);
  EXPECT_EQ(Shown(*panel->GetLeftTable()), (std::vector<int>{8, 10, 12, 14}));
  EXPECT_EQ(Shown(*panel->GetRightTable()), (std::vector<int>{9, 11, 13, 15}));
  panel->ColumnMajor = true;
  panel->ShowRow(8);
  EXPECT_EQ(Shown(*panel->GetLeftTable()), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(Shown(*panel->GetRightTable()), (std::vector<int>{12, 13, 14, 15}));
}

TEST_F(PanelControlTest, PageCounts) {
  CKP4PanelControl* panel = MakePanel(4);
  EXPECT_EQ(panel->GetPageCount(), 0) << "no model";
  for (auto [rows, pages] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}}) {
    CGUITableModel model;
    FillTextModel(model, rows, 1);
    panel->SetModel(&model);
    EXPECT_EQ(panel->GetPageCount(), pages) << rows;
    panel->SetModel(nullptr);
  }
  EXPECT_EQ(panel->GetPageCaption(9), eC_String("10"));
}

TEST_F(PanelControlTest, SelectingTurnsThePageAndNotifiesTheShowingRow) {
  CKP4PanelControl* panel = MakePanel(4);
  CGUITableModel model;
  FillTextModel(model, 20, 2);
  int index = -1;
  eC_String text;
  panel->AttachRowIndex(&index);
  panel->SetModel(&model);
  panel->AttachItemToText(1, &text);
  panel->SelectRow(9);
  EXPECT_EQ(panel->GetCurrentIndex(), 1);
  EXPECT_EQ(panel->GetSelectedIndex(), 9);
  EXPECT_EQ(index, 9);
  EXPECT_EQ(text, eC_String("r9c1"));
  // Rows that do not exist select nothing; a negative one is taken unsigned, a page far past the
  // end, shown empty.
  panel->SelectRow(-1);
  EXPECT_EQ(panel->GetCurrentIndex(), static_cast<int>(0xFFFFFFFFu / 8u));
  EXPECT_TRUE(panel->GetLeftTable()->GetRow(0)->IsGrayedOut());
  panel->SelectRow(40);
  EXPECT_EQ(panel->GetSelectedIndex(), 9);
  EXPECT_EQ(text, eC_String("r9c1"));
}

TEST_F(PanelControlTest, ANewModelKeepsOrResetsTheSelection) {
  CKP4PanelControl* panel = MakePanel(4);
  CGUITableModel twenty;
  FillTextModel(twenty, 20, 1);
  panel->SetModel(&twenty);
  panel->SelectRow(7);
  CGUITableModel five;
  FillTextModel(five, 5, 1);
  panel->SetModel(&five);
  EXPECT_EQ(panel->GetSelectedIndex(), 0) << "7 is past the end of five rows";
  panel->SetModel(&twenty);
  panel->SelectRow(5);
  panel->SetModel(&five);
  EXPECT_EQ(panel->GetSelectedIndex(), 5) << "an index equal to the row count stays";
  EXPECT_EQ(panel->GetCurrentIndex(), 0);
}

TEST_F(PanelControlTest, FocusWalksTheRowsInReadingOrder) {
  CKP4PanelControl* panel = MakePanel(3);
  auto L = [&](int i) { return panel->GetLeftTable()->GetRow(i); };
  auto R = [&](int i) { return panel->GetRightTable()->GetRow(i); };
  EXPECT_EQ(L(0)->GetNeighbour(DIR_RIGHT), R(0)->GetID());
  EXPECT_EQ(R(0)->GetNeighbour(DIR_RIGHT), L(1)->GetID());
  EXPECT_EQ(L(1)->GetNeighbour(DIR_LEFT), R(0)->GetID());
  EXPECT_EQ(L(0)->GetNeighbour(DIR_DOWN), L(1)->GetID());
  EXPECT_EQ(R(1)->GetNeighbour(DIR_UP), R(0)->GetID());
  EXPECT_EQ(L(0)->GetNeighbour(DIR_LEFT), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(L(0)->GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(R(2)->GetNeighbour(DIR_RIGHT), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(L(2)->GetNeighbour(DIR_DOWN), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(L(2)->GetNeighbour(DIR_RIGHT), R(2)->GetID());

  CKP4PanelControl* single = MakePanel(1);
  EXPECT_EQ(single->GetLeftTable()->GetRow(0)->GetNeighbour(DIR_RIGHT), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(single->GetRightTable()->GetRow(0)->GetNeighbour(DIR_LEFT), CGUIObject::NEIGHBOUR_NONE);
  EXPECT_EQ(single->GetLeftTable()->GetRow(0)->GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE);
}

TEST_F(PanelControlTest, ADetailRowFollowsTheSelection) {
  CKP4PanelControl* panel = MakePanel(2);
  auto* detail = new CKP4TableRow(root_.get(), 300, 40, DefaultTemplates(), nullptr, 0);
  CGUITableModel model;
  FillTextModel(model, 6, 2);
  panel->SetModel(&model);
  panel->AttachSelectedRowView(detail);
  EXPECT_EQ(detail->GetColumnModel(), panel->GetColumnModel());
  EXPECT_EQ(CellText(detail->GetCell(0)), "r0c0");
  panel->SelectRow(3);
  EXPECT_EQ(CellText(detail->GetCell(0)), "r3c0");
  panel->SelectRow(5);
  EXPECT_EQ(panel->GetCurrentIndex(), 1);
  EXPECT_EQ(CellText(detail->GetCell(0)), "r5c0");
  panel->GetLeftTable()->GetRow(0)->DoClick(0, 0);  // row 4 on page 1
  EXPECT_EQ(CellText(detail->GetCell(0)), "r4c0");
  EXPECT_EQ(panel->GetSelectedIndex(), 4);
}

TEST_F(PanelControlTest, TheNavigatorRebuildsWithTheModelAndPagesThePanel) {
  CKP4PanelControl* panel = MakePanel(2);
  CKP4PanelNavigator navigator(nullptr, 400, 45, DefaultTemplates(), 0);
  panel->SetNavigator(&navigator);
  CGUITableModel model;
  FillTextModel(model, 10, 1);
  panel->SetModel(&model);
  EXPECT_EQ(navigator.GetButtons().Size(), 3);
  navigator.GetButtons().Entries()[2].first->Do();
  EXPECT_EQ(panel->GetCurrentIndex(), 2);
  EXPECT_EQ(Shown(*panel->GetLeftTable()), (std::vector<int>{8, 0}));  // row 10 does not exist
}

TEST_F(PanelControlTest, AutomationTextsAndTheSelectCall) {
  CKP4PanelControl* panel = MakePanel(2);
  CGUITableModel model;
  model.AddColumn(eC_String("Name"));
  model.AddColumn(eC_String("Icon"));
  model.AddRow();
  model.AddRow();
  model.AddRow();
  model.SetItem(0, 0, new CKP4ModelItemText(eC_String("a")));
  model.SetItem(0, 1, new CKP4ModelItemText(eC_String("b")));
  model.SetItem(1, 0, new CKP4ModelItemText(eC_String("c")));
  model.SetItem(1, 1, new CKP4ModelItemImage(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}));
  model.SetItem(2, 1, new CKP4ModelItemImage(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}));
  panel->SetModel(&model);
  EXPECT_EQ(panel->GetRowTexts(), (std::vector<std::string>{"(\"a\",\"b\")", "(\"c\")"}));
  const AutoTests::PropertyMap properties = panel->GetAllPropertyValues();
  EXPECT_EQ(panel->GetAutoTestId(), "TablePanel");
  EXPECT_EQ(properties.at("Text"), "(\"a\",\"b\"),\r\n(\"c\")");
  EXPECT_EQ(properties.find("Text")->first.IsUserInterface, 0);
  EXPECT_EQ(properties.at("FormattedText"), "0: (\"a\",\"b\")\r\n1: (\"c\")");
  EXPECT_EQ(properties.at("SelectedIndex"), "0");
  EXPECT_EQ(properties.count("BoundingRectAbs"), 1u);
  RpcSerialization::YqTableContent content;
  ASSERT_TRUE(content.ParseFromString(properties.at("Content")));
  ASSERT_EQ(content.titles_size(), 2);
  EXPECT_EQ(content.titles(0), "Name");
  EXPECT_EQ(content.titles(1), "Icon");

  const AutoTests::MethodList methods = panel->GetAllMethods();
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[1]->GetName() + methods[1]->GetUsage(), "SelectRowByIndex(\"Index\")");
  const auto select = [&](std::vector<std::string> parameters) {
    Telvarin::RemoteCommandRequest request("ExecuteControlMethod");
    for (const auto& p : parameters) request.AddParameter(p);
    AutoTests::InvokeAutoTestMethod(*methods[1], panel, &request);
    return request.GetResult();
  };
  EXPECT_EQ(select({"TablePanel", "SelectRowByIndex", "2"}), "Ok");
  EXPECT_EQ(panel->GetSelectedIndex(), 2);
  EXPECT_EQ(select({"TablePanel", "SelectRowByIndex", "-1"}), "Ok");
  EXPECT_EQ(panel->GetSelectedIndex(), 2) << "a negative row is no row";
  EXPECT_TRUE(panel->GetLeftTable()->GetRow(0)->IsGrayedOut()) << "and its page is empty";
  EXPECT_EQ(select({"TablePanel", "SelectRowByIndex", "north"}), "Ok");
  EXPECT_EQ(panel->GetSelectedIndex(), 2);
  EXPECT_TRUE(panel->GetLeftTable()->GetRow(0)->IsGrayedOut()) << "a non-number turns to an empty page";
  // The whole text must be the number, as for the positions of "ClickAtPos": a blank before it
  // makes no row either.
  for (const char* text : {" 1", "1 ", "\t1", "0x1", ""}) {
    EXPECT_EQ(select({"TablePanel", "SelectRowByIndex", text}), "Ok");
    EXPECT_EQ(panel->GetSelectedIndex(), 2) << '"' << text << '"';
  }
  EXPECT_EQ(select({"TablePanel", "SelectRowByIndex", "+1"}), "Ok");
  EXPECT_EQ(panel->GetSelectedIndex(), 1);
  EXPECT_EQ(select({"TablePanel", "SelectRowByIndex"}), "Invalid parameters");
}

TEST_F(PanelControlTest, ContentCarriesEveryColumnTitleInUtf8) {
  CKP4PanelControl* panel = MakePanel(2);
  EXPECT_EQ(panel->SerializeContent(), "") << "no model, no columns";
  CGUITableModel model;
  model.AddColumn(eC_String(L"H\u00F6he"));
  model.AddColumn(eC_String(""));
  panel->SetModel(&model);
  EXPECT_EQ(panel->SerializeContent(), std::string("\x0A\x05H\xC3\xB6he\x0A\x00", 9));
}

TEST_F(PanelControlTest, APanelThatGoesLeavesItsNavigatorAndObservers) {
  CKP4PanelNavigator navigator(nullptr, 400, 45, DefaultTemplates(), 0);
  CKP4PanelControl* panel = MakePanel(2);
  panel->SetNavigator(&navigator);
  EXPECT_EQ(navigator.GetPanel(), panel);
  root_->RemoveObject(panel);
  delete panel;
  EXPECT_EQ(navigator.GetPanel(), nullptr);
}

// The favourites' rows: a picture cell as wide as the row comes first and holds the focus.
TEST_F(PanelControlTest, ARowWithAPictureCellIsChosenByATapOrByTheArrowAndActionKeys) {
  CKP4PanelControl* panel = MakePanel(3);
  CGUITableModel model;
  model.AddColumn(eC_String());
  model.AddColumn(eC_String("Name"));
  for (int r = 0; r < 6; ++r) {
    model.AddRow();
    model.SetItem(r, 0, new CKP4ModelItemImage(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}));
    model.SetItem(r, 1, new CKP4ModelItemText(eC_String(("system " + std::to_string(r)).c_str())));
  }
  panel->GetColumnModel()->SetColumnCount(2);
  panel->GetColumnModel()->SetColumnWidth(0, 30);
  panel->SetModel(&model);
  RowRecorder chosen;
  panel->AddRowObserver(&chosen);

  const CGUIRect row = panel->GetLeftTable()->GetRow(1)->GetAbsRect();
  // On the picture, and on the name the picture cell lies under.
  for (const eC_Value x : {row.x1 + 10, row.x2 - 20}) {
    source_->PostTap(static_cast<int>(x), static_cast<int>((row.y1 + row.y2) / 2));
    RunUntilIdle();
  }
  EXPECT_EQ(chosen.rows, (std::vector<int>{2, 2})) << "left row 1 shows model row 2";
  EXPECT_EQ(panel->GetSelectedIndex(), 2);

  // The arrow keys walk the rows under the main window's focus policy (WidgetNavigationTests).
  chosen.rows.clear();
  ASSERT_TRUE(panel->GetRightTable()->GetRow(1)->FocusFirst());
  source_->PostKeyPress(0x0D);  // action
  RunUntilIdle();
  EXPECT_EQ(chosen.rows, (std::vector<int>{3}));
  EXPECT_EQ(panel->GetSelectedIndex(), 3);
}

}  // namespace
