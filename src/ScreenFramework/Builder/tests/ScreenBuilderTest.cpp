#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Commands/BasicCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Text/CKP4TextControl.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Builder/SymbolValueButton.h"
#include "ScreenFramework/tests/ScreensTestKit.h"

namespace {

const std::string kDark = "Stng/Common/DisplayAudio/DarkBackgrounds";
const std::string kDevice = "Stng/Common/DisplayAudio/AudioDevice";

class ScreenBuilderTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    screen_ = new CGUICompositeObject(&kit_.Root(), 0, 0, 800, 480);
    builder_ = ScreenBuilder::Create();
    builder_->SetIdGenerator(&ids_);
    builder_->SetBinder(binder_.get());
    builder_->PrepareForScreen(screen_, DefaultTemplates(), 800, 480);
  }
  void TearDown() override {
    builder_.reset();
    ScreensTest::TearDown();
  }
  static StylesGen::ILayout Layout() { return DefaultTemplates().GetLayout(); }
  const GridLayout::Cell& LastCell() const {
    const auto& rows = builder_->GetGrid().GetRows();
    return rows.rbegin()->second.back();
  }
  static const Commands::SwitchToScreen* SwitchOf(const CGUICommandPtr& command) {
    return dynamic_cast<const Commands::SwitchToScreen*>(command.get());
  }

  CGUICompositeObject* screen_ = nullptr;
  std::unique_ptr<ScreenBuilder> builder_;
};

const Localization::TranslatedText kCaption(eC_String("Shown"), eC_String("The hint"), eC_String("Ctx"),
                                            eC_String("Source"));

}  // namespace

TEST_F(ScreenBuilderTest, SizeStacksFallBackToTheStyle) {
  EXPECT_EQ(builder_->GetColumnWidth(), Layout().GetButtonWidthHalf());
  EXPECT_EQ(builder_->GetRowHeight(), Layout().GetButtonHeight());
  builder_->PopColumnWidth();
  builder_->PopRowHeight();
  builder_->PopRowHeight();  // on an empty stack: nothing
  EXPECT_EQ(builder_->GetColumnWidth(), Layout().GetButtonWidthWhole());
  EXPECT_EQ(builder_->GetRowHeight(), Layout().GetButtonHeight());
  EXPECT_EQ(builder_->PushColumnWidth(123), Layout().GetButtonWidthWhole());
  EXPECT_EQ(builder_->PushColumnWidth(77), 123);
  EXPECT_EQ(builder_->PushRowHeight(20), Layout().GetButtonHeight());
  auto* label = builder_->AddLabel(kCaption);
  EXPECT_EQ(label->GetWidth(), 77);
  EXPECT_EQ(label->GetHeight(), 20);
}

TEST_F(ScreenBuilderTest, TheTwoFactoriesMakeControlsOfTheCellSizeOutsideTheGrid) {
  builder_->PushColumnWidth(150);
  builder_->PushRowHeight(30);
  const std::size_t cells = builder_->GetGrid().GetRows().size();
  CKP4LabelControl* label = builder_->CreateLabel(0, eC_String(L"Made"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetParent(), screen_);
  EXPECT_EQ(label->GetWidth(), 150);
  EXPECT_EQ(label->GetHeight(), 30);
  EXPECT_EQ(label->GetLabel()->GetText().ToWide(), L"Made");
  EXPECT_NE(label->GetID(), 0) << "0 takes the next free id";
  const CGUICommandPtr command(new Commands::CommandWithHandler);
  CKP4ButtonControl* button = builder_->CreateButton(4242, command);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetID(), 4242) << "a given id is kept";
  EXPECT_EQ(button->GetCommand(), command);
  EXPECT_EQ(button->GetWidth(), 150);
  EXPECT_EQ(builder_->GetGrid().GetRows().size(), cells) << "neither is placed in the grid";
}

