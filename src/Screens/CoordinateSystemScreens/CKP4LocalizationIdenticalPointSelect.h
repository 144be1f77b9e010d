#pragma once
// Screen 180 "Identical Point": the WGS 84 and the local layer's points side by side; the rows of
// the identical point being edited (the model's selectedPair) are preselected by name; "Select"
// stores the chosen pair with its two use flags (a new identical point when selectedPair is out
// of range) and returns to screen 179, "Back" returns unchanged.

#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

class CGUITableModel;
class CKP4CheckBoxControl;
class CKP4PanelControl;

class CKP4LocalizationIdenticalPointSelect : public CKP4BaseScreen {
 public:
  explicit CKP4LocalizationIdenticalPointSelect(const ScreenCreateArgs& args);
  ~CKP4LocalizationIdenticalPointSelect() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void StoreSelection();

  CKP4PanelControl* GetWgsPanel() const { return wgsPanel_; }
  CKP4PanelControl* GetLocalPanel() const { return localPanel_; }
  CKP4CheckBoxControl* GetPlaneBox() const { return plane_; }
  CKP4CheckBoxControl* GetHeightBox() const { return height_; }
  int& WgsRow() { return wgsRow_; }
  int& LocalRow() { return localRow_; }

 private:
  void FillPointTable(CKP4PanelControl* panel, CGUITableModel& model, const Localizing::CandidateList& list,
                      bool geodetic);
  void SelectRowOfChosenPoint(CKP4PanelControl* panel, bool wgsSide);

  Localizing::CandidateList wgsPoints_;
  Localizing::CandidateList localPoints_;
  std::unique_ptr<CGUITableModel> wgsTable_;
  std::unique_ptr<CGUITableModel> localTable_;
  CKP4PanelControl* wgsPanel_ = nullptr;
  CKP4PanelControl* localPanel_ = nullptr;
  CKP4CheckBoxControl* plane_ = nullptr;
  CKP4CheckBoxControl* height_ = nullptr;
  int wgsRow_ = -1;
  int localRow_ = -1;
};
