#pragma once
// Screen 357 "Summary Average": the stored test chosen on the spectrum files screen as one
// table, one row per band with the means of all its measurements, under the test's one-line
// description. "Back" goes to the environment analyzer.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "Utils/Text/GuidConversion.h"

class CGUITableModel;
class CKP4LabelControl;
class CKP4TableControl;

// The test the spectrum files screen chose ("Stng/Gnss/Spectrum/Analysis/SpectraID"); all zero
// when the setting holds no identifier.
GUID ReadSelectedTestId();

class SpectrumAverageScreen : public BaseScreenWithModel<SCREEN_MODEL::EnvironmentAnalyzerModel> {
 public:
  explicit SpectrumAverageScreen(const ScreenCreateArgs& args);
  ~SpectrumAverageScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void FillAverageTable();

  std::wstring GetDescription() const;
  const CKP4LabelControl* GetDescriptionLabel() const { return description_; }
  std::wstring GetCellText(int row, int column) const;
  int GetRowCount() const;
  CKP4TableControl* GetTable() const { return table_; }

 private:
  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4TableControl* table_ = nullptr;
  CKP4LabelControl* description_ = nullptr;
};