TEST_F(ScreenBuilderTest, AddOperationsPickTheirClassTemplateAndCell) {
  const auto t = DefaultTemplates();
  const CGUICommandPtr command(new Commands::CommandWithHandler);
  const ImageResource_t images[2] = {ImageResource_t{}, ImageResource_t{}};
  struct Case {
    const char* name;
    std::function<CGUIObject*()> add;
    std::function<bool(CGUIObject*)> isClass;
    const StylesGen::StyleGroup* style;  // null: not checked
    bool shaped;
  };
  const auto is = [](auto* sample) {
    return [](CGUIObject* o) { return dynamic_cast<std::remove_pointer_t<decltype(sample)>*>(o) != nullptr; };
  };
  const Case cases[] = {
      {"AddButton", [&] { return builder_->AddButton(kCaption, 5); }, is((CKP4ButtonControl*)nullptr),
       &t.GetArrowButton().Storage(), true},
      {"AddMenuButton", [&] { return builder_->AddMenuButton(kCaption, 5); }, is((CKP4ButtonControl*)nullptr),
       &t.GetButtonWithCenteredLabel().Storage(), true},
      {"AddCommandButton", [&] { return builder_->AddCommandButton(kCaption, command); },
       is((CKP4ButtonControl*)nullptr), &t.GetButtonWithCenteredLabel().Storage(), true},
      {"AddDefaultCommandButton", [&] { return builder_->AddDefaultCommandButton(kCaption, command); },
       is((CKP4ButtonControl*)nullptr), &t.GetArrowButton().Storage(), true},
      {"AddIconButton",
       [&] { return builder_->AddIconButton(kCaption, 5, ImageResource_t{}, ImageResource_t{}); },
       is((CKP4IconButtonControl*)nullptr), &t.GetArrowIconButton().Storage(), true},
      {"AddCenteredImageButton",
       [&] {
         return builder_->AddCenteredImageButton(kCaption, ImageResource_t{}, ImageResource_t{}, 5, nullptr);
       },
       is((CKP4CenterdImageButtonControl*)nullptr), nullptr, true},
      {"AddHomeScreenButton", [&] { return builder_->AddHomeScreenButton(kCaption, ImageResource_t{}, 5); },
       is((CKP4HomeScreenButton*)nullptr), nullptr, false},
      {"AddValueButton", [&] { return builder_->AddValueButton(kCaption, kDark, 0); },
       is((CKP4ValueButtonControl*)nullptr), &t.GetValueButton_Center().Storage(), true},
      {"AddArrowValueButton", [&] { return builder_->AddArrowValueButton(kCaption, kDark); },
       is((CKP4ValueButtonControl*)nullptr), &t.GetArrowValueButton_Center().Storage(), true},
      {"AddBoundMultiValueButton",
       [&] { return builder_->AddBoundMultiValueButton(kCaption, kDark, nullptr); },
       is((CKP4MultiValueButton*)nullptr), nullptr, true},
      {"AddRadioButton", [&] { return builder_->AddRadioButton(kCaption, kDark); },
       is((CKP4RadioButtonControl*)nullptr), nullptr, true},
      {"AddAdvancedRadioSwitchButton",
       [&] { return builder_->AddAdvancedRadioSwitchButton(kCaption, nullptr, kDark, 5); },
       is((CKP4AdvancedRadioButtonControl*)nullptr), &t.GetButtonArrowCheckbox().Storage(), true},
      {"AddBoundCheckBox", [&] { return builder_->AddBoundCheckBox(kCaption, kDark); },
       is((CKP4CheckBoxControl*)nullptr), nullptr, true},
      {"AddBoundIconCheckbox", [&] { return builder_->AddBoundIconCheckbox(kCaption, kDark); },
       is((CKP4IconCheckboxButtonControl*)nullptr), nullptr, true},
      {"AddAdvancedCheckBox", [&] { return builder_->AddAdvancedCheckBox(kCaption, kDark, 5); },
       is((CKP4AdvancedCheckboxButtonControl*)nullptr), &t.GetButtonArrowCheckbox().Storage(), true},
      {"AddGroupedAdvancedCheckBox",
       [&] { return builder_->AddGroupedAdvancedCheckBox(kCaption, kDark, kDevice); },
       is((CKP4AdvancedCheckboxButtonControl*)nullptr), nullptr, true},
      {"AddLabel", [&] { return builder_->AddLabel(kCaption); }, is((CKP4LabelControl*)nullptr), nullptr,
       false},
      {"AddBoundLabel", [&] { return builder_->AddBoundLabel(kDark); }, is((CKP4LabelControl*)nullptr),
       nullptr, false},
      {"AddLabelWithCaption",
       [&] { return builder_->AddLabelWithCaption(eC_String("a"), eC_String("b"), nullptr); },
       is((KP4LabelControlWithCaption*)nullptr), nullptr, false},
      {"AddBoundTextControl", [&] { return builder_->AddBoundTextControl(kCaption, kDark); },
       is((CKP4TextControl*)nullptr), nullptr, true},
      {"AddKitIconButton",
       [&] {
         return builder_->AddKitIconButton(ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                                           ImageResource_t{}, true, false);
       },
       is((CKP4IconButton*)nullptr), nullptr, false},
      {"AddPanel", [&] { return builder_->AddPanel(3, true, nullptr); }, is((CKP4PanelControl*)nullptr),
       nullptr, false},
      {"AddTable", [&] { return builder_->AddTable(kCaption, 3, false, nullptr); },
       is((CKP4TableControl*)nullptr), nullptr, false},
      {"AddSelectedRowTable", [&] { return builder_->AddSelectedRowTable(); }, is((CKP4TableRow*)nullptr),
       &t.GetTableBlue().Storage(), false},
      {"AddIconSlider",
       [&] { return builder_->AddIconSlider(eC_String("l"), eC_String("r"), images, images); },
       is((CKP4IconSliderControl*)nullptr), nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGUIObject* control = c.add();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(c.isClass(control));
    EXPECT_EQ(control->GetParent(), screen_);
    EXPECT_NE(control->GetID(), 0);
    EXPECT_EQ(LastCell().control, control);
    EXPECT_EQ(LastCell().shaped, c.shaped);
    if (c.style) {
      EXPECT_EQ(&dynamic_cast<CKP4BGCompositeObject*>(control)->GetStyleGroup(), c.style);
    }
    builder_->GetGrid().NextRow();
  }
}

TEST_F(ScreenBuilderTest, ListsGetTheirRowsIdsAndLooks) {
  const ObjectHandle_t before = ids_.GetLastId();
  CKP4PanelControl* panel = builder_->AddPanel(4, false, nullptr);
  EXPECT_TRUE(panel->IsBuilt());
  // The panel's own id, then four row ids for each of its two tables.
  EXPECT_EQ(ids_.GetLastId(), before + 1 + 8);
  CKP4TableRow* selected = builder_->AddSelectedRowTable();
  EXPECT_TRUE(selected->IsClickThrough());
  EXPECT_FALSE(selected->GetGrayWhenEmpty());
  EXPECT_EQ(selected->GetAutoTestId(), "SelectedRow");
  CKP4TableControl* table = builder_->AddTable(kCaption, 2, true, nullptr);
  EXPECT_EQ(table->GetRowCount(), 2);
  EXPECT_EQ(table->GetHint().ToUtf8(), "The hint");
}

TEST_F(ScreenBuilderTest, AListBuildsTheRowsItIsAskedForWhereverItStarts) {
  GridLayout& grid = builder_->GetGrid();
  const float bottom = grid.area.y2 + Layout().GetUpBound();
  CKP4PanelControl* fits = builder_->AddPanel(3, true, nullptr);
  EXPECT_EQ(fits->GetRowsPerPage(), 2 * 3) << "both tables' rows";
  grid.NextRow();
  // Below a block that leaves room for only part of the ten rows asked for: the grid places
  // rows that do not fit past the bottom edge, and the list keeps every row and id it asked for.
  grid.AddSpacer(10, bottom - grid.GetCurrentRowTop() - fits->HeightFor(4, true));
  grid.NextRow();
  const ObjectHandle_t before = builder_->GetIdGenerator().GetLastId();
  CKP4PanelControl* tall = builder_->AddPanel(10, true, nullptr);
  EXPECT_EQ(tall->GetRowsPerPage(), 2 * 10);
  EXPECT_EQ(builder_->GetIdGenerator().GetLastId(), before + 1 + 2 * 10) << "the panel, then ten ids per column";
  grid.Arrange();
  EXPECT_GT(tall->GetRelYPos() + tall->GetHeight(), bottom);
}

TEST_F(ScreenBuilderTest, CaptionsCarryTextHintAndTheSourceAsTestId) {
  CKP4ButtonControl* button = builder_->AddButton(kCaption, 0);
  EXPECT_EQ(button->GetCaption().ToUtf8(), "Shown");
  EXPECT_EQ(button->GetHint().ToUtf8(), "The hint");
  EXPECT_EQ(button->GetAutoTestId(), "Source");
  // A tile is no styled container, yet automation finds it by its caption's source like any button.
  CKP4HomeScreenButton* tile = builder_->AddHomeScreenButton(kCaption, ImageResource_t{}, 5);
  EXPECT_EQ(tile->GetHint().ToUtf8(), "The hint");
  EXPECT_EQ(tile->GetAutoTestId(), "Source");
}

TEST_F(ScreenBuilderTest, ACaptionedCommandButtonShowsItsCommandsCaption) {
  auto* command = new ShownTestCommand;
  command->SetCaption(Localization::TranslatedText(eC_String("Delete"), eC_String("Deletes"), eC_String("Ctx"),
                                                   eC_String("Delete")));
  const CGUICommandPtr held(command);
  CKP4ButtonControl* button = builder_->AddCaptionedCommandButton(held);
  EXPECT_EQ(button->GetCommand().get(), command);
  EXPECT_EQ(button->GetCaption().ToUtf8(), "Delete");
  EXPECT_EQ(&button->GetStyleGroup(), &DefaultTemplates().GetButtonWithCenteredLabel().Storage());
  EXPECT_EQ(LastCell().control, button);
  EXPECT_TRUE(LastCell().shaped);
}

// The builder's part of the map's small icon button, over a stand-in of the button's constructor
// form (the map control sits above this folder; its button's own looks are tested with the
// secondary screen that shows it): an empty caption and automation id, the command handed on, the
// cell's size and an id, placed in the grid like any control.
class IconButtonStandIn : public CGUIButton {
 public:
  IconButtonStandIn(CGUICompositeObject* parent, eC_Value width, eC_Value height, const StylesGen::IControlTemplates&,
                    const StylesGen::StyleGroup*, ObjectHandle_t id)
      : CGUIButton(parent, 0, 0, width, height, eC_String(" "), CGUICommandPtr(), id) {}
  void SetAutoTestId(const std::string& id) { autoTestId = id; }
  void SetCommand(const CGUICommandPtr& given) { command = given; }
  std::string autoTestId = "unset";
  CGUICommandPtr command;
};

TEST_F(ScreenBuilderTest, ALayerIconButtonTakesItsCommandInACellOfItsOwn) {
  struct Nothing : Commands::BasicCommand {
    void Execute() override {}
  };
  const CGUICommandPtr held(new Nothing);
  builder_->PushColumnWidth(40);
  IconButtonStandIn* button = builder_->AddLayerIconCommandButton<IconButtonStandIn>(held);
  builder_->PopColumnWidth();
  EXPECT_EQ(button->command.get(), held.get());
  EXPECT_EQ(button->autoTestId, "");
  EXPECT_EQ(button->GetWidth(), 40);
  EXPECT_EQ(button->GetHeight(), Layout().GetButtonHeight());
  EXPECT_NE(button->GetID(), 0);
  EXPECT_EQ(LastCell().control, button);
  EXPECT_FALSE(LastCell().shaped);
}

TEST_F(ScreenBuilderTest, ScreenIdsGiveForwardSwitchesWithAClickBehaviourAndZeroGivesNothing) {
  CKP4ButtonControl* none = builder_->AddButton(kCaption, 0);
  EXPECT_FALSE(none->GetCommand());
  EXPECT_EQ(none->GetInnerButton()->GetBehaviour(), nullptr);
  CKP4ButtonControl* menu = builder_->AddMenuButton(kCaption, 89);
  const Commands::SwitchToScreen* to = SwitchOf(menu->GetCommand());
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->GetScreenId(), 89);
  EXPECT_EQ(to->GetMode(), Commands::kForward);
  EXPECT_NE(dynamic_cast<ClickBehaviour*>(menu->GetInnerButton()->GetBehaviour()), nullptr);
  // A command given to AddCommandButton gets no click behaviour; an empty one nothing at all.
  const CGUICommandPtr command(new Commands::CommandWithHandler);
  CKP4ButtonControl* withCommand = builder_->AddCommandButton(kCaption, command);
  EXPECT_EQ(withCommand->GetCommand().get(), command.get());
  EXPECT_EQ(withCommand->GetInnerButton()->GetBehaviour(), nullptr);
  EXPECT_FALSE(builder_->AddCommandButton(kCaption, CGUICommandPtr())->GetCommand());
  // The advanced rows and value buttons carry their command on the inner button.
  auto* row = builder_->AddAdvancedCheckBox(kCaption, kDark, 12);
  EXPECT_EQ(SwitchOf(row->GetButtonControl()->GetCommand())->GetScreenId(), 12);
  auto* value = builder_->AddValueTextSwitchButton(kCaption, eC_String("5 m"), 13);
  EXPECT_EQ(SwitchOf(value->GetCaptionButton()->GetCommand())->GetScreenId(), 13);
  EXPECT_EQ(value->GetValueText().ToUtf8(), "5 m");
}

