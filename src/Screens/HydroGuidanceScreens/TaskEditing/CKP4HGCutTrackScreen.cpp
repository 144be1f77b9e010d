// Screen 134 "Trim Track": cuts one curve down to the stretch between two distances along it
// from its first vertex, typed, projected from a special point (150) or tapped on the preview;
// the whole task is grey, the kept stretch green. "Save changes" keeps the densified stretch.
#include <cmath>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGCutTrackScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

// Only the controls are laid out here; the points and the stretch stay empty until OnActivate runs
// Prepare.
CKP4HGCutTrackScreen::CKP4HGCutTrackScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), mapping_({267, 60, 797, 427}) {
  EnsureEnvironment();
  const wchar_t* const context = L"Trim Track";
  kind_ = CreateCurveKind();
  // A setting that names no kind falls back to tracks, so the title and the curve lookup have a
  // kind to work with.
  if (kind_ == HydroGuidance::kNoKind) kind_ = HydroGuidance::kTrackKind;
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  grid.UseZeroGap();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(layout.GetButtonHeight());
  const auto row = [&](const wchar_t* caption, const char* setting, CGUICommand* project) {
    builder->AddValueButton(Text(caption, context), setting, 0);
    grid.NextRow();
    builder->AddCommandButton(Text(L"Project point", context), CGUICommandPtr(project));
    grid.NextRow();
    grid.AddSpacer(10, 20);
    grid.NextRow();
  };
  row(L"Start, m ago:", hc::kTrimStart, new hc::RunListPointsForTrimmingTrackStartCommand);
  row(L"End, m ago:", hc::kTrimEnd, new hc::RunListPointsForTrimmingTrackEndCommand);
  auto& life = *life_;
  // The command gets addresses inside Life, so later taps and a later Prepare change what it
  // points at. The last index goes before the first because Start is the distance farther along
  // the curve.
  builder->AddCommandButton(Text(L"Save changes", context),
                            CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::PerformCutTrackCommand>(
                                life_, &life.points, &life.stretch.last, &life.stretch.first)));
  grid.NextRow();
  grid.Arrange();
}

// Life is held by shared_ptr and can outlast the screen wherever a copy is kept; the flag tells
// such a holder that the screen is gone.
CKP4HGCutTrackScreen::~CKP4HGCutTrackScreen() { life_->alive = false; }

std::wstring CKP4HGCutTrackScreen::StatusTitle() const {
  return ByKind(kind_, L"Trim Track", L"Trim Comm Line", L"Trim Border");
}

void CKP4HGCutTrackScreen::OnActivate() {
  ShowStatusTitle(StatusTitle());
  Prepare();
}

void CKP4HGCutTrackScreen::Prepare() {
  auto& life = *life_;
  const HydroGuidance::Curve* curve = EditedCurve(kind_);
  // Assigned into the existing list, whose address the save command holds. A missing curve gives
  // an empty list, which ends as unusable.
  life.points = curve ? Densify(curve->points, State().settings.recPathMinStep) : PointList();
  // When the span test fails, Fit is not called and the mapping keeps its former state, so drawing
  // and taps must ask usable_ first.
  usable_ = SpansBothWays(life.points, 0.001f) && mapping_.Fit(life.points);
  int start = hc::ReadIntSetting(hc::kTrimStart), end = hc::ReadIntSetting(hc::kTrimEnd);
  // Start is the larger distance: 20 and 80 typed as start and end become 80 and 20.
  if (start < end) std::swap(start, end);
  hc::WriteNumberSetting(hc::kTrimStart, start);
  hc::WriteNumberSetting(hc::kTrimEnd, end);
  // An unusable curve has no stretch: both distances show 0.
  life.stretch = usable_ ? ChooseTrimStretch(life.points, start, end) : TrimStretch{};
  // The fields then show where the chosen points lie instead of what was typed, so an oversized
  // start such as 40000000 comes back as a length on the curve.
  WriteBack();
}

// Fractions are cut off, so a point 57.9 m along shows 57. The next Prepare chooses from that 57,
// not from the exact length.
void CKP4HGCutTrackScreen::WriteBack() {
  hc::WriteNumberSetting(hc::kTrimEnd, std::trunc(LengthTo(life_->points, life_->stretch.first)));
  hc::WriteNumberSetting(hc::kTrimStart, std::trunc(LengthTo(life_->points, life_->stretch.last)));
}

bool CKP4HGCutTrackScreen::DoClick(eC_Value x, eC_Value y) {
  // The tap counts as handled even when it misses the box or there is no usable curve.
  if (!usable_ || !mapping_.Box().Contains(x, y)) return true;
  TapTrimStretch(life_->points, life_->stretch, mapping_.ToTask(x, y));
  // The fields must follow the tap, since the next activation chooses the stretch from them again.
  WriteBack();
  InvalidateArea();
  return true;
}

bool CKP4HGCutTrackScreen::DoDraw() {
  // The base draws first because the preview is painted over its result.
  const bool drawn = CKP4BaseScreen::DoDraw();
  const PreviewDrawing draw(mapping_);
  draw.FillBox(kWhite);
  if (!usable_) {
    draw.CrossedBox();
    draw.CoverOutside();
    return drawn;
  }
  draw.Task(State().task, PointMarker::kSquare, 5);
  const PreviewBox& box = mapping_.Box();
  draw.CompassArrow(box.left + 5, box.top + 5);
  const auto& points = life_->points;
  const auto first = static_cast<std::size_t>(life_->stretch.first), last = static_cast<std::size_t>(life_->stretch.last);
  draw.Polyline(points, 0, first, kBlack, 1);
  draw.Polyline(points, first, last, kGreen, 3);
  draw.Polyline(points, last, points.size(), kBlack, 1);
  // Each head has its tip at an end of the stretch and its barbs inside, so both point outward.
  // With last at 0, last - 1 wraps to the largest size_t and the range check in DrawArrowHead
  // drops the head.
  DrawArrowHead(draw, last, last - 1);
  DrawArrowHead(draw, first, first + 1);
  draw.CoverOutside();
  return drawn;
}

void CKP4HGCutTrackScreen::DrawArrowHead(const PreviewDrawing& draw, std::size_t at, std::size_t from) const {
  const auto& points = life_->points;
  if (at >= points.size() || from >= points.size()) return;
  // Task y runs across the screen and task x along its height, hence the crossed coordinates.
  const float tx = mapping_.ScreenX(points[at].y), ty = mapping_.ScreenY(points[at].x);
  const float dx = mapping_.ScreenX(points[from].y) - tx, dy = mapping_.ScreenY(points[from].x) - ty;
  const float length = std::hypot(dx, dy);
  // Points that fall together on screen give no direction, and dividing by their distance would
  // fail.
  if (length < 0.1f) return;
  // Six pixels back from the tip, with barbs three to each side: for a neighbour 10 pixels to the
  // left, ux is -6 and uy 0, so the barbs end at (tx - 6, ty - 3) and (tx - 6, ty + 3).
  const float ux = dx / length * 6, uy = dy / length * 6;
  // In the colour the curve's last stretch left drawing in.
  draw.Line(tx, ty, tx + ux - uy * 0.5f, ty + uy + ux * 0.5f, kBlack, 1);
  draw.Line(tx, ty, tx + ux + uy * 0.5f, ty + uy - ux * 0.5f, kBlack, 1);
}

namespace {
[[maybe_unused]] const bool registered = RegisterScreen(
    kTrimCurve, L"Trim Track", &CreateScreen<CKP4HGCutTrackScreen>, ScreenStyles::kSettings, 0);
}
