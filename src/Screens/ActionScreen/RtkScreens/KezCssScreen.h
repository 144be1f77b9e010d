#pragma once
// Screen 235 "CSS": the board's six RTK engines as one table, refreshed once a second while
// shown: the satellites, solution, accuracy, weight and "ESR" of each engine's "mu" record, and
// four flag counters per engine that the receiver services count from the epochs. "Reset"
// zeroes the counters; the counting goes on after the screen is left, so a later visit shows
// the totals since the last reset.

#include <memory>
#include <string>
#include <vector>

#include "Devices/GnssReceiver/RtkMultiEngine.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"

class CGUIModelItem;
class CGUITableModel;
class CKP4TableControl;

namespace ActionScreen {

class KezCssScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 235;
  static constexpr int kEngineCount = 6;
  static constexpr int kRowCount = 9;
  static constexpr int kEngineRows = 5;
  static constexpr unsigned kRefreshPeriodMs = 1000;
  static constexpr int kMaxRecordAgeMs = 2000;

  explicit KezCssScreen(const ScreenCreateArgs& args);
  ~KezCssScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& step) override;

  // Engine columns beyond the records get empty cells: a column never shows an engine's old
  // values as if they were current.
  void FillEngineRows(const std::vector<WQRM::RtkEngineRecord>& records);
  void FillFlagRows(const std::vector<WQRM::RtkFlagCounters>& counters);
  void OnReset();

  // The text of a cell as shown ("---" for an empty text in the engine rows 0 to 3).
  std::wstring CellText(int row, int column) const;
  CGUITableModel& GetTableModel() { return *table_; }
  CKP4TableControl* GetTable() const { return tableControl_; }

  static std::wstring FormatWeight(std::int32_t weight);
  static CGUIModelItem* MakeCell(const std::wstring& text);
  static CGUIModelItem* MakeTextCell(const std::wstring& text);
  static CGUIModelItem* MakeUnsignedCell(std::uint32_t value);
  static CGUIModelItem* MakeCountCell(std::int32_t value);

 private:
  void EnsureRows(int count);
  void ModelChanged();

  std::vector<WQRM::RtkEngineRecord> records_;
  std::unique_ptr<CGUITableModel> table_;
  CKP4TableControl* tableControl_ = nullptr;
  std::vector<WQRM::RtkFlagCounters> counters_;
};

}  // namespace ActionScreen
