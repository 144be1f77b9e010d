// Screen 158 "Curve From Path": a piece of the recorded path, chosen by two distances back from
// its newest point or by taps on the preview, becomes a new track, communication line or border.
#include <cmath>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeTrackFromPathScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace hc = HydroGuidanceCommands;
using namespace HydroTaskEditing;

CKP4HGMakeTrackFromPathScreen::CKP4HGMakeTrackFromPathScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), mapping_({5, 111, 795, 427}) {
  EnsureEnvironment();
  const wchar_t* const context = L"Curve From Path";
  kind_ = CreateCurveKind();
  if (kind_ == HydroGuidance::kNoKind) kind_ = HydroGuidance::kTrackKind;
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  grid.UseZeroGap();
  builder->PushRowHeight(2.0f * layout.GetButtonHeight() / 3);
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddValueButton(Text(L"Start, m ago:", context), hc::kTrimStart, 0);
  builder->AddValueButton(Text(L"End, m ago:", context), hc::kTrimEnd, 0);
  if (kind_ >= HydroGuidance::kTrackKind) {
    auto& life = *life_;
    builder->AddCommandButton(Text(ByKind(kind_, L"Make Track", L"Make Comm Line", L"Make Border"), context),
                              CGUICommandPtr(new HydroGuidanceScreens::Guarded<hc::PerformMakeTrackFromRecordedPathCommand>(
                                  life_, &life.path, &life.piece.older, &life.piece.newer)));
  }
  grid.NextRow();
  grid.Arrange();
}

CKP4HGMakeTrackFromPathScreen::~CKP4HGMakeTrackFromPathScreen() { life_->alive = false; }

std::wstring CKP4HGMakeTrackFromPathScreen::StatusTitle() const {
  if (kind_ < HydroGuidance::kTrackKind) return GetTitle().ToWide();
  return ByKind(kind_, L"Track From Path", L"Comm Line From Path", L"Border From Path");
}

void CKP4HGMakeTrackFromPathScreen::OnActivate() {
  // The kinds' titles stand as they are; any other kind leaves the bar's title.
  if (kind_ >= HydroGuidance::kTrackKind) ShowStatusTitle(StatusTitle());
  Prepare();
}

void CKP4HGMakeTrackFromPathScreen::Prepare() {
  auto& life = *life_;
  const auto& recorded = State().path;
  life.path.clear();
  points_.clear();
  for (int k = 0; k > -recorded.Count(); --k) {
    life.path.push_back(recorded.At(k));
    points_.push_back(recorded.At(k).position);
  }
  usable_ = SpansBothWays(points_, 0.001f) && mapping_.Fit(points_);
  int start = hc::ReadIntSetting(hc::kTrimStart), end = hc::ReadIntSetting(hc::kTrimEnd);
  if (start < end) std::swap(start, end);
  hc::WriteNumberSetting(hc::kTrimStart, start);
  hc::WriteNumberSetting(hc::kTrimEnd, end);
  if (!usable_) {
    life.piece = {};
    return;
  }
  life.piece = ChoosePathPiece(points_, start, end);
  Snap();
}

void CKP4HGMakeTrackFromPathScreen::Snap() {
  hc::WriteNumberSetting(hc::kTrimEnd, std::trunc(LengthTo(points_, life_->piece.newer)));
  hc::WriteNumberSetting(hc::kTrimStart, std::trunc(LengthTo(points_, life_->piece.older)));
}

bool CKP4HGMakeTrackFromPathScreen::DoClick(eC_Value x, eC_Value y) {
  if (!usable_ || !mapping_.Box().Contains(x, y)) return true;
  TapPathPiece(points_, life_->piece, mapping_.ToTask(x, y));
  Snap();
  InvalidateArea();
  return true;
}

bool CKP4HGMakeTrackFromPathScreen::DoDraw() {
  const bool drawn = CKP4BaseScreen::DoDraw();
  const PreviewDrawing draw(mapping_);
  draw.FillBox(kWhite);
  if (!usable_) {
    draw.CrossedBox();
    return drawn;
  }
  const auto newer = static_cast<std::size_t>(life_->piece.newer), older = static_cast<std::size_t>(life_->piece.older);
  draw.Polyline(points_, 0, newer, kBlack, 1);
  draw.Polyline(points_, newer, older, kGreen, 3);
  draw.Polyline(points_, older, points_.size(), kBlack, 1);
  DrawMarker(older, older - 1);
  DrawMarker(newer, newer + 1);
  return drawn;
}

void CKP4HGMakeTrackFromPathScreen::DrawMarker(std::size_t at, std::size_t neighbour) const {
  if (at >= points_.size() || neighbour >= points_.size()) return;
  const auto& p = points_[at];
  const auto& q = points_[neighbour];
  const float dx = q.x - p.x, dy = q.y - p.y;
  const float length = std::hypot(dx, dy);
  if (length <= 0) return;
  // Across the path in task coordinates, 6 pixels each way on screen, drawn whole: at a point on
  // the fit's edge it reaches a pixel past the box.
  const float half = 6 / mapping_.Scale();
  const float nx = -dy / length * half, ny = dx / length * half;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  gfx->SetForegroundColor(kRed.r, kRed.g, kRed.b, 255);
  gfx->SetLineWidth(1.0f);
  gfx->Line(mapping_.ScreenX(p.y - ny), mapping_.ScreenY(p.x - nx), mapping_.ScreenX(p.y + ny),
            mapping_.ScreenY(p.x + nx));
}

namespace {
[[maybe_unused]] const bool registered =
    RegisterScreen(kCurveFromPath, L"Curve From Path", &CreateScreen<CKP4HGMakeTrackFromPathScreen>,
                   ScreenStyles::kSettings, 0);
}
