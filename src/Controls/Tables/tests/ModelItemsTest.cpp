/*
 * Checks the parts that tables are built from: column widths, text and image items, FillTextRows,
 * and the observers that pass a selected row to an updater. Items are driven as a cell drives
 * them, with CreateControl first and then UpdateControl or ClearControl on the control it
 * returned. Where FillTextModel fills a model, a text such as r2c1 names the row and column it
 * came from. Drawing is checked through the calls recorded by gfx_.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Controls/Base/ReadableColour.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Tables/tests/TableFixture.h"

namespace {

class ModelItemsTest : public KitTest {};

TEST_F(ModelItemsTest, ColumnWidths) {
  ColumnModel columns;
  columns.totalWidth = 300;
  // Without a model or a set count there is one column, and it takes the whole width.
  EXPECT_EQ(columns.GetColumnCount(), 1);
  EXPECT_EQ(columns.GetColumnWidth(0), 300);
  CGUITableModel three;
  FillTextModel(three, 1, 3);
  columns.SetTableModel(&three);
  EXPECT_EQ(columns.GetColumnCount(), 3);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(columns.GetColumnWidth(c), 100);
  columns.totalWidth = 100;
  // Equal shares are cut to whole units: 100 / 3 = 33.3 gives 33.
  EXPECT_EQ(columns.GetColumnWidth(2), 33);

  ColumnModel set;
  set.totalWidth = 394;
  set.SetColumnCount(2);
  // Giving one column a width ends the equal split, and the last column then takes what is left:
  // 394 - 110 = 284.
  set.SetColumnWidth(0, 110);
  EXPECT_FALSE(set.HasEqualWidths());
  EXPECT_EQ(set.GetColumnWidth(0), 110);
  EXPECT_EQ(set.GetColumnWidth(1), 284);
  // Fractions are dropped, not rounded, so 50.7 becomes 50.
  set.SetColumnWidth(0, 50.7f);
  EXPECT_EQ(set.GetColumnWidth(0), 50);
  // With three columns, column 1 is no longer the last and so loses the remainder it had before.
  set.SetColumnCount(3);
  EXPECT_EQ(set.GetColumnWidth(1), 0) << "a middle column without width";
  // Setting a width may add columns, up to 256 in all. Index 255 is the last one accepted and
  // raises the count from 3 to 256; 256 and 300 are ignored.
  set.SetColumnWidth(300, 20);
  EXPECT_EQ(set.GetColumnCount(), 3);
  set.SetColumnWidth(255, 20);
  EXPECT_EQ(set.GetColumnCount(), 256);
  set.SetColumnWidth(256, 20);
  EXPECT_EQ(set.GetColumnCount(), 256);

  // This model's 300 columns exceed the limit, so the count of 3 taken from the earlier model must
  // stay.
  CGUITableModel wide;
  for (int c = 0; c < 300; ++c) wide.AddColumn(eC_String("c"));
  columns.SetTableModel(&wide);
  EXPECT_EQ(columns.GetColumnCount(), 3) << "over the limit keeps the widths";
}

TEST_F(ModelItemsTest, TextItemsShowTheirTextAndOnlyARealColour) {
  CGUICompositeObject parent(root_.get(), 0, 0, 200, 40);
  CKP4ModelItemText plain(eC_String("North"));
  CGUIObject* control = plain.CreateControl(&parent, 5, 0, 100, 30);
  auto* label = dynamic_cast<CKP4Label*>(control);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->GetLabel()->IsMultiLine());
  EXPECT_EQ(label->GetRelXPos(), 5);
  // Kept to prove that an item without a colour changes the text alone.
  const StyleColor before = label->GetTextStyle().GetColor();
  CKP4ModelItemText other(eC_String("East"));
  other.UpdateControl(label);
  EXPECT_EQ(CellText(label), "East");
  EXPECT_EQ(label->GetTextStyle().GetColor(), before) << "colour 0,0,0,0 leaves the style";
  CKP4ModelItemText coloured(eC_String("Green"), StyleColor::FromStyle({25, 255, 25, 255}));
  coloured.UpdateControl(label);
  EXPECT_EQ(label->GetTextStyle().GetColor(), (StyleColor::FromStyle({25, 255, 25, 255})));
  // One non-zero component is enough to make a colour: only 0,0,0,0 means none, so an alpha of 1
  // is still applied.
  CKP4ModelItemText faint(eC_String("Faint"), StyleColor::FromStyle({0, 0, 0, 1}));
  faint.UpdateControl(label);
  EXPECT_EQ(label->GetTextStyle().GetColor(), (StyleColor::FromStyle({0, 0, 0, 1})))
      << "outside a styled row: as given";
  plain.ClearControl(label);
  EXPECT_EQ(CellText(label), "");

  // Declared after its parent, the button is destroyed first, while the parent still exists.
  CKP4Button button(&parent, 0, 0, 50, 30, eC_String("old"), CGUICommandPtr());
  plain.UpdateControl(&button);
  EXPECT_EQ(button.GetLabel()->GetText(), eC_String("North"));
  EXPECT_EQ(plain.GetKind(), CKP4ModelItem::kText);
}

// A cell shows the model's colour as given where it reads at 4.5:1 on its row at rest (a light
// row), and otherwise moved by the least share that reads (the dark themes' rows under the
// screens' dark reds, blues, greys and black), from the model's colour each time.
TEST_F(ModelItemsTest, ACellColourIsShownAsGivenWhereItReadsOnItsRow) {
  auto* row = new CKP4TableRow(root_.get(), 300, 40, DefaultTemplates(), nullptr, 0);
  const StyleColor dark = row->GetEmptyColor();
  // The loop below relies on a dark row. On a light one the dark red would already read, and the
  // colour would be shown unmoved.
  ASSERT_LT(ContrastRatio(dark, StyleColor::FromStyle({192, 0, 0, 255})), 4.5) << "the theme's rows are dark";
  const StyleColor colours[] = {
      StyleColor::FromStyle({192, 0, 0, 255}), StyleColor::FromStyle({200, 5, 5, 255}),
      StyleColor::FromStyle({0, 0, 192, 255}), StyleColor::FromStyle({128, 128, 128, 255}),
      StyleColor::FromStyle({0, 0, 0, 255})};
  CKP4ModelItemText plain(eC_String("text"));
  auto* label = dynamic_cast<CKP4Label*>(plain.CreateControl(row, 0, 0, 100, 40));
  ASSERT_NE(label, nullptr);
  for (const StyleColor& colour : colours) {
    CKP4ModelItemText item(eC_String("text"), colour);
    item.UpdateControl(label);
    const StyleColor shown = label->GetTextStyle().GetColor();
    EXPECT_GE(ContrastRatio(shown, dark), 4.5) << int(colour.GetRed()) << "," << int(colour.GetBlue());
    // The expected colour aims at 4.6, a little above the 4.5 that must be reached; the bound of
    // 4.8 catches a colour moved further than needed.
    EXPECT_LT(ContrastRatio(shown, dark), 4.8) << "the least change that reads";
    EXPECT_EQ(shown, ReadableAgainst(colour, dark, 4.6));
    item.UpdateControl(label);
    EXPECT_EQ(label->GetTextStyle().GetColor(), shown) << "from the model's colour again";
  }
  row->SetNormalBackgroundColor(StyleColor::FromStyle({255, 255, 255, 255}));
  // The grey, colours[3], is left out: 128,128,128 on white gives only about 3.95:1 by the WCAG
  // formula, so it would not be shown as given.
  for (const StyleColor& colour : {colours[0], colours[1], colours[2], colours[4]}) {
    CKP4ModelItemText item(eC_String("text"), colour);
    item.UpdateControl(label);
    EXPECT_EQ(label->GetTextStyle().GetColor(), colour) << "reads on a light row as given";
  }
}

// A status table keeps its fixed row count whatever the source answers, and a larger model is
// never cut back.
TEST_F(ModelItemsTest, TextRowsFillTwoColumnsAndOnlyGrowTheModel) {
  // Gives a marker text when the cell has no text item, so that a missing item fails as a readable
  // mismatch instead of a null dereference.
  auto text = [](CGUITableModel& model, int row, int column) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
    return item ? item->GetText().ToWide() : std::wstring(L"<none>");
  };
  CGUITableModel model;
  // Two pairs with a row count of 5 still make five rows; the pairs fill rows 0 and 1.
  FillTextRows(model, 5, {{L"Adapter Name", L"SMSC91181"}, {L"IP Address", L"10.0.0.5"}});
  ASSERT_EQ(model.GetNumberOfRows(), 5);
  ASSERT_EQ(model.GetNumberOfColumns(), 2);
  EXPECT_EQ(text(model, 1, 0), L"IP Address");
  EXPECT_EQ(text(model, 1, 1), L"10.0.0.5");

  std::vector<std::pair<std::wstring, std::wstring>> eleven(11, {L"L", L"V"});
  // The larger of the two numbers decides: 11 pairs outweigh a row count of 5, and below a row
  // count of 14 outweighs 11 pairs.
  FillTextRows(model, 5, eleven);
  EXPECT_EQ(model.GetNumberOfRows(), 11);
  FillTextRows(model, 14, eleven);
  EXPECT_EQ(model.GetNumberOfRows(), 14);
  // One pair rewrites row 0 alone. The model keeps its 14 rows, and row 10 still has the label
  // from the earlier call.
  FillTextRows(model, 2, {{L"A", L"B"}});
  EXPECT_EQ(model.GetNumberOfRows(), 14);
  EXPECT_EQ(text(model, 0, 1), L"B");
  EXPECT_EQ(text(model, 10, 0), L"L");
}

TEST_F(ModelItemsTest, ImageItemsShowTheirImagesAndClearToTheEmptyImage) {
  CGUICompositeObject parent(root_.get(), 0, 0, 200, 40);
  gfx_->SetImageSize(ImageResource_t{100}, 20, 30);
  CKP4ModelItemImage item(ImageResource_t{100}, ImageResource_t{101}, ImageResource_t{102});
  EXPECT_EQ(item.GetKind(), CKP4ModelItem::kImage);
  auto* button = dynamic_cast<CKP4IconButton*>(item.CreateControl(&parent, 0, 0, 40, 20));
  ASSERT_NE(button, nullptr);
  // Icon 1 is the normal image and icon 2 the pressed one.
  EXPECT_EQ(button->GetIconImage(1), 100);
  EXPECT_EQ(button->GetIconImage(2), 101);
  item.ClearControl(button);
  EXPECT_EQ(button->GetIconImage(1), IMG_CONTROLS_EMPTYIMAGE);
  // Clearing touches the control and not the item, so the same item can fill the cell again.
  item.UpdateControl(button);
  EXPECT_EQ(button->GetIconImage(1), 100);
}

// The picture's button fills its cell; the picture stands at the button's left edge and as far
// down as centres it in the cell's height (rounded down), or at its top when it is taller.
TEST_F(ModelItemsTest, AnImageItemsPictureStandsInTheMiddleOfItsCell) {
  CGUICompositeObject parent(root_.get(), 0, 0, 200, 40);
  // The number after 104 in each expected call is the picture's top: (40 - 21) / 2 = 9.5 gives 9
  // and (40 - 15) / 2 = 12.5 gives 12. For 50 in 40 and 30 in 20 the result would be -5, so it is
  // held at 0.
  const struct {
    unsigned imageHeight;
    eC_Value cellHeight;
    const char* blit;
  } cases[] = {{21, 40, "BlitImgExt 100 104 9 20 21 255"},
               {15, 40, "BlitImgExt 100 104 12 20 15 255"},
               {50, 40, "BlitImgExt 100 104 0 20 50 255"},
               {30, 20, "BlitImgExt 100 104 0 20 30 255"}};
  for (const auto& c : cases) {
    gfx_->SetImageSize(ImageResource_t{100}, 20, c.imageHeight);
    CKP4ModelItemImage item(ImageResource_t{100}, ImageResource_t{101}, ImageResource_t{102});
    CGUIObject* button = item.CreateControl(&parent, 104, 0, 90, c.cellHeight);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetRelXPos(), 104) << c.blit;
    EXPECT_EQ(button->GetRelYPos(), 0) << c.blit;
    EXPECT_EQ(button->GetWidth(), 90) << c.blit;
    EXPECT_EQ(button->GetHeight(), c.cellHeight) << c.blit;
    // Drops the calls recorded so far, so that the search below finds only what this draw made.
    gfx_->ClearCalls();
    button->DoDraw();
    const std::vector<std::string>& calls = gfx_->GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.blit), calls.end()) << c.blit;
    // The parent owns the button, so it has to let go of it before the delete; otherwise it would
    // keep a pointer to a destroyed control.
    parent.RemoveObject(button);
    delete button;
  }
}

TEST_F(ModelItemsTest, UpdatersAndObservers) {
  // The observers and updaters keep plain pointers to the model and the texts, so these are
  // declared first and outlive them.
  CGUITableModel model;
  FillTextModel(model, 3, 2);
  // An image in the observed column makes the updater's cast to a text item fail for row 1.
  model.SetItem(1, 1, new CKP4ModelItemImage(ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}));
  eC_String text("unchanged");
  SmartPtr::SharedPtr<ModelItemObserver> textObserver(
      new ModelItemObserver(1, SmartPtr::SharedPtr<ModelItemUpdater>(new ModelItemTextUpdater(&text))));
  textObserver->OnNotification(CGUIValue(2.0f), nullptr);
  EXPECT_EQ(text, eC_String("unchanged")) << "no model yet";
  textObserver->SetModel(&model);
  textObserver->OnNotification(CGUIValue(2.0f), nullptr);
  EXPECT_EQ(text, eC_String("r2c1"));
  textObserver->OnNotification(CGUIValue(1.0f), nullptr);
  EXPECT_EQ(text, eC_String("r2c1")) << "an image item leaves the text";
  textObserver->OnNotification(CGUIValue(-5.0f), nullptr);
  textObserver->OnNotification(CGUIValue(99.0f), nullptr);
  EXPECT_EQ(text, eC_String("r2c1")) << "rows outside the model give no item";

  // Column 3 does not exist in a model of two columns, so the observer returns before it asks for
  // an item.
  eC_String ignored("x");
  ModelItemObserver outside(3, SmartPtr::SharedPtr<ModelItemUpdater>(new ModelItemTextUpdater(&ignored)));
  outside.SetModel(&model);
  outside.OnNotification(CGUIValue(0.0f), nullptr);
  EXPECT_EQ(ignored, eC_String("x"));

  int index = -1;
  struct ModelSeen : ModelRowUpdater {
    void OnRowSelected(int row) override { rows.push_back(row); }
    void OnModelChanged(CGUITableModel* m) override { models.push_back(m); }
    std::vector<int> rows;
    std::vector<CGUITableModel*> models;
  };
  // The test shares ownership with the observer, so it can read the recorded calls afterwards.
  SmartPtr::SharedPtr<ModelSeen> seen(new ModelSeen());
  ModelRowObserver rowObserver(seen);
  rowObserver.OnNotification(CGUIValue(1.0f), nullptr);
  EXPECT_TRUE(seen->rows.empty());
  // A null model is still passed on and recorded, while the row notified before it was dropped for
  // want of a model.
  rowObserver.SetModel(nullptr);
  EXPECT_EQ(seen->models, std::vector<CGUITableModel*>{nullptr});
  rowObserver.SetModel(&model);
  rowObserver.OnNotification(CGUIValue(2.0f), nullptr);
  EXPECT_EQ(seen->rows, std::vector<int>{2});
  RowIndexUpdater(&index).OnRowSelected(4);
  EXPECT_EQ(index, 4);
  // With no index to write to, the call must simply do nothing.
  RowIndexUpdater(nullptr).OnRowSelected(4);
}

}  // namespace
