#pragma once
// The base of the read-only status tables under the status bar: one panel with the columns
// "Parameter" and "Value", refreshed once a second through the kit's animation call. Subclasses
// say how the rows are made; the rows' texts are translated here with the screen's title as
// context. The model holds the rows in reading order; the panel's left table shows a page's first
// rows and the right table the next ones, top to bottom.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"
#include "Screens/StatusScreens/StatusTableRows.h"

class CGUITableModel;
class CKP4PanelControl;

class CKP4StatusTableScreen : public CKP4StatusBarScreen {
 public:
  static constexpr unsigned kRefreshMs = 1000;

  CKP4StatusTableScreen(const ScreenCreateArgs& args, const wchar_t* context, float parameterWidth,
                        float valueWidth, int visibleRows = 11);
  ~CKP4StatusTableScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The table's rows in reading order, as the panel's model holds them.
  int GetRowCount() const { return static_cast<int>(cells_.size()); }
  std::wstring GetCell(int row, int column) const;
  CGUITableModel& GetModel() { return *model_; }
  CKP4PanelControl* GetPanel() const { return panel_; }
  // Writes the rows from `first` on, appending rows the table lacks.
  void SetRows(int first, const StatusTables::Rows& rows);
  // Rows 0 on from a model filled by another (texts taken as they are).
  void SetRowsFromModel(const CGUITableModel& model);
  void ClearRows() { cells_.clear(); }

 protected:
  // Called at initialisation (unless the screen waits for its first tick) and on every tick.
  void Refresh() override = 0;
  // False: initialisation builds the columns only; the first rows come with the first tick.
  virtual bool FillsAtInitialisation() const { return true; }
  void ShowModel();

 private:
  std::unique_ptr<CGUITableModel> model_;
  CKP4PanelControl* panel_ = nullptr;
  const wchar_t* context_;
  float widths_[2];
  std::vector<std::pair<eC_String, eC_String>> cells_;
};