TEST_F(ScreenBuilderTest, RadioButtonsShareTheCurrentGroupUntilANewOneBegins) {
  auto* a = builder_->AddUnboundRadioButton(kCaption);
  auto* b = builder_->AddUnboundRadioButton(kCaption);
  ASSERT_NE(a->GetGroup(), nullptr);
  EXPECT_EQ(a->GetGroup(), b->GetGroup());
  EXPECT_EQ(a->GetGroup()->GetParent(), screen_);
  EXPECT_EQ(a->GetGroup()->GetWidth(), 0);
  CAbstractRadioButtonGroup* second = builder_->BeginRadioGroup();
  auto* c = builder_->AddUnboundRadioButton(kCaption);
  EXPECT_EQ(c->GetGroup(), second);
  EXPECT_NE(c->GetGroup(), a->GetGroup());
  auto* given = new CAbstractRadioButtonGroup(screen_, 0, 0);
  EXPECT_EQ(builder_->AddUnboundRadioButton(kCaption, given)->GetGroup(), given);
  auto* x = builder_->AddGroupedAdvancedCheckBox(kCaption, kDark, Settings::kNullId);
  auto* y = builder_->AddGroupedAdvancedCheckBox(kCaption, kDark, Settings::kNullId);
  EXPECT_EQ(x->GetGroup(), y->GetGroup());
  EXPECT_EQ(x->GetGroup(), builder_->GetCheckboxGroup());
}

