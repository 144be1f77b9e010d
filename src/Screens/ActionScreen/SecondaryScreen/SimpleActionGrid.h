#pragma once
// The nine cells of the secondary action screen, three by three in very large type: text cells
// re-read at every refresh and command buttons, and the hardware keys bound to commands. The
// grid owns the controls of the current layout and nothing of the survey.

#include <functional>
#include <map>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"
#include "StyleAccessors.h"

class CGUICompositeObject;
class CGUIObject;
class CKP4LabelControl;
class ScreenBuilder;

namespace ActionScreen {

class SimpleActionGrid {
 public:
  using TextFunction = std::function<eC_String()>;
  static constexpr int kCellCount = 9;

  SimpleActionGrid(ScreenBuilder& builder, const StylesGen::ILayout& layout);
  ~SimpleActionGrid();
  SimpleActionGrid(const SimpleActionGrid&) = delete;
  SimpleActionGrid& operator=(const SimpleActionGrid&) = delete;

  // With a `narrowFont`, a text with a line wider than its cell in `font` is drawn in that one.
  void AddTextCell(TextFunction text, int font, int narrowFont = 0);
  void AddEmptyCell();
  void AddCommandButton(const CGUICommandPtr& command);
  void AddIconCommandButton(const CGUICommandPtr& command);
  // The keys 4, 5, 3 and 2, replacing what they had.
  void BindKeys(const CGUICommandPtr& command);
  // Controls of the layout outside the cells (the camera view and its plot): owned, no cell, no
  // key.
  void AddControls(CGUIObject* first, CGUIObject* second);
  void Refresh();
  // Removes and deletes every control of the layout, forgets every key; afterwards no pointer to
  // those controls may be used (the screen clears its own).
  void Clear();
  // True when the key is bound: its command is posted unless it cannot run (then swallowed).
  bool HandleKey(int key);
  // The four black lines between the cells of a full layout.
  void DrawSeparators();

  // The key of the cell about to be added: 2 -> 1, 3 -> 21, 5 -> 12, 6 -> 22, 8 -> 23, else 4.
  static int CellKey(int cell);
  int GetCellCount() const { return cells_; }
  const std::vector<CGUIObject*>& GetControls() const { return controls_; }
  bool IsBound(int key) const { return keys_.count(key) != 0; }

 private:
  struct Binding {
    CKP4LabelControl* label;
    TextFunction text;
    int font = 0;
    int narrowFont = 0;
  };
  static void FitFont(const Binding& binding, const eC_String& text);
  float ColumnWidth() const;
  void NextCell();

  ScreenBuilder& builder_;
  StylesGen::ILayout layout_;
  int cells_ = 0;
  std::vector<Binding> bindings_;
  std::map<int, CGUICommandPtr> keys_;
  std::vector<CGUIObject*> controls_;
};

}  // namespace ActionScreen
