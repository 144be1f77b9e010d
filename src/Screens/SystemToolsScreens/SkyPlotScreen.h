#pragma once
// Screen 355 "Polar Plot": the last epoch's satellites on two sky plots, GPS on the left and
// every other system on the right, labelled by system letter and number and drawn by how their
// best signal compares with what the elevation leads to expect. Refresh, freeze, title and status
// bar are the satellite screens' own.

#include <string>

#include "Screens/StatusScreens/BaseSatelliteScreen.h"

class SkyPlot;

namespace WQRM {
class ReferenceSnrTable;
class WQSatellite;
}

class SkyPlotScreen : public BaseSatelliteScreen {
 public:
  static constexpr int kScreenId = 355;
  static constexpr int kSatellitesScreenId = 372;
  static constexpr int kCurrentSettingsScreenId = 248;

  explicit SkyPlotScreen(const ScreenCreateArgs& args);

  void Refresh() override {
    BaseSatelliteScreen::Refresh();
    UpdateSatellites(GetSatelliteEpoch());
  }
  // Rebuilds the content from the epoch (null: none).
  void UpdateSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch);

  SkyPlot* GetGpsPlot() const { return gps_; }
  SkyPlot* GetOthersPlot() const { return others_; }

  // "S" for SBAS (whatever its system code), "G", "R", "L" for GPS, GLONASS, Galileo, then the
  // number; other systems show the number alone.
  static std::wstring Label(int system, bool sbas, int number);
  // 3 untracked; else the worst grade of L1 (at least 0), P1, P2, L2C and, for GPS, L5.
  static int QualityLevel(const WQRM::ReferenceSnrTable& table, const WQRM::WQSatellite& satellite);

 private:
  SkyPlot* gps_ = nullptr;
  SkyPlot* others_ = nullptr;
};
