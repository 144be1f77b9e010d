#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"

#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace HydroTaskEditing {

namespace {
constexpr float kScreenWidth = 800, kScreenHeight = 480;
}

PreviewDrawing::PreviewDrawing(const PreviewMapping& mapping) : mapping_(mapping), gfx_(CGfxWrap::GetInstance()) {}

void PreviewDrawing::FillBox(Colour colour) const {
  if (!gfx_) return;
  const PreviewBox& box = mapping_.Box();
  gfx_->SetForegroundColor(colour.r, colour.g, colour.b, 255);
  gfx_->FilledRect(box.left, box.top, box.right, box.bottom);
}

void PreviewDrawing::CrossedBox() const {
  const PreviewBox& box = mapping_.Box();
  Line(box.left, box.top, box.right, box.top, kRed, 1.5f);
  Line(box.right, box.top, box.right, box.bottom, kRed, 1.5f);
  Line(box.right, box.bottom, box.left, box.bottom, kRed, 1.5f);
  Line(box.left, box.bottom, box.left, box.top, kRed, 1.5f);
  Line(box.left, box.top, box.right, box.bottom, kRed, 1.5f);
  Line(box.right, box.top, box.left, box.bottom, kRed, 1.5f);
}

void PreviewDrawing::Line(float x1, float y1, float x2, float y2, Colour colour, float width) const {
  if (!gfx_) return;
  // Drawn whole: a line leaving the box lights the box's edge pixel, and the cover drawn last
  // hides what lies beyond.
  gfx_->SetForegroundColor(colour.r, colour.g, colour.b, 255);
  gfx_->SetLineWidth(width);
  gfx_->Line(x1, y1, x2, y2);
  gfx_->SetLineWidth(1.0f);
}

void PreviewDrawing::Polyline(const std::vector<Yt::YVector3f>& points, std::size_t first, std::size_t last,
                              Colour colour, float width) const {
  if (!gfx_ || points.empty()) return;
  if (last >= points.size()) last = points.size() - 1;
  for (std::size_t i = first + 1; i <= last; ++i) {
    const auto& a = points[i - 1];
    const auto& b = points[i];
    Line(mapping_.ScreenX(a.y), mapping_.ScreenY(a.x), mapping_.ScreenX(b.y), mapping_.ScreenY(b.x), colour, width);
  }
}

void PreviewDrawing::Task(const HydroGuidance::Task& task, PointMarker marker, float markerSize) const {
  if (!gfx_) return;
  for (const auto* list : {&task.tracks, &task.borders, &task.pipes})
    for (const auto& curve : *list) Polyline(curve.points, 0, curve.points.size(), kTaskGrey, 1);
  for (const auto& snake : task.snakes) {
    const HydroGuidance::Curve* previous = nullptr;
    for (const auto& pass : snake.tracks) {
      if (pass.points.size() < 2) continue;
      Polyline(pass.points, 0, 1, kTaskGrey, 1);
      if (previous) {
        const auto& from = snake.reversed ? previous->points[0] : previous->points[1];
        const auto& to = snake.reversed ? pass.points[1] : pass.points[0];
        Line(mapping_.ScreenX(from.y), mapping_.ScreenY(from.x), mapping_.ScreenX(to.y), mapping_.ScreenY(to.x),
             kTaskGrey, 1);
      }
      previous = &pass;
    }
  }
  const PreviewBox& box = mapping_.Box();
  gfx_->SetForegroundColor(kTaskGrey.r, kTaskGrey.g, kTaskGrey.b, 255);
  for (const auto& point : task.specialPoints) {
    const float x = mapping_.ScreenX(point.position.y), y = mapping_.ScreenY(point.position.x);
    const float h = marker == PointMarker::kDisc ? markerSize / 2 : markerSize;
    if (x + h < box.left || x - h > box.right || y + h < box.top || y - h > box.bottom) continue;
    if (marker == PointMarker::kDisc)
      gfx_->Ellipse(x - h, y - h, x + h, y + h, true);
    else
      gfx_->Rect(x - h, y - h, x + h, y + h);
  }
}

void PreviewDrawing::CompassArrow(float x, float y) const {
  if (gfx_) gfx_->BlitImg(IMG_CONTROLS_GUIDANCEHYDRO_COMPASSARROW, x, y);
}

void PreviewDrawing::CoverOutside() const {
  if (!gfx_) return;
  const PreviewBox& box = mapping_.Box();
  gfx_->SetForegroundColor(kCoverGrey.r, kCoverGrey.g, kCoverGrey.b, 255);
  gfx_->FilledRect(0, 0, box.left, kScreenHeight);
  gfx_->FilledRect(box.right, 0, kScreenWidth, kScreenHeight);
  gfx_->FilledRect(box.left, 0, box.right, box.top);
  gfx_->FilledRect(box.left, box.bottom, box.right, kScreenHeight);
}

}  // namespace HydroTaskEditing
