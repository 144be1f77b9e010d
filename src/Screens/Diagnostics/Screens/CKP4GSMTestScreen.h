#pragma once
// Screen 72 "GSM Test": both SIM slots one after the other ("Start") or one ("Sim #1",
// "Sim #2"), each shown in a column of seven lines. The runs work on their own threads and
// reach the screen only through changes posted to the GUI thread under the screen's handle.

#include <array>
#include <memory>

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

class CKP4LabelControl;

namespace Diagnostics {

namespace Models {
class CKP4GSMTestPartialModel;
}

namespace Screens {

class CKP4GSMTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 72;
  static constexpr int kLines = 7;
  // Clear of the last line: standing 5 into it, the navigation row's centre picture lies over the
  // line's text ("Operator: N/A").
  static constexpr eC_Value kGapUnderLines = 6;

  explicit CKP4GSMTestScreen(const ScreenCreateArgs& args);
  ~CKP4GSMTestScreen() override;

  void OnActivate() override;
  void CreateContent(CKP4BaseScreenDtoPtr dto) override;

  void ClearSimResults(const Models::CKP4GSMTestPartialModel& partial);
  void ShowSimResults(const Models::CKP4GSMTestPartialModel& partial);
  // The Start button and both slot buttons.
  void EnableTestButtons(bool enabled);

  CKP4ButtonControl* GetSim1Button() const { return sim1Button_; }
  CKP4ButtonControl* GetSim2Button() const { return sim2Button_; }
  CKP4LabelControl* GetSimLabel(int slot, int line) const;
  // Expires when the screen is destroyed.
  std::weak_ptr<CKP4GSMTestScreen*> GetHandle() const { return self_; }

 private:
  std::array<std::array<CKP4LabelControl*, kLines>, 2> simLabels_{};
  CKP4ButtonControl* sim1Button_ = nullptr;
  CKP4ButtonControl* sim2Button_ = nullptr;
  std::shared_ptr<CKP4GSMTestScreen*> self_;
};

}  // namespace Screens
}  // namespace Diagnostics
