#pragma once
// The list screens of the coordinate systems (favourites, geoids, height systems): a panel of
// rows with a picture and a name, ten a page, the row shown above it, and the chosen row's value
// (an index into the screen's own list, -1 allowed) written to the screen's chosen-row holder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CGUITableModel;
class CKP4PanelControl;

class IconListScreen : public CKP4BaseScreen {
 public:
  struct Row {
    ImageResource_t normal;
    ImageResource_t selected;
    int value;
    std::wstring text;
  };

  ~IconListScreen() override;

  CKP4PanelControl* GetPanel() const { return panel_; }
  const std::vector<Row>& GetRows() const { return shown_; }
  // Chooses the row as a tap would.
  void ChooseRow(int row);

 protected:
  // `chosen` receives the value of every row the user chooses.
  IconListScreen(const ScreenCreateArgs& args, std::function<void(int)> chosen);
  // The width between the screen's side bounds.
  float ContentWidth() const;
  // The row view, `viewWidth` wide with what `beside` adds after it on its row (buttons), else
  // on a row of its own; then the panel.
  void BuildList(const std::function<void()>& beside = {}, float viewWidth = 0);
  // Shows the rows with `first` chosen.
  void SetRows(std::vector<Row> rows, int first = 0);

 private:
  class Chooser;
  std::function<void(int)> chosen_;
  CKP4PanelControl* panel_ = nullptr;
  std::unique_ptr<CGUITableModel> model_;
  std::unique_ptr<Chooser> chooser_;
  std::vector<Row> shown_;
};
