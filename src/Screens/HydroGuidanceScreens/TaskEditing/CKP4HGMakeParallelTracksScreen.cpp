// Screen 156 "Make parallel tracks": copies of a source curve to its left and right at whole
// steps, with a north-up preview of the task and the source drawn black with an arrow head at
// its end. The source is the combined curve index in "ParallelTracksSource".
#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeParallelTracksScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/ParallelSource.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

namespace {
// With a preview the labels stand on the light grey that covers the screen around it, where the
// theme's white text would not read; without one nothing covers the screen's own ground.
CKP4LabelControl* DarkText(CKP4LabelControl* label, bool onCover) {
  if (label && onCover) {
    TextStyleValues style = label->GetStoredTextStyle();
    style.SetColor(StyleColor::FromStyle({16, 18, 20, 255}));
    label->SetTextStyle(style);
  }
  return label;
}
}  // namespace

CKP4HGMakeParallelTracksScreen::CKP4HGMakeParallelTracksScreen(const ScreenCreateArgs& args)
    // The preview box is fixed on the 800 x 480 screen; the controls are drawn over it afterwards.
    : CKP4BaseScreen(args), mapping_({500, 70, 790, 230}) {
  EnsureEnvironment();
  const wchar_t* const context = L"Make parallel tracks";
  source_ = FindParallelSourceCurve(State().task, hc::ReadIntSetting(hc::kParallelTracksSource));
  if (source_ && source_->points.size() >= 2) mapping_.Fit(source_->points);
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const float third = layout.GetButtonWidthOneThird();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(third);
  builder->AddValueButton(Text(L"Tracks step, m:", context), hc::kParallelTracksPeriod, 0);
  grid.NextRow();
  const bool covered = mapping_.Usable();
  DarkText(builder->AddLabel(Label(L"Number of tracks:", context)), covered);
  builder->PushColumnWidth(2 * third);
  DarkText(builder->AddLabel(Label(L"Source track:", context)), covered);
  grid.NextRow();
  builder->PushColumnWidth(third);
  builder->AddValueButton(Text(L"To the left:", context), hc::kParallelTracksLeft, 0);
  builder->PushColumnWidth(2 * third);
  // A curve's name is shown as it stands; the mark of no source is a text of the screen.
  const Localization::TranslatedText name =
      source_ ? Localization::TranslatedText(source_->name) : Label(L"---", context);
  sourceLabel_ = DarkText(builder->AddLabel(name), covered);
  grid.NextRow();
  builder->PushColumnWidth(third);
  builder->AddValueButton(Text(L"To the right:", context), hc::kParallelTracksRight, 0);
  builder->PushColumnWidth(2 * third);
  builder->AddMenuButton(Text(L"Select Source Track", context), kParallelSources);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddCommandButton(Text(L"Make Tracks", context),
                            CGUICommandPtr(new hc::PerformMakeParallelTracksCommand(source_)));
  grid.NextRow();
  grid.Arrange();
}

bool CKP4HGMakeParallelTracksScreen::DoDraw() {
  const bool drawn = CKP4BaseScreen::DoDraw();
  const PreviewDrawing draw(mapping_);
  draw.FillBox(kWhite);
  if (!mapping_.Usable()) {
    draw.CrossedBox();
    return drawn;
  }
  draw.Task(State().task, PointMarker::kDisc, 8);
  draw.CompassArrow(505, 75);
  const auto& points = source_->points;
  draw.Polyline(points, 0, points.size(), kBlack, 2);
  DrawArrowHead(draw);
  draw.CoverOutside();
  return drawn;
}

void CKP4HGMakeParallelTracksScreen::DrawArrowHead(const PreviewDrawing& draw) const {
  const auto& points = source_->points;
  const auto& tip = points.back();
  const float tx = mapping_.ScreenX(tip.y), ty = mapping_.ScreenY(tip.x);
  // Back to the nearest earlier point that lies apart from the tip on screen.
  for (std::size_t i = points.size() - 1; i-- > 0;) {
    const float dx = mapping_.ScreenX(points[i].y) - tx, dy = mapping_.ScreenY(points[i].x) - ty;
    const float length = std::hypot(dx, dy);
    if (length < 0.1f) continue;
    const float ux = dx / length, uy = dy / length;
    const float bx = tx + ux * kArrowLength, by = ty + uy * kArrowLength;
    const float side = 0.4f * kArrowLength;
    draw.Line(tx, ty, bx, by, kRed, 2);
    draw.Line(tx, ty, bx - uy * side, by + ux * side, kRed, 2);
    draw.Line(tx, ty, bx + uy * side, by - ux * side, kRed, 2);
    return;
  }
}

namespace {
[[maybe_unused]] const bool registered =
    RegisterScreen(kMakeParallelTracks, L"Make parallel tracks",
                   &CreateScreen<CKP4HGMakeParallelTracksScreen>, ScreenStyles::kSettings, 0);
}
