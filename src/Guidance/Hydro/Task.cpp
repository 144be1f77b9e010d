/*
 * Edits the lists of a task and does the plane geometry behind them: parallel tracks, snakes, and
 * the search for the object closest to a point. Snake::Rebuild and MakeSnake both go through
 * CheckSnake before LayOut, which relies on that check for its divisions and for a loop that ends.
 * HideNearestObject and EditNearestObject act on the kind and index that FindNearestObject
 * returns. An index is a plain vector position, so deleting an element moves the ones after it
 * down by one.
 */
#include "Guidance/Hydro/Task.h"

#include <cmath>
#include <utility>

namespace HydroGuidance {

const wchar_t* const kSnakeStepRefused = L"The step between passes must be more than 0 m.";
const wchar_t* const kSnakeTooManyPasses = L"Too many passes: take a larger step";

namespace {

template <typename T>
bool DeleteAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  list.erase(list.begin() + index);
  return true;
}

// Works in x/y only; points that coincide there give a zero vector instead of a division by zero.
Yt::YVector3f UnitDirection(const Yt::YVector3f& a, const Yt::YVector3f& b) {
  const Yt::YVector3f d(b.x - a.x, b.y - a.y, 0);
  const float length = d.Length2();
  return length > 0 ? d * (1.0f / length) : Yt::YVector3f();
}

float PlaneDistance(const Yt::YVector3f& a, const Yt::YVector3f& b) { return (b - a).Length2(); }

enum class SnakeCheck { kOk, kTooClose, kStepRefused, kTooManyPasses };

SnakeCheck CheckSnake(const std::array<Yt::YVector3f, 3>& p, float step) {
  const float h = PlaneDistance(p[1], p[2]);
  if (h < 0.01f || PlaneDistance(p[0], p[1]) < 0.01f || PlaneDistance(p[0], p[2]) < 0.01f) return SnakeCheck::kTooClose;
  // Written as a negated comparison so that a NaN step is refused too.
  if (!(step > 0)) return SnakeCheck::kStepRefused;
  // There is one pass more than there are gaps: 10 m at a step of 3 takes 4 gaps and 5 passes. The
  // division is done in double, and the count is tested before LayOut creates anything.
  if (std::ceil(static_cast<double>(h) / step) + 1 > Snake::kMaximumPasses) return SnakeCheck::kTooManyPasses;
  return SnakeCheck::kOk;
}

// Passes from P1 towards P3, each parallel to P1->P2, alternating in direction.
void LayOut(Snake& snake, bool keepHeight) {
  const auto& p = snake.basePoints;
  const float h = PlaneDistance(p[1], p[2]);
  const Yt::YVector3f u = UnitDirection(p[1], p[2]);
  const double n = std::ceil(static_cast<double>(h) / snake.step);
  // The step shrinks so that the last pass lands on P3: 10 m at a step of 3 becomes 4 gaps of 2.5,
  // with passes at 0, 2.5, 5, 7.5 and 10.
  snake.step = static_cast<float>(h / n);
  snake.offset = 0;
  snake.tracks.clear();
  Yt::YVector3f along = p[1] - p[0];
  // Passes start at height 0. With keepHeight their far end carries the height difference between
  // P1 and P2; without it the pass is flat.
  if (!keepHeight) along.z = 0;
  // The small tolerance admits a last pass whose float product lands up to 0.00001 above h.
  for (int k = 0; static_cast<double>(static_cast<float>(k) * snake.step + snake.offset) <= h + 0.00001; ++k) {
    const float at = static_cast<float>(k) * snake.step + snake.offset;
    Yt::YVector3f start(p[0].x + u.x * at, p[0].y + u.y * at, 0);
    Yt::YVector3f end = start + along;
    Curve pass;
    pass.name = snake.name + L" (" + std::to_wstring(k) + L")";
    // Even passes run from P1 to P2 and odd ones back, so the end of a pass lies beside the start
    // of the next.
    if (k % 2 == 0)
      pass.points = {start, end};
    else
      pass.points = {end, start};
    snake.tracks.push_back(std::move(pass));
  }
}

}  // namespace

