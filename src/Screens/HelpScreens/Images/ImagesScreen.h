#pragma once
// "Images" (170): the image files attached to objects of the map data, for the current map's
// chosen layers or for all maps as "Points to Show" says. The chosen image's object is selected
// on the map, the picture opened in the viewer (171), which gets the listed files in the rows'
// order, or the image deleted after a question. Reading the list shows "Reading database..." first.

#include <memory>
#include <string>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Utils/Text/Guid.h"

class CKP4ButtonControl;
class CKP4PanelControl;

namespace Images {
class ImagesScreen;
// The wait's done step: the rows, the list panel given them, the message gone, the focus on.
void FillModel(ImagesScreen& screen);
// The row text of a stored path: the file name, "/" and its folder, split at the last "\" or
// "/"; a path without either is shown as it is.
std::wstring DisplayName(const std::wstring& path);
}  // namespace Images

class Images::ImagesScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 170;
  static constexpr int kImageResourceType = 9;
  static constexpr int kViewerScreenId = 171;
  static constexpr int kFilterScreenId = 173;

  explicit ImagesScreen(const ScreenCreateArgs& args);
  ~ImagesScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  // One row per readable image resource with a file; the viewer's list gets the same paths.
  void FillRows();
  // Builds the screen anew, which reads the list again.
  static void Reload();
  // The row's resource becomes the one Select and Delete act on and the viewer's current file.
  void SelectRow(int row);

  CKP4PanelControl* GetList() const { return list_; }
  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetViewButton() const { return view_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ButtonControl* GetFilterButton() const { return filter_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  const GUID& GetSelectedResource() const { return selected_; }

 private:
  class CObserverRowSelectionChanged;
  friend void Images::FillModel(ImagesScreen& screen);

  CKP4PanelControl* list_ = nullptr;
  std::unique_ptr<CGUITableModel> rows_;
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ButtonControl* filter_ = nullptr;
  CGUICommandPtr selectCommand_;
  CGUICommandPtr deleteCommand_;
  GUID selected_{};
  std::unique_ptr<CObserverRowSelectionChanged> selection_;
  CKP4BaseScreenDtoPtr savedState_;
};
