#pragma once
// The five intersection screens, one form over a table of tasks: A-A (33), A-D (34), B-B (36),
// B-D (37) and D-D (38). Each finds P3 from the known points P1 and P2 and two values measured
// at them. Line-circle and circle-circle tasks have a left and a right solution; the shared
// setting "Stng/Cogo/Prototype/IntersectionSelection" says which one is previewed and stored.
// Without a solution the chart previews the known points alone. The title is translated without
// a context; the captions in the title's.

#include <array>
#include <memory>

#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

class CoGoIntersectionScreen : public BaseCoGoScreen {
 public:
  struct Task {
    int screenId;
    const wchar_t* title;
    ImageResource_t chart;
    const char* group;  // "Stng/Cogo/A_A", the points are "<group>/Point1" and "/Point2"
    const wchar_t* caption1;
    const char* value1;
    const wchar_t* caption2;
    const char* value2;
    CoGoScreens::IntersectionKind kind;
    int taskCode;
    bool twoSolutions;
  };
  static const std::array<Task, 5>& Tasks();
  static const Task* FindTask(int screenId);

  CoGoIntersectionScreen(const ScreenCreateArgs& args, const Task& task);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  // Reads the inputs; the results in the layer's system.
  bool Compute();
  // The solution in force: the only one, or the one the selection setting names.
  const CoordPoint& GetResult() const;
  bool RightChosen() const;
  eC_String GetTitle() const override;

 private:
  const Task& task_;
  CoordPoint p1_, p2_, left_, right_;
  bool solved_ = false;
};

// The five screens, each the shared form over its own task.
template <int Id>
class CoGoIntersectionTaskScreen : public CoGoIntersectionScreen {
 public:
  static constexpr int kScreenId = Id;
  explicit CoGoIntersectionTaskScreen(const ScreenCreateArgs& args) : CoGoIntersectionScreen(args, *FindTask(Id)) {}
};

class CoGoIntersectionAAScreen : public CoGoIntersectionTaskScreen<33> {
  using CoGoIntersectionTaskScreen::CoGoIntersectionTaskScreen;
};
class CoGoIntersectionADScreen : public CoGoIntersectionTaskScreen<34> {
  using CoGoIntersectionTaskScreen::CoGoIntersectionTaskScreen;
};
class CoGoIntersectionBBScreen : public CoGoIntersectionTaskScreen<36> {
  using CoGoIntersectionTaskScreen::CoGoIntersectionTaskScreen;
};
class CoGoIntersectionBDScreen : public CoGoIntersectionTaskScreen<37> {
  using CoGoIntersectionTaskScreen::CoGoIntersectionTaskScreen;
};
class CoGoIntersectionDDScreen : public CoGoIntersectionTaskScreen<38> {
  using CoGoIntersectionTaskScreen::CoGoIntersectionTaskScreen;
};
