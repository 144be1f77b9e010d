#pragma once
// The base of the pick-a-row screens: a selected-row display with the screen's buttons beside it
// and, below them, a ten-row list panel. The base owns the rows the panel shows, hears the
// panel's selection and hands it on as a row number, and can read the rows behind a wait message
// once the screen has been drawn. What a row means, the buttons and the bottom line stay with the
// screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

class BaseListScreen : public CKP4BaseScreen {
 public:
  ~BaseListScreen() override;

  // Draws the wait message while a read behind it is under way (nothing otherwise).
  bool DoDraw() override;

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  // The first column's text of the row; empty outside the rows or for another kind of item.
  std::wstring RowText(int row) const;

 protected:
  struct ListFrame {
    // The grid is set up on the list layout; false keeps the screen's own layout as prepared.
    bool listLayout = true;
    float selectedRowWidth = 0;
    float buttonWidth = 0;
    // A small gap between the button row and the list.
    bool smallGap = true;
    // The first row as high as the layout's buttons; false keeps the height the builder has.
    bool buttonRowHeight = true;
    // The list with its header row in the panel's plain look instead of the theme's headerless one.
    bool headedPanel = false;
    // Where the panel also writes its current row (null: nowhere).
    int* rowIndex = nullptr;
  };

  explicit BaseListScreen(const ScreenCreateArgs& args);

  // Builds the frame; `addButtons` adds the screen's buttons beside the selected-row display,
  // each of `frame.buttonWidth`.
  void BuildList(const ListFrame& frame, const std::function<void()>& addButtons);
  StylesGen::ILayout ListLayout() const { return controlTemplates.GetLayout_List(); }

  // The panel shows `rows` from now on; the rows shown before are released after the switch, and
  // the selection the panel reports during it is read from them, not from the new rows.
  void SetRows(std::unique_ptr<CGUITableModel> rows);
  // One text column headed `header`, one row per text.
  static std::unique_ptr<CGUITableModel> TextRows(const eC_String& header, const std::vector<std::wstring>& texts);
  CGUITableModel& MutableRows() { return *rows_; }

  // The row chosen in the panel (by touch, keys or SelectRow); rows outside the model reach it too.
  virtual void OnRowSelected(int /*row*/) {}

  // Shows `message` once the screen has been drawn, runs `read` (which fills the rows), takes the
  // message away and only then restores the saved state, so the saved focus finds its rows.
  void ReadBehindWait(CKP4BaseScreenDtoPtr dto, std::function<eC_String()> message, std::function<void()> read,
                      bool focusList);
  // The same without waiting for a draw: the read, the message gone, the saved state restored.
  void ReadNow(const std::function<void()>& read, bool focusList);

 private:
  class SelectionObserver;

  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  CKP4BaseScreenDtoPtr savedState_;
};
