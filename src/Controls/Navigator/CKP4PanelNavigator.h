#pragma once
// The row of page buttons that the bottom line shows over its caption for the paged panel of the
// current screen. It shows which page is current and lets the user jump to the first, previous,
// next or last page or to a page by its number. The buttons (41 x 41, ids 81, 82, ...) exist only
// between a Rebuild that found two or more pages and the next Rebuild that finds another number;
// page changes of the panel move the mark without rebuilding. A screen may widen the row (more
// visible pages, end buttons, another button font) for its own panel; the options fall back to
// their defaults when another panel, or none, is attached. GUI thread only.

#include <optional>

#include "Controls/Base/StyleValues.h"
#include "Controls/Navigator/NavigatorButtonList.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4PanelNavigator : public CGUICompositeObject, public IPanelNavigator {
 public:
  static constexpr eC_Value kButtonSize = 41;
  static constexpr ObjectHandle_t kFirstButtonId = 81;

  CKP4PanelNavigator(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                     const StylesGen::IControlTemplates& templates, ObjectHandle_t id);
  ~CKP4PanelNavigator() override;

  // The normal and active button text styles from the template (the templates' "Button" group
  // without one), centred; the row is laid out again.
  void ApplyButtonStyle(const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style);

  // With a panel the navigator shows and follows it; with none it hides. No buttons are made.
  void SetPanel(INavigablePanel* panel) override;
  INavigablePanel* GetPanel() const override { return panel_; }
  void Update() override;
  void OnNavigateBeyond(int) override {}
  void Rebuild() override;

  // Options of the attached panel, read by the next Rebuild. The visible-item limit is at least
  // five (the window row's arrows and one page); the font replaces that of both text styles.
  void SetVisibleItemLimit(int limit);
  int GetVisibleItemLimit() const { return visibleItems_; }
  void SetEndButtons(bool on) { endButtons_ = on; }
  bool HasEndButtons() const { return endButtons_; }
  void SetButtonFont(int font);
  const TextStyleValues& GetNormalTextStyle() const { return normalText_; }
  const TextStyleValues& GetActiveTextStyle() const { return activeText_; }

  // 0 for no panel or fewer than two pages; the visible-item limit past it; else the page count,
  // plus two with end buttons.
  int ButtonCount() const;
  const NavigatorButtonList& GetButtons() const { return buttons_; }

  // Focus changes among the buttons are not passed on to the bar around the navigator.
  void GetFocus() override {}
  void LoseFocus(CGUIObject*) override {}
  // Answered by the main window's navigation policy.
  bool FocusFirst() override;

 private:
  void ResetOptions();
  void ApplyTextStyles();
  void ApplyTextStyle(int kind, CKP4IconButton& button) const;
  void CreateButtons(int count);
  void ClearButtons();
  void UpdateButtons();
  // A centred row, the buttons side by side.
  void Arrange();

  INavigablePanel* panel_ = nullptr;
  // The styles from the theme, and those the buttons use (the theme's with a screen's font).
  TextStyleValues styleNormalText_;
  TextStyleValues styleActiveText_;
  TextStyleValues normalText_;
  TextStyleValues activeText_;
  int visibleItems_ = NavigatorButtonList::kDefaultVisibleItems;
  // The layout's gap between the cells of a row, between every two buttons.
  eC_Value gap_ = 0;
  // The layout's side bound: the row is centred between the two.
  eC_Value leftBound_ = 0;
  bool endButtons_ = false;
  std::optional<int> buttonFont_;
  NavigatorButtonList buttons_;
};
