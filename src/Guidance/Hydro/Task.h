#pragma once
// The lists of a hydro-guidance task and the operations every editor of them shares.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Guidance/Hydro/DisplayCache.h"
#include "Guidance/Hydro/Geometry.h"

namespace HydroGuidance {

// Kinds of objects, as the creation setting numbers them.
enum ObjectKind : int { kNoKind = 0, kSpecialPointKind = 1, kSnakeKind = 2, kTrackKind = 3, kPipeKind = 4, kBorderKind = 5 };
int ClampCurveKind(int kind);

struct Curve {
  bool displayed = true;
  std::wstring name;
  Points points;
};

struct SpecialPoint {
  bool displayed = true;
  Yt::YVector3f position;
  std::wstring name;
};

struct Snake {
  // A step that is not positive (or NaN) is refused: the layout would never end. A layout of more
  // passes than this is refused too: a tiny step would flood the task.
  static constexpr int kMaximumPasses = 10000;

  bool displayed = true;
  bool reversed = false;
  float step = 0;
  float offset = 0;
  std::array<Yt::YVector3f, 3> basePoints{};
  std::vector<Curve> tracks;
  std::wstring name;

  // Lays the passes out again from the snake's own base points and step; false (unchanged) when
  // the base points are too close or the step is refused.
  bool Rebuild();
};

// The object nearest to a point: its kind and index, kNoKind when none lies within the radius.
struct NearestObject {
  int kind = kNoKind;
  int index = -1;
};

class Task {
 public:
  std::vector<Curve> pipes;
  std::vector<Curve> tracks;
  std::vector<Curve> borders;
  std::vector<Snake> snakes;
  std::vector<SpecialPoint> specialPoints;
  // The strips of the lists above, the followed line, the recorded path and the measurement;
  // the state that holds the task rebuilds them (GuidanceState::Recalculate).
  DisplayCache display;

  int AddTrack(const Curve& curve);
  int AddPipe(const Curve& curve);
  int AddBorder(const Curve& curve);
  void AddSnake(const Snake& snake);
  void AddSpecialPoint(const SpecialPoint& point);
  bool DeleteTrack(int index);
  bool DeletePipe(int index);
  bool DeleteBorder(int index);
  bool DeleteSnake(int index);
  bool DeleteSpecialPoint(int index);
  void Clear();
  void ShowAll();

  // 4 pipes, 5 borders, every other kind the tracks.
  std::vector<Curve>& CurvesOfKind(int kind);

  NearestObject FindNearestObject(const Yt::YVector3f& p, float radius) const;
  void HideNearestObject(const Yt::YVector3f& p, float radius);
  // Opens the nearest object within the radius in its editor, through the installed opener (kind,
  // index); nothing when none lies there or no opener is installed.
  void EditNearestObject(const Yt::YVector3f& p, float radius) const;
  // The editors belong to the command set built on this library; the hydro screens install it.
  using EditorOpener = std::function<void(int kind, int index)>;
  static void SetEditorOpener(EditorOpener opener);

  // A track offset to the +90 degree side (negative: the other side) over points first..last;
  // its index, or -1 when the range holds fewer than two points.
  int MakeParallelTrack(const Points& source, float offset, int first, int last);
  // Its index, or -1 when the base points are too close, the step is refused or the passes would
  // be more than Snake::kMaximumPasses (for the last two the reason is in LastMessage()).
  int MakeSnake(const std::array<Yt::YVector3f, 3>& basePoints, float step, const std::wstring& name, float offset);

  const std::wstring& LastMessage() const { return message_; }

 private:
  std::wstring message_;
};

// The text given when a snake step is refused.
extern const wchar_t* const kSnakeStepRefused;
// The text given when a snake would take more passes than a task holds.
extern const wchar_t* const kSnakeTooManyPasses;

}  // namespace HydroGuidance
