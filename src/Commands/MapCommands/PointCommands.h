#pragma once
// The commands of the map's point and drawing screens and of the media lists: end or cancel the
// figure being drawn, add a point (relative to another, or from the chosen source), step through
// the recorded points, measure a point again, and play or delete a media resource of a point.

#include <functional>
#include <utility>
#include <vector>

#include "Commands/BasicCommand.h"
#include "Commands/ConfirmationCommand.h"
#include "Coordinates/CoordPoint.h"
#include "Utils/Text/Guid.h"

namespace Commands {

constexpr int kActionScreenId = 2;
constexpr int kAddRelativePointScreenId = 191;
constexpr int kEditPointScreenId = 195;

// 1 ends the figure as a polygon, 2 as a polyline, 3 cancels it; asked first.
class MapControllerAction : public ConfirmationCommand {
 public:
  MapControllerAction(int action, const eC_String& question) : ConfirmationCommand(question), action_(action) {}
  bool CanExecute() override;
  void Execute() override;

 private:
  int action_;
};

class SwitchToAddRelativePointScreen : public BasicCommand {
 public:
  bool CanExecute() override;
  void Execute() override;
};

class AddRelativePointCommand : public BasicCommand {
 public:
  explicit AddRelativePointCommand(const CoordPoint& point) : point_(point) {}
  void Execute() override;

 private:
  CoordPoint point_;
};

// Adds a point from the source "Stng/Maps/Point/GetPoint" names, as a drawn point. A screen that
// shows a position of its own hands in a source that reads it, so the point is made where that
// screen says and the user's choice of source is left as it was.
class AddPointCommand : public CGUICommand {
 public:
  // Fills the position; false when there is none to add (the source tells the user why).
  using PositionSource = std::function<bool(CoordPoint& position)>;

  AddPointCommand() = default;
  explicit AddPointCommand(PositionSource source) : source_(std::move(source)) {}
  void Do() override;

 private:
  PositionSource source_;
};

class FindPoint : public CGUICommand {
 public:
  // The edit-point model's id searched in the point list; false when the list is empty or does
  // not hold it.
  bool FindCurrentPoint();

 protected:
  // Shows the point at `position_` on the Edit Point screen.
  void ShowPointAt();
  std::vector<GUID> points_;
  std::size_t position_ = 0;
};

class NextPoint : public FindPoint {
 public:
  void Do() override;
};

class PreviousPoint : public FindPoint {
 public:
  void Do() override;
};

class SurveyAgain : public BasicCommand {
 public:
  bool CanExecute() override;
  void Execute() override;
  static void SurveyPointAgain(const GUID& id);
  static bool OpenMapOfPoint(const GUID& id);
};

class PlaySoundResource : public BasicCommand {
 public:
  explicit PlaySoundResource(int kind) { kinds.push_back(kind); }
  void Execute() override;
  std::vector<int> kinds;
  GUID resourceId{};
};

class DeleteResource : public ConfirmationCommand {
 public:
  DeleteResource(int kind, const eC_String& question) : ConfirmationCommand(question) { kinds.push_back(kind); }
  void Execute() override;
  std::vector<int> kinds;
  GUID resourceId{};
};

}  // namespace Commands
