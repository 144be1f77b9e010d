#pragma once
// Screen 372 "Satellites": one row per satellite of the receiver's latest epoch (name,
// elevation with trend, azimuth, health, the C/N0 of five signals graded by colour), tracked
// satellites first, each group by system and number. The right arrow leads to the polar plot.

#include <memory>

#include "Screens/StatusScreens/BaseSatelliteScreen.h"

class CGUITableModel;
class CKP4PanelControl;

class CKP4StatusBarGPSScreen : public BaseSatelliteScreen {
 public:
  static constexpr int kScreenId = 372;
  static constexpr int kPolarPlotId = 355;
  static constexpr int kVisibleRows = 16;

  explicit CKP4StatusBarGPSScreen(const ScreenCreateArgs& args);
  ~CKP4StatusBarGPSScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void Refresh() override {
    BaseSatelliteScreen::Refresh();
    UpdateSatellites(GetSatelliteEpoch());
  }
  // Rebuilds the content from the epoch (null: none).
  void UpdateSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch);

  CGUITableModel& GetModel() const { return *model_; }
  CKP4PanelControl* GetPanel() const { return panel_; }

 private:
  std::unique_ptr<CGUITableModel> model_;
  CKP4PanelControl* panel_ = nullptr;
};
