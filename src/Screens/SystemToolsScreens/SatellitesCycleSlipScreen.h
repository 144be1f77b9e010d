#pragma once
// Screen 65 "Last Cycle Slip": the GPS and GLONASS satellites the board tracks, every second
// from the receiver's last epoch: name, elevation, azimuth, the L1 and P2 signal coloured by how
// it compares with what the elevation leads to expect, and both cycle-slip counters. The status
// bar shows the largest counters of the moment. Reads only.

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/SatellitesCycleSlipModel.h"
#include "Screens/SystemToolsScreens/CycleSlipMaxima.h"
#include "SpectrumModel/ReferenceSnrTable.h"

class CGUITableModel;
class CKP4PanelControl;

namespace WQRM {
class IEpoch;
}

class SatellitesCycleSlipScreen : public BaseScreenWithModel<SCREEN_MODEL::SatellitesCycleSlipModel> {
 public:
  static constexpr int kScreenId = 65;
  static constexpr unsigned kRefreshMs = 1000;

  explicit SatellitesCycleSlipScreen(const ScreenCreateArgs& args);
  ~SatellitesCycleSlipScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The rows of the epoch (null: disconnected or none yet, an empty table).
  void Show(const boost::intrusive_ptr<WQRM::IEpoch>& epoch);
  CGUITableModel* GetTableModel() const { return tableModel_.get(); }
  CKP4PanelControl* GetPanel() const { return panel_; }
  const SystemToolsScreens::CycleSlipMaxima& GetMaxima() const { return maxima_; }

 private:
  WQRM::ReferenceSnrTable references_;
  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4PanelControl* panel_ = nullptr;
  SystemToolsScreens::CycleSlipMaxima maxima_;
};
