#pragma once
// Screen 125 "HeapsViewer": the program's heaps, six block tallies each, collected when the
// screen is built, on "Refresh panel" and every ten minutes; "Dump to log" writes a fresh
// collection to the log and leaves the panel as it is.

#include <functional>
#include <memory>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Utils/Diagnostics/HeapStatistics.h"

class CGUITableModel;
class CKP4PanelControl;

class HeapsViewerScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 125;
  static constexpr unsigned kRefreshMs = 600000;
  using HeapSource = std::function<void(std::vector<Util::HeapRecord>& heaps)>;

  explicit HeapsViewerScreen(const ScreenCreateArgs& args);
  ~HeapsViewerScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void DumpToLog();
  void RefreshPanel();

  CGUITableModel* GetTableModel() const { return tableModel_.get(); }
  // Null restores the allocator's statistics.
  static void SetHeapSource(HeapSource source);

 private:
  void Collect();
  void LogHeaps() const;

  std::vector<Util::HeapRecord> heaps_;
  std::shared_ptr<CGUITableModel> tableModel_;
  CKP4PanelControl* panel_ = nullptr;
};
