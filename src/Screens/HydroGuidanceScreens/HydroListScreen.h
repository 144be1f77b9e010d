#pragma once
// The common form of the vessel guidance lists (tasks, shape files, the task's pick lists): on the
// first row the selected-row view and the screen's buttons, below it a list panel of ten rows over
// one column. The rows are listed behind a wait message each time the screen is initialised; the
// panel's current row is the picked index.
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"

class CKP4ButtonControl;
class CKP4PanelControl;
class CKP4TableRow;

namespace HydroGuidanceScreens {

// What the commands of a list point at; it outlives the screen as long as a command holds it.
struct ListLife : ScreenLife {
  int picked = -1;
  CGUITableModel rows;
  // The track base points' marking order and the flag its commands raise.
  std::vector<int> order;
  bool changed = false;
};

// One listed row: the text shown and the data value its cell carries.
struct ListRow {
  std::wstring text;
  std::wstring value;
};

class HydroListScreen : public CKP4BaseScreen {
 public:
  ~HydroListScreen() override;
  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& GetRows() const { return life_->rows; }
  std::vector<CKP4ButtonControl*> GetButtons() const { return buttons_; }
  int GetPicked() const { return life_->picked; }
  std::vector<std::wstring> GetRowTexts() const;
  // The data values of the rows' cells, in row order.
  std::vector<std::wstring> GetRowValues() const;
  // The row as the picked one, also before the rows are listed.
  void PickRow(int row);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

 protected:
  HydroListScreen(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* waitText,
                  const wchar_t* header, int initialPick);
  // The buttons of the first row, in order; then FinishLayout.
  CKP4ButtonControl* AddRowButton(const wchar_t* caption, const CGUICommandPtr& command);
  // `pickedIndex`: where the panel's current row goes (null: the screen's own picked index).
  void FinishLayout(int* pickedIndex = nullptr);
  // The rows, taken when the list is filled.
  virtual std::vector<ListRow> ListRows() = 0;
  // Rows whose data value is their text.
  static std::vector<ListRow> TextRows(const std::vector<std::wstring>& texts);
  // Runs once the listed rows are shown and the screen is initialised over them.
  virtual void OnRowsListed() {}
  // Whether the picked index keeps its initial value when the rows are listed (the panel marks
  // its first row as it takes them); off, the panel's current row is the picked index at once.
  virtual bool KeepsInitialPick() const { return true; }
  // Puts new rows into the panel, keeping its current row.
  void ShowRows(const std::vector<ListRow>& listed);
  void FillList();

  template <class Command, class... Args>
  CGUICommandPtr MakeGuarded(Args&&... args) {
    return CGUICommandPtr(new Guarded<Command>(life_, std::forward<Args>(args)...));
  }
  int* Picked() { return &life_->picked; }
  const std::shared_ptr<ListLife>& Life() const { return life_; }
  const wchar_t* Context() const { return context_; }

 private:
  std::shared_ptr<ListLife> life_;
  const wchar_t* context_;
  const wchar_t* waitText_;
  const wchar_t* header_;
  CKP4TableRow* rowView_ = nullptr;
  CKP4PanelControl* list_ = nullptr;
  std::vector<CKP4ButtonControl*> buttons_;
  CKP4BaseScreenDtoPtr saved_;
};

}  // namespace HydroGuidanceScreens
