#pragma once
// "Images" (170): the image files attached to objects of the map data, for the current map's
// chosen layers or for all maps as "Points to Show" says. The chosen image's object is selected
// on the map, the picture opened in the viewer (171), which gets the listed files in the rows'
// order, or the image deleted after a question. Reading the list shows "Reading database..." first.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseListScreen.h"
#include "Utils/Text/Guid.h"

class CKP4ButtonControl;

namespace Images {
class ImagesScreen;
// The row text of a stored path: the file name, "/" and its folder, split at the last "\" or
// "/"; a path without either is shown as it is.
std::wstring DisplayName(const std::wstring& path);
}  // namespace Images

class Images::ImagesScreen : public BaseListScreen {
 public:
  static constexpr int kScreenId = 170;
  static constexpr int kImageResourceType = 9;
  static constexpr int kViewerScreenId = 171;
  static constexpr int kFilterScreenId = 173;

  explicit ImagesScreen(const ScreenCreateArgs& args);
  // The list is read behind "Reading database...", once the screen has been drawn.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  // One row per readable image resource with a file; the viewer's list gets the same paths.
  void FillRows();
  // Builds the screen anew, which reads the list again.
  static void Reload();
  // The row's resource becomes the one Select and Delete act on and the viewer's current file.
  void SelectRow(int row) { OnRowSelected(row); }

  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetViewButton() const { return view_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ButtonControl* GetFilterButton() const { return filter_; }
  const GUID& GetSelectedResource() const { return selected_; }

 protected:
  void OnRowSelected(int row) override;

 private:
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* view_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ButtonControl* filter_ = nullptr;
  CGUICommandPtr selectCommand_;
  CGUICommandPtr deleteCommand_;
  GUID selected_{};
};
