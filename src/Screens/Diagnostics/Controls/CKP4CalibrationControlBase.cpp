#include "Screens/Diagnostics/Controls/CKP4CalibrationControlBase.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Controls {
namespace {

// The label breaks lines only at line breaks: long instructions are broken between words, their
// own line breaks kept.
std::wstring BreakIntoLines(const std::wstring& text, std::size_t width) {
  std::wstring out;
  std::size_t lineLength = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(L" \n", start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring word = text.substr(start, end - start);
    if (lineLength > 0 && lineLength + 1 + word.size() > width) {
      out += L'\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      out += L' ';
      ++lineLength;
    }
    out += word;
    lineLength += word.size();
    if (end < text.size() && text[end] == L'\n') {
      out += L'\n';
      lineLength = 0;
    }
    start = end + 1;
  }
  return out;
}

constexpr std::size_t kLineWidth = 72;

}  // namespace

CKP4CalibrationControlBase::CKP4CalibrationControlBase(CKP4BaseScreen* screen, float width, float height,
                                                       const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4ApplicationLockControl(screen, width, height, background, id), parentScreen_(screen) {
  // Instructions take several lines.
  GetMessageLabel()->GetLabel()->SetMultiLine(true);
  startButton_ = AddButton(eC_String("Start Calibration"),
                           CGUICommandPtr(new CKP4TestCommandWithHandler(screen, [this] { OnStartCalibrationClicked(); })));
}

CKP4LocalTestCombinedModelWithCalibrationBase* CKP4CalibrationControlBase::GetTestModel() const {
  return CKP4LocalTestsModel::GetInstance().GetModelAs<CKP4LocalTestCombinedModelWithCalibrationBase>(
      parentScreen_->GetScreenId());
}

void CKP4CalibrationControlBase::ShowInstructions() {
  LockWithCompletion(eC_String(BreakIntoLines(instructions_.ToWide(), kLineWidth).c_str()), 0,
                     CGUICommandPtr(new CKP4TestCommandWithHandler(parentScreen_, [this] { FinishCalibration(); })));
}

void CKP4CalibrationControlBase::OnStartCalibrationClicked() {
  StartCalibration();
  CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel();
  if (model && !model->IsCalibrationFailed()) StartCountdown(calibrationSeconds_);
}

}  // namespace Controls
}  // namespace Diagnostics
