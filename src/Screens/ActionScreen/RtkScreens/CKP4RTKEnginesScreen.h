#pragma once
// Screen 236 "RTK V6": the board's six RTK engines side by side, refreshed once a second while
// shown. Per engine a panel (satellites, solution, accuracy, bar) and two value rows ("ESR" and
// the weight); below them the age of the corrections on a coloured button and "Reset", which
// restarts the board's position computation. The board sends "mu" only while the screen is
// shown; records older than two seconds are dropped, and columns without a record are hidden.

#include <array>
#include <cstdint>
#include <vector>

#include "Screens/ActionScreen/RtkScreens/RtkEngineRecord.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"

class CKP4ButtonControl;

namespace ActionScreen {

class CKP4RTKDataControl;

class CKP4RTKEnginesScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 236;
  static constexpr int kCssScreenId = 235;
  static constexpr int kEngineCount = 6;
  static constexpr unsigned kRefreshPeriodMs = 1000;
  static constexpr int kMaxRecordAgeMs = 2000;

  struct EngineColumn {
    CKP4RTKDataControl* data = nullptr;
    CKP4ButtonControl* esr = nullptr;
    CKP4ButtonControl* weight = nullptr;
  };

  explicit CKP4RTKEnginesScreen(const ScreenCreateArgs& args);
  ~CKP4RTKEnginesScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& step) override;

  void UpdateEngines(const std::vector<WQRM::RtkEngineRecord>& records);
  // "No Data" on red without an epoch's correction age.
  void GetCorrectionAge(eC_String& text, StyleColor& colour) const;
  // "--" for the missing weight, else the number and the translated percent sign.
  static eC_String FormatWeight(std::int32_t weight);

  const EngineColumn& GetColumn(int index) const { return columns_.at(static_cast<std::size_t>(index)); }
  CKP4ButtonControl* GetCorrectionAgeButton() const { return correctionAge_; }
  CKP4ButtonControl* GetResetButton() const { return reset_; }
  const StyleColor& GetCorrectionAgeColour() const { return ageColour_; }

 private:
  std::array<EngineColumn, kEngineCount> columns_{};
  CKP4ButtonControl* reserved_ = nullptr;
  CKP4ButtonControl* correctionAge_ = nullptr;
  CKP4ButtonControl* reset_ = nullptr;
  std::vector<WQRM::RtkEngineRecord> records_;
  StyleColor ageColour_{};
};

}  // namespace ActionScreen
