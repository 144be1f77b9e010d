#pragma once
// Editing the curves and snakes of a task: the curve list of a kind, the curve editor, the
// deletion with its question, the trim point and the cut, and the snake editor. The edited
// object travels between the screens in settings: its kind ("CreateCurve"), its index
// ("TmpInd") and its name ("PointName").

#include <vector>

#include "Coordinates/YVector.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class RunListTracksForEditingScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunListBordersForEditingScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunListCommLinesForEditingScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunEditingOfSelectedTrackCommand : public CGUICommand {
 public:
  explicit RunEditingOfSelectedTrackCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class DeleteTrackCommand : public CGUICommand {
 public:
  explicit DeleteTrackCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class PerformDeleteTrackCommand : public CGUICommand {
 public:
  explicit PerformDeleteTrackCommand(int index) : index_(index) {}
  void Do() override;

 private:
  int index_;
};

// Projects the chosen special point onto the edited curve: whole metres along it from its first
// point to its nearest vertex, as the start or the end of the stretch to keep.
class PerformSelectPointToTrimTrackCommand : public CGUICommand {
 public:
  explicit PerformSelectPointToTrimTrackCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

// Keeps the points first..last of the trim screen's working copy and puts them into the curve.
class PerformCutTrackCommand : public CGUICommand {
 public:
  PerformCutTrackCommand(std::vector<Yt::YVector3f>* points, const int* last, const int* first)
      : points_(points), last_(last), first_(first) {}
  void Do() override;

 private:
  std::vector<Yt::YVector3f>* points_;
  const int* last_;
  const int* first_;
};

class RunEditingOfSelectedSnakeCommand : public CGUICommand {
 public:
  explicit RunEditingOfSelectedSnakeCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

extern const char* const kCreateCurve;
extern const char* const kTrimStart;
extern const char* const kTrimEnd;
extern const char* const kParallelTracksPeriod;

}  // namespace HydroGuidanceCommands
