/*
 * Chooses which prebuilt strips to send and in which colour, and sends them to a canvas. DrawTask
 * sets the line and point sizes, then walks the layers in a fixed order through a Layers helper,
 * which turns each strip into a band or a thin line. A colour stays set on the canvas until the
 * next one, so each layer has to set its own before its first strip. The display cache is only
 * read here and must be up to date before the call.
 */
#include "Screens/HydroGuidanceScreens/HydroTaskDrawing.h"

#include <GLES/gl.h>

#include <algorithm>

#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace HydroGuidance {

namespace {

// Holds references to the state and the canvas, so it must not outlive the DrawTask call that
// makes it.
class Layers {
 public:
  Layers(const GuidanceState& state, bool thin, ITaskCanvas& canvas) : state_(state), thin_(thin), canvas_(canvas) {}

  void Colour(int index) { canvas_.SetColour(state_.settings.colours[static_cast<std::size_t>(index)]); }

  // A strip as a band, or in thin mode as a line through every second vertex: half the count,
  // rounded down, so an odd strip's last vertex is not sent.
  void Strip(const Strip& strip) { Strip(strip.data(), strip.size()); }
  // A triangle strip zigzags between the two edges of its band, so a stride of two vertices
  // follows one edge alone.
  void Strip(const Vertex2* first, std::size_t count) {
    if (count == 0) return;
    if (thin_)
      canvas_.Draw(TaskPrimitive::LineStrip, first, count / 2, 2 * sizeof(Vertex2));
    else
      canvas_.Draw(TaskPrimitive::TriangleStrip, first, count, sizeof(Vertex2));
  }

  // Everything is visible unless non-followed objects are hidden while something is followed.
  bool Visible(bool followed) const {
    return state_.followMode == 0 || !state_.settings.isHidingNonTracked || followed;
  }

  // The strip is a ring split at pathHead. With 100 vertices, the head at 40 and the ring full, it
  // sends 0 to 39, then 40 to 99, then a joint of 98, 99, 0 and 1. While pathCount is below 100
  // only the part before the head is sent. Nothing joins 39 to 40, because the newest and the
  // oldest ends of the path meet there; with the head at 0 they meet at the ring's ends, so the
  // joint is left out. Runs under four vertices are skipped, as a band segment needs two pairs.
  void Path() {
    const auto& ring = state_.task.display.pathStrip;
    const int n = static_cast<int>(ring.size());
    const int w = std::clamp(state_.task.display.pathHead, 0, n);
    if (n == 0) return;
    Colour(kRecordedPathColour);
    if (w >= 4) Strip(ring.data(), static_cast<std::size_t>(w));
    if (state_.task.display.pathCount < n) return;
    if (n - w >= 4) Strip(ring.data() + w, static_cast<std::size_t>(n - w));
    if (w > 0 && n >= 2) {
      // The strip that closes the ring: its last two vertices, then its first two.
      const Vertex2 joint[4] = {ring[static_cast<std::size_t>(n - 2)], ring[static_cast<std::size_t>(n - 1)], ring[0],
                                ring[n > 1 ? 1u : 0u]};
      Strip(joint, 4);
    }
  }

  void Points() {
    const auto& points = state_.task.specialPoints;
    const auto& markers = state_.task.display.pointMarkers;
    Colour(kPointsColour);
    // Markers are matched to points by index; the smaller size keeps the loop inside both lists
    // when the cache and the task differ in length.
    const std::size_t count = std::min(points.size(), markers.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (!points[i].displayed || markers[i].empty()) continue;
      // The first vertex is the hub of the fan, so it can stand alone for the whole marker.
      if (thin_)
        canvas_.Draw(TaskPrimitive::Points, markers[i].data(), 1, sizeof(Vertex2));
      else
        canvas_.Draw(TaskPrimitive::TriangleFan, markers[i].data(), markers[i].size(), sizeof(Vertex2));
    }
  }

  void Measurement() {
    if (state_.measureMode < 1) return;
    Colour(kMeasurementHelpersColour);
    for (const auto& marker : state_.task.display.measureMarkers) {
      if (marker.empty()) continue;
      // Leaves out the hub at index 0 and draws only the rim; a marker with nothing but a hub
      // sends nothing.
      if (thin_) {
        if (marker.size() > 1) canvas_.Draw(TaskPrimitive::LineStrip, marker.data() + 1, marker.size() - 1, sizeof(Vertex2));
      } else {
        canvas_.Draw(TaskPrimitive::TriangleFan, marker.data(), marker.size(), sizeof(Vertex2));
      }
    }
    if (state_.measureMode == 2)
      for (const auto& line : state_.task.display.measureLines) Strip(line);
  }

  const GuidanceState& state_;
  const bool thin_;
  ITaskCanvas& canvas_;
};

// Strip i belongs to object i, and with 3 objects but 2 strips only the first two are considered.
// The caller sets the colour first.
template <class Objects>
void DrawCurves(Layers& layers, const Objects& objects, const std::vector<Strip>& strips) {
  const std::size_t count = std::min(objects.size(), strips.size());
  for (std::size_t i = 0; i < count; ++i)
    if (objects[i].displayed) layers.Strip(strips[i]);
}

}  // namespace

