#pragma once
// The power statistics graph: over its background picture, one coloured dot per record for every
// shown quantity and value kind, newest at the right edge, about 30 hours across. It holds no
// data: every drawing copies the history. The control is the picture's size plus one each way.

#include <functional>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CPowerStatistics;

namespace PowerStat {

class StatisticGraph : public CGUICompositeObject {
 public:
  // The size without a drawing wrapper to measure the picture.
  static constexpr float kWidth = 757;
  static constexpr float kHeight = 262;

  StatisticGraph(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);

  // Null: nothing but the background.
  void SetSource(CPowerStatistics* statistics) { statistics_ = statistics; }
  // Whether a show setting is on; the settings unless replaced (tests draw without a model).
  using ShowReader = std::function<bool(const char* setting)>;
  void SetShowReader(ShowReader reader) { show_ = std::move(reader); }
  bool DoPostDraw() override;
  // The dots of the last drawing (absolute positions), for its tests.
  int GetLastPointCount() const { return lastPoints_; }

 private:
  ImageResourceRef background_;
  CPowerStatistics* statistics_ = nullptr;
  ShowReader show_;
  int lastPoints_ = 0;
};

}  // namespace PowerStat