TEST_F(ScreenBuilderTest, ColumnScopesPushTheirWidthAndBreakRows) {
  ColumnsScope bad(*builder_);
  try {
    bad.Begin(3, 0.0f);
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Unsupported column count");
  }
  EXPECT_EQ(bad.GetCount(), 3);
  EXPECT_EQ(bad.GetIndex(), -1);
  EXPECT_EQ(builder_->GetColumnWidth(), Layout().GetButtonWidthHalf());  // nothing pushed

  ColumnsScope three(*builder_);
  three.Begin(3, 120.0f);
  EXPECT_EQ(builder_->GetColumnWidth(), 120.0f);
  for (int i = 0; i < 7; ++i) three.Next().AddLabel(kCaption);
  const auto& rows = builder_->GetGrid().GetRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.at(0).size(), 3u);
  EXPECT_EQ(rows.at(1).size(), 3u);
  EXPECT_EQ(rows.at(2).size(), 1u);

  ColumnsScope one(*builder_);
  one.Begin(1, 0.0f);
  EXPECT_EQ(builder_->GetColumnWidth(), Layout().GetButtonWidthWhole());
}

TEST_F(ScreenBuilderTest, AWideLabelIsIndentedOneLabelHighWithoutGapBelow) {
  auto* label = builder_->AddWideLabel(kCaption);
  const auto& row = builder_->GetGrid().GetRows().at(0);
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].control, nullptr);
  EXPECT_EQ(row[0].width, Layout().GetLabelLeftBound());
  EXPECT_EQ(row[1].control, label);
  EXPECT_EQ(label->GetHeight(), Layout().GetLabelHeight());
  EXPECT_EQ(builder_->GetRowHeight(), Layout().GetButtonHeight());
  EXPECT_EQ(builder_->GetGrid().GetRowGap(0), Layout().GetVerticalGapZero());
}

