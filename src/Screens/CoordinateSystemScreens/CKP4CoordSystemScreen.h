#pragma once
// Screen 61 "Coordinate System", the root of the group path: the child groups of "GRP_WORLD"
// ("Global") and of "GRP_CONTINENTS" ("Regional"), at most ten each, two a row, each opening the
// selection on its group, and "Local 4+3", which starts a new localization. Building the screen
// empties the group path.

#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4IconButtonControl;

class CKP4CoordSystemScreen : public CKP4BaseScreen {
 public:
  static constexpr int kMaxGroupButtons = 10;

  explicit CKP4CoordSystemScreen(const ScreenCreateArgs& args);

  const std::vector<CGUIObject*>& GetGlobalButtons() const { return global_; }
  const std::vector<CGUIObject*>& GetRegionalButtons() const { return regional_; }
  CKP4IconButtonControl* GetLocalButton() const { return local_; }

 private:
  void AddGroupButtons(const std::wstring& parentGroupId, std::vector<CGUIObject*>& buttons);

  std::vector<CGUIObject*> global_;
  std::vector<CGUIObject*> regional_;
  CKP4IconButtonControl* local_ = nullptr;
};
