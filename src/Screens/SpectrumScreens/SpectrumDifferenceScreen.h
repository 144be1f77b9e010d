#pragma once
// Screen 359 "Summary Difference": the chosen stored test split in two halves (internal against
// external antenna, or IBIR off against on) and their per-band difference, second minus first,
// in three tables under the test's description. With both comparisons asked for, the IBIR one
// comes first and "Next" opens the antenna one. The status bar it hides is shown again when the
// screen is left.

#include <array>
#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "Spectrum/Summary/BandSummary.h"

class CGUITableModel;
class CKP4LabelControl;
class CKP4TableControl;

class SpectrumDifferenceScreen : public BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel> {
 public:
  explicit SpectrumDifferenceScreen(const ScreenCreateArgs& args);
  ~SpectrumDifferenceScreen() override;
  void OnDeactivate() override;

  bool IsAntennaMode() const { return antennaMode_; }
  // Reads the chosen test again into the antenna pages (Internal, External) or the IBIR pages.
  void ShowComparison(bool antenna);
  bool HasNext() const { return hasNext_; }
  std::wstring GetDescription() const;
  const CKP4LabelControl* GetDescriptionLabel() const { return description_; }
  std::wstring GetCellText(int table, int row, int column) const;
  std::wstring GetColumnCaption(int table, int column) const;
  CKP4TableControl* GetTable(int table) const { return tables_[static_cast<std::size_t>(table)]; }

  // The header of `page` into `model`, then its rows: a half read from the chosen test (pages 0,
  // 1, 100, 101) or the difference of the two halves read before (2, 102).
  void FillDifferencePage(CGUITableModel& model, CKP4TableControl& table, int page);

 private:

  WQRM::BandSummary first_, second_, difference_;
  std::array<std::unique_ptr<CGUITableModel>, 3> models_;
  std::array<CKP4TableControl*, 3> tables_{};
  CKP4LabelControl* description_ = nullptr;
  bool antennaMode_ = false;
  bool hasNext_ = false;
  bool statusBarHidden_ = false;
};