TEST_F(ScreenBuilderTest, BoundOperationsShowTheirSettingAndValueRowsOpenTheValueEditor) {
  Write(kDark, L"on");
  EXPECT_TRUE(builder_->AddBoundCheckBox(kCaption, kDark)->IsChecked());
  auto* row = builder_->AddAdvancedRadioButton(kCaption, nullptr, kDark, kDevice);
  EXPECT_TRUE(row->IsChecked());
  auto* opener = dynamic_cast<BindingCommand*>(row->GetButtonControl()->GetCommand().get());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->GetSettingId(), kDevice);
  EXPECT_FALSE(row->GetValueLabel()->GetLabel()->GetText().IsEmpty());
  // The model answers an unknown value id with its stand-in, so such a row is given its opener
  // too, with a click behaviour, as the check-box group's rows are.
  auto* unknown = builder_->AddAdvancedRadioButton(kCaption, nullptr, kDark, "Stng/No/Such");
  auto* unknownOpener = dynamic_cast<BindingCommand*>(unknown->GetButtonControl()->GetCommand().get());
  ASSERT_NE(unknownOpener, nullptr);
  EXPECT_EQ(unknownOpener->GetSettingId(), "Stng/No/Such");
  EXPECT_NE(dynamic_cast<ClickBehaviour*>(unknown->GetButtonControl()->GetInnerButton()->GetBehaviour()), nullptr);
  Write(kDark, L"off");  // a checked row keeps its command aside
  auto* checkRow = builder_->AddGroupedAdvancedCheckBox(kCaption, kDark, "Stng/No/Such");
  EXPECT_NE(dynamic_cast<BindingCommand*>(checkRow->GetButtonControl()->GetCommand().get()), nullptr);
  auto* value = builder_->AddValueButton(kCaption, kDevice, 0);
  EXPECT_NE(dynamic_cast<BindingCommand*>(value->GetCaptionButton()->GetCommand().get()), nullptr);
}