int ClampCurveKind(int kind) { return kind >= 0 && kind <= 5 ? kind : 0; }

bool Snake::Rebuild() {
  if (CheckSnake(basePoints, step) != SnakeCheck::kOk) return false;
  // LayOut overwrites step with the fitted value, so a later rebuild starts from that and not from
  // the step first asked for.
  LayOut(*this, true);
  return true;
}

int Task::AddTrack(const Curve& curve) {
  tracks.push_back(curve);
  return static_cast<int>(tracks.size()) - 1;
}
int Task::AddPipe(const Curve& curve) {
  pipes.push_back(curve);
  return static_cast<int>(pipes.size()) - 1;
}
int Task::AddBorder(const Curve& curve) {
  borders.push_back(curve);
  return static_cast<int>(borders.size()) - 1;
}
void Task::AddSnake(const Snake& snake) { snakes.push_back(snake); }
void Task::AddSpecialPoint(const SpecialPoint& point) { specialPoints.push_back(point); }
bool Task::DeleteTrack(int index) { return DeleteAt(tracks, index); }
bool Task::DeletePipe(int index) { return DeleteAt(pipes, index); }
bool Task::DeleteBorder(int index) { return DeleteAt(borders, index); }
bool Task::DeleteSnake(int index) { return DeleteAt(snakes, index); }
bool Task::DeleteSpecialPoint(int index) { return DeleteAt(specialPoints, index); }

void Task::Clear() {
  pipes.clear();
  tracks.clear();
  borders.clear();
  snakes.clear();
  specialPoints.clear();
}

void Task::ShowAll() {
  for (auto* list : {&pipes, &tracks, &borders})
    for (auto& curve : *list) curve.displayed = true;
  for (auto& snake : snakes) snake.displayed = true;
  for (auto& point : specialPoints) point.displayed = true;
}

// The reference is to the task's own list, so changes through it change the task.
std::vector<Curve>& Task::CurvesOfKind(int kind) {
  if (kind == kPipeKind) return pipes;
  if (kind == kBorderKind) return borders;
  return tracks;
}

namespace {

Task::EditorOpener& Opener() {
  // One opener serves all tasks. As a function-local static it is created at first use, so it can
  // be installed from another file's static initialisation.
  static Task::EditorOpener opener;
  return opener;
}

}  // namespace

void Task::SetEditorOpener(EditorOpener opener) { Opener() = std::move(opener); }

void Task::EditNearestObject(const Yt::YVector3f& p, float radius) const {
  const NearestObject found = FindNearestObject(p, radius);
  if (found.kind != kNoKind && Opener()) Opener()(found.kind, found.index);
}

NearestObject Task::FindNearestObject(const Yt::YVector3f& p, float radius) const {
  NearestObject found;
  // Any start value above the radius would do, because the test on d <= radius does the limiting.
  // The strict comparison with best gives a tie to the object looked at first, in the order pipes,
  // tracks, borders, snakes, special points.
  float best = 2 * radius;
  auto consider = [&](float d, int kind, int index) {
    if (d <= radius && d < best) {
      best = d;
      found.kind = kind;
      found.index = index;
    }
  };
  const std::pair<const std::vector<Curve>*, int> curveLists[] = {{&pipes, kPipeKind}, {&tracks, kTrackKind}, {&borders, kBorderKind}};
  for (const auto& entry : curveLists)
    for (std::size_t i = 0; i < entry.first->size(); ++i)
      if ((*entry.first)[i].displayed) consider(DistanceToPolyline((*entry.first)[i].points, p), entry.second, static_cast<int>(i));
  // A hit on a pass reports the index of its snake, so hiding or editing applies to the whole
  // snake.
  for (std::size_t i = 0; i < snakes.size(); ++i)
    if (snakes[i].displayed)
      for (const auto& pass : snakes[i].tracks) consider(DistanceToPolyline(pass.points, p), kSnakeKind, static_cast<int>(i));
  for (std::size_t i = 0; i < specialPoints.size(); ++i)
    if (specialPoints[i].displayed) consider(PlaneDistance(specialPoints[i].position, p), kSpecialPointKind, static_cast<int>(i));
  return found;
}

