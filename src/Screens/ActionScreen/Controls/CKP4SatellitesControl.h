#pragma once
// "Satellites": for GPS, GLONASS, Galileo, WAAS, QZSS and EGNOS how many satellites the board
// tracks and how many its solution uses, greyed with the system's disabled icon when the system
// is switched off. "--" without a board, "??" before its first epoch.

#include <array>

#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

class CKP4SatellitesControl : public CKP4BaseActionScreenControl {
 public:
  static constexpr int kCells = 6;

  CKP4SatellitesControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  CKP4LabelControl* GetTrackedLabel(int cell) const { return tracked_.at(cell); }
  CKP4LabelControl* GetUsedLabel(int cell) const { return used_.at(cell); }
  CKP4Image* GetIcon(int cell) const { return icons_.at(cell); }

 private:
  bool UpdateCell(int cell, WQRM::IEpochSolution* solution, bool connected);

  std::array<CKP4Image*, kCells> icons_{};
  std::array<CKP4LabelControl*, kCells> tracked_{};
  std::array<CKP4LabelControl*, kCells> used_{};
};

// Tracked and used satellites of one system id of the epoch solution (5: every SBAS satellite).
struct SatelliteCount {
  int tracked = 0;
  int used = 0;
};
SatelliteCount CountSatellites(WQRM::IEpochSolution& solution, int system);

}  // namespace ActionScreen