// Pictures of the theme's arrow size, where no images are loaded.
class ArrowSizedPainter : public IBackgroundPainter {
 public:
  int ImageWidth(int) override { return 32; }
  int ImageHeight(int) override { return 32; }
  void Blit(const std::vector<BackgroundTile>&) override {}
  void DrawTinted(const std::vector<BackgroundTile>&, const StyleColor&) override {}
  void BlitAt(int, float, float) override {}
};

TEST_F(ScreenBuilderTest, AValueRowShowsTheArrowAndItsValueEndsBeforeIt) {
  ArrowSizedPainter painter;
  SetBackgroundPainter(&painter);
  CKP4ValueButtonControl* row = builder_->AddValueButton(kCaption, kDevice, 0);
  const float arrowSpace = row->GetArrowSpace();
  SetBackgroundPainter(nullptr);
  EXPECT_TRUE(row->GetShowArrow());
  EXPECT_FALSE(row->GetShowArrowBeforeCheckbox());
  ASSERT_EQ(arrowSpace, 32 + row->GetImageIndent());
  const CGUIText& value = *row->GetValueLabel()->GetLabel();
  const float valueEnd = row->GetTextIndent() + value.GetTextWidth();
  EXPECT_LE(valueEnd, row->GetWidth() - arrowSpace) << "the value would run under the arrow";
  // The rows that show no arrow keep the value's full place.
  CKP4ValueButtonControl* plain =
      builder_->AddValueButtonWithTemplate(kCaption, kDevice, 0, &DefaultTemplates().GetValueButton_Center().Storage());
  EXPECT_FALSE(plain->GetShowArrow());
  const CGUIText& plainValue = *plain->GetValueLabel()->GetLabel();
  EXPECT_EQ(plainValue.GetTextWidth(), plain->GetWidth() - plain->GetTextIndent() - plain->GetRightTextIndent() - 15);
}

