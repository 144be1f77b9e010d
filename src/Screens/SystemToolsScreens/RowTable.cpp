#include "Screens/SystemToolsScreens/RowTable.h"

#include <map>
#include <new>
#include <utility>

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace SystemToolsScreens {

namespace {

Row Make(Kind kind, const wchar_t* caption) {
  Row row;
  row.kind = kind;
  row.caption = caption;
  return row;
}

float WidthOf(Width width, const StylesGen::ILayout& layout) {
  switch (width) {
    case Width::Whole: return layout.GetButtonWidthWhole();
    case Width::Half: return layout.GetButtonWidthHalf();
    case Width::OneThird: return layout.GetButtonWidthOneThird();
    case Width::Quarter: return layout.GetButtonWidthQuarter();
    case Width::Keep: break;
  }
  return 0.0f;
}

float HeightOf(Height height, const StylesGen::ILayout& layout) {
  switch (height) {
    case Height::Button: return layout.GetButtonHeight();
    case Height::ButtonHalf: return layout.GetButtonHeightHalf();
    case Height::Label: return layout.GetLabelHeight();
    case Height::Keep: break;
  }
  return 0.0f;
}

void ApplySizes(ScreenBuilder& builder, Width width, Height height, const StylesGen::ILayout& layout) {
  if (width != Width::Keep) builder.PushColumnWidth(WidthOf(width, layout));
  if (height != Height::Keep) builder.PushRowHeight(HeightOf(height, layout));
}

CGUIObject* AddOne(ScreenBuilder& builder, const Row& row, const wchar_t* context) {
  const Localization::TranslatedText caption = row.translated
                                                   ? ScreenBases::Text(row.caption.c_str(), context)
                                                   : ScreenBases::Untranslated(row.caption.c_str());
  switch (row.kind) {
    case Kind::ArrowButton:
      return row.command ? builder.AddDefaultCommandButton(caption, row.command) : builder.AddButton(caption, row.target);
    case Kind::MenuButton: return builder.AddMenuButton(caption, row.target);
    case Kind::CommandButton: return builder.AddCommandButton(caption, row.command);
    case Kind::CheckBox: return builder.AddBoundCheckBox(caption, row.setting);
    case Kind::Value: return builder.AddValueButtonWithTemplate(caption, row.setting, 0, nullptr);
    case Kind::Spacer: builder.GetGrid().AddSpacer(row.spacerWidth, 0.0f); return nullptr;
    case Kind::Label: {
      Localization::TranslatedText text = caption;
      return builder.AddLabel(text.DropHint());
    }
  }
  return nullptr;
}

std::map<int, Page>& Pages() {
  static std::map<int, Page> pages;
  return pages;
}

CKP4BaseScreen* CreatePageScreen(ScreenCreateArgs& args) {
  const Page* page = FindPage(args.screenId);
  if (!page) return nullptr;
  return page->create ? page->create(args, *page) : new (std::nothrow) RowTableScreen(args, *page);
}

}  // namespace

RowTableScreen::RowTableScreen(const ScreenCreateArgs& args, const Page& page) : CKP4BaseScreen(args) {
  switch (page.bottomLine) {
    case BottomLine::BackApply: bottomLine = BottomLineButtons::MakeBackApply(); break;
    case BottomLine::BackApplyVariant1: bottomLine = BottomLineButtons::MakeBackApplyVariant1(); break;
    case BottomLine::CancelApply: bottomLine = BottomLineButtons::MakeCancelApply(); break;
    case BottomLine::CancelApplyFirstOption:
      bottomLine = BottomLineButtons::MakeCancelApply();
      bottomLine.SetFirstOption(true);
      break;
    case BottomLine::Default: break;
  }
  if (page.afterApply) {
    void (*action)() = page.afterApply;
    bottomLine.right.AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([action] { action(); })));
  }
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout sizes = page.listLayout ? controlTemplates.GetLayout_List() : layout;
  if (page.listLayout) grid.Init(sizes, GetWidth(), GetHeight());
  switch (page.gap) {
    case Gap::Zero: grid.UseZeroGap(); break;
    case Gap::Small: grid.UseSmallGap(); break;
    case Gap::Normal: grid.UseNormalGap(); break;
    case Gap::Default: break;
  }
  grid.defaultAlignment = page.alignment;
  ApplySizes(*builder, page.width, page.height, sizes);
  AddRows(*builder, page.makeRows ? page.makeRows() : page.rows, page.title);
  grid.Arrange();
}

Row ArrowButton(const wchar_t* caption, int target) {
  Row row = Make(Kind::ArrowButton, caption);
  row.target = target;
  return row;
}

Row MenuButton(const wchar_t* caption, int target) {
  Row row = Make(Kind::MenuButton, caption);
  row.target = target;
  return row;
}

Row CommandButton(const wchar_t* caption, CGUICommandPtr command) {
  Row row = Make(Kind::CommandButton, caption);
  row.command = std::move(command);
  return row;
}

Row CheckBox(const wchar_t* caption, std::string setting) {
  Row row = Make(Kind::CheckBox, caption);
  row.setting = std::move(setting);
  return row;
}

Row Value(const wchar_t* caption, std::string setting) {
  Row row = Make(Kind::Value, caption);
  row.setting = std::move(setting);
  return row;
}

Row Label(const wchar_t* caption) { return Make(Kind::Label, caption); }

Row Spacer(float width) {
  Row row = Make(Kind::Spacer, L"");
  row.spacerWidth = width;
  return row;
}

std::vector<Row> InRowsOf(std::size_t perRow, std::vector<Row> rows) {
  for (std::size_t i = perRow; i < rows.size(); i += perRow) rows[i].newRow = true;
  return rows;
}

std::vector<CGUIObject*> AddRows(ScreenBuilder& builder, const std::vector<Row>& rows, const wchar_t* context) {
  std::vector<CGUIObject*> controls;
  controls.reserve(rows.size());
  for (const Row& row : rows) {
    // A row's gap is the one below it: the standard gap goes on the row the break ends.
    if (row.newRow && row.normalGap) builder.GetGrid().SetRowGapNormal();
    if (row.newRow) builder.GetGrid().NextRow();
    if (row.newRow && row.rowAlignment >= 0) builder.GetGrid().SetRowAlignment(row.rowAlignment);
    ApplySizes(builder, row.width, row.height, builder.GetLayout());
    if (row.share > 0.0f) builder.PushColumnWidth(builder.GetLayout().GetButtonWidthWhole() * row.share);
    controls.push_back(AddOne(builder, row, context));
  }
  return controls;
}

bool RegisterPage(Page page) {
  const int id = page.id;
  const wchar_t* title = page.title;
  const std::uint8_t flag = page.flag;
  if (!Pages().emplace(id, std::move(page)).second) return false;
  return RegisterScreen(id, title, &CreatePageScreen, ScreenStyles::kSettings, flag);
}

const Page* FindPage(int id) {
  const auto page = Pages().find(id);
  return page == Pages().end() ? nullptr : &page->second;
}

}  // namespace SystemToolsScreens