void DrawTask(const GuidanceState& state, bool thin, ITaskCanvas& canvas) {
  Layers layers(state, thin, canvas);
  const Task& task = state.task;
  const DisplayCache& display = state.task.display;
  // The width outlasts the call in GL, so it is set back to 1 here; otherwise a full drawing after
  // a thin one would keep the 4.
  canvas.SetLineWidth(1);
  if (thin) {
    canvas.SetLineWidth(4);
    canvas.SetPointSize(7);
  }

  layers.Colour(kBordersColour);
  DrawCurves(layers, task.borders, display.borderStrips);
  layers.Colour(kPipesColour);
  DrawCurves(layers, task.pipes, display.pipeStrips);

  if (state.followMode != 0) {
    for (std::size_t i = 0; i < display.guideStrips.size(); ++i) {
      layers.Colour(i == 0 && state.followMode == 2 ? kGuidedEndingColour : kGuideLineToPointColour);
      layers.Strip(display.guideStrips[i]);
    }
  }

  // followedTrack counts within task.tracks only while followedSnake is -1; otherwise it counts
  // within that snake's tracks. With followedTrack 2 and followedSnake 0, the third track of the
  // first snake is highlighted and no plain track is.
  const bool followingTrack = state.followMode == 2 && state.followedSnake == -1;
  const std::size_t tracks = std::min(task.tracks.size(), display.trackStrips.size());
  for (std::size_t i = 0; i < tracks; ++i) {
    const bool followed = followingTrack && state.followedTrack == static_cast<int>(i);
    if (!task.tracks[i].displayed || !layers.Visible(followed)) continue;
    layers.Colour(followed ? kCapturedTrackColour : kTracksColour);
    layers.Strip(display.trackStrips[i]);
  }

  layers.Path();

  const std::size_t snakes = std::min(task.snakes.size(), display.snakeLinkStrips.size());
  layers.Colour(kSnakeHelpersColour);
  for (std::size_t i = 0; i < snakes; ++i) {
    const bool followed = state.followMode == 2 && state.followedSnake == static_cast<int>(i);
    if (!task.snakes[i].displayed || !layers.Visible(followed)) continue;
    for (const auto& strip : display.snakeLinkStrips[i]) layers.Strip(strip);
  }
  // A second pass over the snakes, so that all links are sent before any snake track. Hiding works
  // on whole snakes: the other tracks of the followed snake are still drawn, in the plain track
  // colour.
  const std::size_t snakeTracks = std::min(task.snakes.size(), display.snakeTrackStrips.size());
  for (std::size_t i = 0; i < snakeTracks; ++i) {
    const bool followed = state.followMode == 2 && state.followedSnake == static_cast<int>(i);
    if (!task.snakes[i].displayed || !layers.Visible(followed)) continue;
    const auto& strips = display.snakeTrackStrips[i];
    for (std::size_t j = 0; j < strips.size(); ++j) {
      layers.Colour(followed && state.followedTrack == static_cast<int>(j) ? kCapturedTrackColour : kTracksColour);
      layers.Strip(strips[j]);
    }
  }

  layers.Points();
  layers.Measurement();
}

void GlTaskCanvas::SetColour(const Colour& colour) { glColor4f(colour.red, colour.green, colour.blue, colour.opacity); }

void GlTaskCanvas::SetLineWidth(float width) { glLineWidth(width); }

void GlTaskCanvas::SetPointSize(float size) { glPointSize(size); }

void GlTaskCanvas::Draw(TaskPrimitive primitive, const Vertex2* first, std::size_t count, std::size_t strideBytes) {
  if (count == 0) return;
  GLenum mode = GL_TRIANGLE_STRIP;
  switch (primitive) {
    case TaskPrimitive::Points: mode = GL_POINTS; break;
    case TaskPrimitive::LineStrip: mode = GL_LINE_STRIP; break;
    case TaskPrimitive::TriangleStrip: mode = GL_TRIANGLE_STRIP; break;
    case TaskPrimitive::TriangleFan: mode = GL_TRIANGLE_FAN; break;
  }
  // GL takes a stride of 0 as tightly packed. The vertices are read from the caller's memory
  // during glDrawArrays, so an array on the stack, such as the ring's joint, will do.
  // GL_VERTEX_ARRAY must already be enabled.
  glVertexPointer(2, GL_FLOAT, static_cast<GLsizei>(strideBytes == sizeof(Vertex2) ? 0 : strideBytes), first);
  glDrawArrays(mode, 0, static_cast<GLsizei>(count));
}

void DrawTask(bool thin) {
  GlTaskCanvas canvas;
  DrawTask(HydroGuidanceScreens::HydroSession::Instance().State(), thin, canvas);
}

}  // namespace HydroGuidance
