#pragma once
// The base of the read-only status tables under the status bar: one panel with the columns
// "Parameter" and "Value", refreshed once a second through the kit's animation call. Subclasses
// say how the rows are made; the rows' texts are translated here with the screen's title as
// context.

#include <memory>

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

  CGUITableModel& GetModel() { return *model_; }
  // Writes the rows from `first` on, appending rows the model lacks.
  void SetRows(int first, const StatusTables::Rows& rows);

 protected:
  // Called at initialisation and on every tick.
  virtual void Refresh() = 0;
  void ShowModel();

 private:
  std::unique_ptr<CGUITableModel> model_;
  CKP4PanelControl* panel_ = nullptr;
  const wchar_t* context_;
  float widths_[2];
};
