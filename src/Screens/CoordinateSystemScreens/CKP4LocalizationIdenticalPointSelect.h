#pragma once
// Screen 180 "Identical Point": the WGS 84 and the local layer's points side by side; the rows of
// the identical point being edited (the model's selectedPair) are preselected by name; "Select"
// stores the chosen pair with its two use flags (a new identical point when selectedPair is out
// of range) and returns to screen 179, "Back" returns unchanged.

#include <memory>

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

class CGUITableModel;
class CKP4CheckBoxControl;
class CKP4PanelControl;

// The screen names the localization model to the screen manager, which activates it with the
// screen.
class CKP4LocalizationIdenticalPointSelect : public BaseScreenWithModel<SCREEN_MODEL::LocalizationModel> {
 public:
  // "Select": stores the pair on the screen it keeps, then returns to the points screen.
  class ModifyIdenticalPointCommand : public Commands::SwitchToScreen {
   public:
    explicit ModifyIdenticalPointCommand(CKP4LocalizationIdenticalPointSelect* screen);
    void Do() override;

   private:
    CKP4LocalizationIdenticalPointSelect* screen_;
  };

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
  // The shared read of a layer's points, as this screen runs it.
  static int ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list);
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
  // The saved state record of the last initialisation, kept while the screen lives.
  CKP4BaseScreenDtoPtr saved_;
  int wgsRow_ = -1;
  int localRow_ = -1;
};
