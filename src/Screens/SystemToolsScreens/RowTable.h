#pragma once
// The system tools' pages are fixed grids of controls: menu buttons that switch to a screen,
// check boxes and value buttons bound to settings, labels. A page is a table of rows (kind,
// caption, setting or target, cell size, row break) that `RowTableScreen` builds; a page may
// name a class of its own on that screen (what the automation reports as the screen's type).

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CGUIObject;
class ScreenBuilder;

namespace SystemToolsScreens {

enum class Kind {
  ArrowButton,   // "ArrowButton" template, runs the row's command or else switches to the target
  MenuButton,    // "ButtonWithCenteredLabel" template, switches to the target (0: no switch)
  CommandButton, // "ButtonWithCenteredLabel" template, runs the row's command
  CheckBox,      // bound to a boolean setting
  Value,         // shows the setting, opens its editor
  Label,         // text only, hint dropped
  Spacer,        // an empty cell `spacerWidth` wide
};

// Cell sizes from the layout metrics; Keep leaves the size in force.
enum class Width { Keep, Whole, Half, OneThird, Quarter };
enum class Height { Keep, Button, ButtonHalf, Label };

struct Row {
  Kind kind = Kind::Label;
  std::wstring caption;
  std::string setting;
  int target = 0;
  CGUICommandPtr command;
  bool newRow = false;
  Width width = Width::Keep;
  Height height = Height::Keep;
  // Above 0: the column width is this share of ButtonWidthWhole (in place of `width`).
  float share = 0.0f;
  float spacerWidth = 0.0f;
  // False: the caption is shown as it stands, in every language.
  bool translated = true;
  // At or above 0 (with a break): the new row's alignment in place of the page's.
  int rowAlignment = -1;
  // With a break: the new row stands the style's standard gap below, whatever the page's gap.
  bool normalGap = false;

  // A new grid row before this control.
  Row& Break() {
    newRow = true;
    return *this;
  }
  Row& Sized(Width w, Height h = Height::Keep) {
    width = w;
    height = h;
    return *this;
  }
  Row& Share(float part) {
    share = part;
    return *this;
  }
  Row& AsItStands() {
    translated = false;
    return *this;
  }
  // A new row at the style's standard gap before this control.
  Row& BreakWithNormalGap() {
    newRow = true;
    normalGap = true;
    return *this;
  }
  // A new row, centred, before this control.
  Row& CentredRow() {
    newRow = true;
    rowAlignment = 2;
    return *this;
  }
};

Row ArrowButton(const wchar_t* caption, int target);
Row MenuButton(const wchar_t* caption, int target);
Row CommandButton(const wchar_t* caption, CGUICommandPtr command);
Row CheckBox(const wchar_t* caption, std::string setting);
Row Value(const wchar_t* caption, std::string setting);
Row Label(const wchar_t* caption);
Row Spacer(float width);

// Every `perRow` rows get a break before them (menus of two buttons a row).
std::vector<Row> InRowsOf(std::size_t perRow, std::vector<Row> rows);

// Adds the rows in order, captions translated in the context; returns the controls in order.
std::vector<CGUIObject*> AddRows(ScreenBuilder& builder, const std::vector<Row>& rows, const wchar_t* context);

enum class BottomLine { Default, BackApply, BackApplyVariant1, CancelApply, CancelApplyFirstOption };
enum class Gap { Default, Zero, Small, Normal };

// One registered page: the screen id, its untranslated title (also the captions' context),
// the flag byte, the bottom line, the row gap, the default row alignment, the sizes in force
// before the first row, and the rows.
struct Page {
  int id = 0;
  const wchar_t* title = L"";
  std::uint8_t flag = 0;
  BottomLine bottomLine = BottomLine::Default;
  Gap gap = Gap::Default;
  int alignment = 0;
  // The grid and the sizes from the style's list layout ("Layout_List") in place of the screen's.
  bool listLayout = false;
  Width width = Width::Half;
  Height height = Height::Button;
  std::vector<Row> rows;
  // The page is built anew each visit from this (so conditions are read at that moment).
  std::vector<Row> (*makeRows)() = nullptr;
  // Run after the bottom line's own "Apply" (which applies the settings); not on "Cancel".
  void (*afterApply)() = nullptr;
  // Makes the page's screen; null for a plain `RowTableScreen`.
  CKP4BaseScreen* (*create)(const ScreenCreateArgs& args, const Page& page) = nullptr;
};

// A page's screen: the bottom line, the gap, the alignment and the rows of its table.
class RowTableScreen : public CKP4BaseScreen {
 public:
  RowTableScreen(const ScreenCreateArgs& args, const Page& page);
};

// A page's creator for a class of its own on `RowTableScreen`.
template <class Screen>
CKP4BaseScreen* CreatePageScreenOf(const ScreenCreateArgs& args, const Page& page) {
  return new (std::nothrow) Screen(args, page);
}

// Registers the page's screen (style 8); false when the id is taken.
bool RegisterPage(Page page);
// The registered page of the id, or null.
const Page* FindPage(int id);

}  // namespace SystemToolsScreens
