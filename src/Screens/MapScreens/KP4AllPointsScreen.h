#pragma once
// Screen 5, the points list: the map objects that the shapes filter lets through, one row per
// object with its name, read once per visit behind "Reading database..." and kept as read until
// the next visit. A caller's request on the all-points model decides the title, the choose
// caption, where choosing returns and who hears of the chosen id; the surveyor may also edit,
// delete or filter from here. With no row selected, choose, "Edit" and "Delete" act on the nil id.

#include <memory>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Utils/Text/Guid.h"

class CKP4ButtonControl;
class CKP4PanelControl;

namespace SCREEN_MODEL {
class KP4AllPointsScreenModel;
}

class KP4AllPointsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 5;
  static constexpr int kEditPointScreenId = 195;
  static constexpr int kFilterScreenId = 173;
  static constexpr int kPointObjectType = 1;

  explicit KP4AllPointsScreen(const ScreenCreateArgs& args);
  ~KP4AllPointsScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;
  // The request's title as the caller gave it.
  eC_String GetTitle() const override;
  void OnActivate() override;

  CKP4PanelControl* GetList() const { return list_; }
  CKP4ButtonControl* GetChooseButton() const { return choose_; }
  CKP4ButtonControl* GetEditButton() const { return edit_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ButtonControl* GetFilterButton() const { return filter_; }
  const CGUITableModel& GetRows() const { return *rows_; }
  bool HasSelection() const;

  void Choose();
  void Edit();
  // Runs on the question's screen, after this one is gone: it needs only the model.
  static void DeleteSelected(const SCREEN_MODEL::KP4AllPointsScreenModel& model);
  void OpenFilter();

 private:
  void OnListRead();
  // The rows of the objects in scope, in the read command's order; false when the read failed.
  bool ReadRows();
  SCREEN_MODEL::KP4AllPointsScreenModel& Model() const;

  std::shared_ptr<SCREEN_MODEL::KP4AllPointsScreenModel> model_;
  std::unique_ptr<CGUITableModel> rows_;
  // The listed objects' ids in row order, for the memory storage.
  std::vector<GUID> listedIds_;
  CKP4PanelControl* list_ = nullptr;
  CKP4ButtonControl* choose_ = nullptr;
  CKP4ButtonControl* edit_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ButtonControl* filter_ = nullptr;
  bool pointsListed_ = true;
  CKP4BaseScreenDtoPtr savedState_;
};
