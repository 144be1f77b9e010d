#pragma once
// Screen 227 "Battery": the present values of the thirteen power and temperature quantities on
// toggle buttons bound to their curves' show settings ("Stng/Common/Power/Graph/..."), the
// history graph, and the four value-kind check boxes. Values refresh every 2 s;
// the graph redraws on a new record, a toggle and a check box.

#include <memory>
#include <vector>

#include "Controls/Basics/KP4Subject.h"
#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

class PowerStatButton;
class CKP4CheckBoxControl;
class CPowerStatistics;
namespace PowerStat {
class StatisticGraph;
}

class KP4PowerStatisticScreen : public CKP4StatusBarScreen, public KP4Observer {
 public:
  static constexpr int kScreenId = 227;
  static constexpr unsigned kRefreshMs = 2000;

  explicit KP4PowerStatisticScreen(const ScreenCreateArgs& args);
  ~KP4PowerStatisticScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The button of the quantity with this record index (null for none).
  PowerStatButton* GetButton(int index) const;
  bool IsOn(int index) const;
  // Whether the quantity's button shows a figure (not the missing-value text).
  bool ShowsValue(int index) const;
  PowerStat::StatisticGraph* GetGraph() const { return graph_; }
  // A value-kind check box changed: the graph redraws at once.
  void Update(CGUIObject* argument) override;
  CKP4CheckBoxControl* GetKindCheckBox(int kind) const { return kinds_[kind]; }

 private:
  struct QuantityToggle;

  std::vector<QuantityToggle> toggles_;
  PowerStat::StatisticGraph* graph_ = nullptr;
  CKP4CheckBoxControl* kinds_[4] = {};
  CPowerStatistics* statistics_ = nullptr;
  int listener_ = 0;
  // The graph while the screen lives, for the redraws a new record queues on the GUI thread.
  std::shared_ptr<PowerStat::StatisticGraph*> shownGraph_ = std::make_shared<PowerStat::StatisticGraph*>(nullptr);
};
