#pragma once
// Screen 405 "Task Viewer": the processor load of the program's threads and of the other
// processes ("~" entries, after the program's own), as the thread statistics measure it. With
// "CPU loading" logged the statistics are sampled elsewhere and the list only reads them every
// second; otherwise the screen samples every 3 s and runs the idle thread while it exists, so
// that the idle share shows.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CGUITableModel;
class CKP4PanelControl;

class TaskManagerScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 405;
  static constexpr unsigned kLoggedPeriodMs = 1000;
  static constexpr unsigned kOwnPeriodMs = 3000;

  // What the screen asks of the thread statistics; the program's by default, tests their own.
  struct Statistics {
    std::function<void()> update;
    std::function<void(std::map<std::string, double>& usage)> usage;
    std::function<void()> startIdle;
    std::function<void()> stopIdle;
    std::function<bool()> cpuLoadingLogged;
  };
  // Empty members fall back to the program's.
  static void SetStatistics(Statistics statistics);

  explicit TaskManagerScreen(const ScreenCreateArgs& args);
  ~TaskManagerScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  unsigned GetPeriodMs() const { return periodMs_; }
  CGUITableModel* GetTableModel() const { return tableModel_.get(); }
  CKP4PanelControl* GetPanel() const { return panel_; }
  // "%g": 12.5, 3, 0.
  static std::wstring LoadText(double load);

 private:
  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4PanelControl* panel_ = nullptr;
  unsigned periodMs_ = kOwnPeriodMs;
};