void Task::HideNearestObject(const Yt::YVector3f& p, float radius) {
  const NearestObject found = FindNearestObject(p, radius);
  // With nothing found the index is -1 and this value is meaningless; the cases that use it are
  // reached only for a found kind.
  const auto index = static_cast<std::size_t>(found.index);
  switch (found.kind) {
    case kPipeKind:
    case kTrackKind:
    case kBorderKind:
      CurvesOfKind(found.kind)[index].displayed = false;
      break;
    case kSnakeKind:
      snakes[index].displayed = false;
      break;
    case kSpecialPointKind:
      specialPoints[index].displayed = false;
      break;
    default:
      break;
  }
}

int Task::MakeParallelTrack(const Points& source, float offset, int first, int last) {
  const int count = static_cast<int>(source.size());
  // A last of 0 or less, or past the end, means the final point. An empty or one-point source then
  // fails the range test below and gives -1.
  if (last <= 0 || last >= count) last = count - 1;
  if (first <= 0) first = 0;
  if (first >= last) return -1;
  auto shiftOf = [&](int j, Yt::YVector3f& d) {
    d = UnitDirection(source[static_cast<std::size_t>(j)], source[static_cast<std::size_t>(j + 1)]);
    // The direction turned by +90 degrees: along (1, 0) an offset of 2 shifts by (0, 2).
    return Yt::YVector3f(-d.y * offset, d.x * offset, 0);
  };
  auto flat = [](const Yt::YVector3f& v) { return Yt::YVector3f(v.x, v.y, 0); };
  Curve curve;
  Yt::YVector3f dp;
  Yt::YVector3f sp = shiftOf(first, dp);
  curve.points.push_back(flat(source[static_cast<std::size_t>(first)] + sp));
  for (int c = first + 1; c < last; ++c) {
    Yt::YVector3f d;
    const Yt::YVector3f s = shiftOf(c, d);
    const Yt::YVector3f m = dp + d;
    const Yt::YVector3f point = source[static_cast<std::size_t>(c)];
    // Opposite (or repeated) segments have no mitre: the point takes the next segment's shift.
    float e = 0;
    // Finds where the two shifted segments meet, from s - sp = e * (dp + d), dividing by the
    // larger component of m for accuracy. For (0,0), (10,0), (10,10) and offset 2: sp = (0,2), s =
    // (-2,0), m = (1,1), so e = -2 and the corner moves to (8,2).
    if (std::fabs(m.x) > std::fabs(m.y) && std::fabs(m.x) > 1e-6f) {
      e = (s.x - sp.x) / m.x;
    } else if (std::fabs(m.y) > 1e-6f) {
      e = (s.y - sp.y) / m.y;
    }
    curve.points.push_back(flat(point + s - d * e));
    dp = d;
    sp = s;
  }
  curve.points.push_back(flat(source[static_cast<std::size_t>(last)] + sp));
  return AddTrack(curve);
}

int Task::MakeSnake(const std::array<Yt::YVector3f, 3>& basePoints, float step, const std::wstring& name, float offset) {
  // Cleared first so that the message speaks of this call only; base points that are too close
  // leave it empty.
  message_.clear();
  const SnakeCheck check = CheckSnake(basePoints, step);
  if (check == SnakeCheck::kStepRefused) message_ = kSnakeStepRefused;
  if (check == SnakeCheck::kTooManyPasses) message_ = kSnakeTooManyPasses;
  if (check != SnakeCheck::kOk) return -1;
  Snake snake;
  snake.step = step;
  snake.offset = offset;
  snake.basePoints = basePoints;
  snake.name = name;
  // The snake is laid out before it is added, so the task receives the fitted step together with
  // its passes.
  LayOut(snake, false);
  AddSnake(snake);
  return static_cast<int>(snakes.size()) - 1;
}

}  // namespace HydroGuidance