TEST_F(ScreenBuilderTest, ArrangedControlsAreLinkedAndArrowKeysWalkTheLinksWithWrap) {
  ColumnsScope columns(*builder_);
  columns.Begin(2, 0.0f);
  std::vector<CKP4ButtonControl*> buttons;
  for (int i = 0; i < 3; ++i) buttons.push_back(columns.Next().AddMenuButton(kCaption, 0));
  builder_->GetGrid().Arrange();
  EXPECT_EQ(buttons[1]->GetRelXPos() - buttons[0]->GetRelXPos(),
            Layout().GetButtonWidthHalf() + Layout().GetHorizontalGap());
  EXPECT_GT(buttons[2]->GetRelYPos(), buttons[0]->GetRelYPos());
  EXPECT_EQ(buttons[0]->GetNeighbour(DIR_DOWN), buttons[2]->GetID());
  EXPECT_EQ(buttons[2]->GetNeighbour(DIR_RIGHT), buttons[0]->GetID());
  // Through the kit: the inner button holds the focus, the links sit on the controls.
  ASSERT_TRUE(buttons[2]->FocusFirst());
  EXPECT_TRUE(MoveFocusAlongLinks(*screen_, DIR_RIGHT));
  EXPECT_TRUE(buttons[0]->ContainsFocus());
  EXPECT_TRUE(MoveFocusAlongLinks(*screen_, DIR_LEFT));
  EXPECT_TRUE(buttons[2]->ContainsFocus());
  EXPECT_TRUE(MoveFocusAlongLinks(*screen_, DIR_DOWN));  // nothing below: the focus stays
  EXPECT_TRUE(buttons[2]->ContainsFocus());
}

TEST_F(ScreenBuilderTest, TheSymbolRowShowsItsValueInTheSymbolFontAndOpensTheEditor) {
  CKP4ValueButtonControl* plain = builder_->AddValueButton(kCaption, kDevice, 0);
  CKP4ValueButtonControl* symbol = builder_->AddSymbolValueButton(kCaption, kDevice);
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(ScreenRows::SymbolFont(), 98);
  for (int state : {vs_Normal, vs_Active, vs_Disabled}) {
    EXPECT_EQ(symbol->GetValueTextStyleOf(state).GetFont(), 98) << state;
    EXPECT_NE(plain->GetValueTextStyleOf(state).GetFont(), 98) << "other rows keep the theme's font";
  }
  EXPECT_EQ(symbol->GetValueLabel()->GetLabel()->GetFont(), 98) << "applied at once";
  auto* opener = dynamic_cast<BindingCommand*>(symbol->GetCaptionButton()->GetCommand().get());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->GetSettingId(), kDevice);

  // The editor it opens draws its choices in the symbol font too: each entry in all three states.
  ASSERT_TRUE(opener->GetCallback()) << "the choices would show letters, not symbols";
  CKP4ValueButtonControl* entry = builder_->AddValueTextButton(kCaption, eC_String(L"a"), CGUICommandPtr(), nullptr);
  opener->GetCallback()(entry, L"a");
  for (int state : {vs_Normal, vs_Active, vs_Disabled}) EXPECT_EQ(entry->GetTextStyleOf(state).GetFont(), 98) << state;
}
