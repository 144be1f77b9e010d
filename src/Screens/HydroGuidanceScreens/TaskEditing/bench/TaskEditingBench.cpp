// The work behind the big lists and the path preview: listing 5 000 special points into the
// table model of "Track Base Points" (147) and "Select point to edit" (148), and one redraw of
// the path preview (158) over 3 000 recorded points on Mesa's software renderer at 800 x 480.
#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <cmath>

#include "Controls/Tables/ModelItems.h"
#include "Commands/HydroCommands/ConstructionListCommands.h"
#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/StretchSelection.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace {

using namespace HydroTaskEditing;

// The points fill a grid 100 wide, each with its own place and name: i = 4999 gives (99, 49) and
// "Point 4999".
std::vector<HydroGuidance::SpecialPoint> Points(int count) {
  std::vector<HydroGuidance::SpecialPoint> points;
  for (int i = 0; i < count; ++i)
    points.push_back({true, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, L"Point " + std::to_wstring(i)});
  return points;
}

// Removing the rows leaves the columns, so the column is added only when there is none yet; a
// second fill of the same model would not widen it. Each item gets its text twice, as the shown
// text and as the data value behind it.
void Fill(CGUITableModel& model, const std::vector<std::wstring>& texts) {
  model.RemoveAllRows();
  if (model.GetNumberOfColumns() == 0) model.AddColumn("Point Name");
  for (const auto& text : texts) {
    auto* item = new CKP4ModelItemText(eC_String(text));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(text)));
    model.SetItem(model.AddRow(), 0, item);
  }
}

void ListTrackBasePoints(benchmark::State& state) {
  const auto points = Points(5000);
  // Marks are zero-based point indices in marking order; 4999 is the last of the 5000 points.
  const std::vector<int> marked{3, 70, 4999};
  for (auto _ : state) {
    // The model lives inside the loop, so making and destroying it are part of the time measured.
    CGUITableModel model;
    Fill(model, HydroGuidanceCommands::ConstructionRowTexts(points, marked));
    benchmark::DoNotOptimize(model.GetNumberOfRows());
  }
}
BENCHMARK(ListTrackBasePoints)->Unit(benchmark::kMillisecond);

void ListPointsToEdit(benchmark::State& state) {
  const auto points = Points(5000);
  for (auto _ : state) {
    CGUITableModel model;
    std::vector<std::wstring> names;
    for (const auto& point : points) names.push_back(ListName(point.name));
    Fill(model, names);
    benchmark::DoNotOptimize(model.GetNumberOfRows());
  }
}
BENCHMARK(ListPointsToEdit)->Unit(benchmark::kMillisecond);

void PathPreviewRedraw(benchmark::State& state) {
  auto* gfx = new CGfxWrapEGL_OGLES1_1(nullptr, nullptr);
  CGfxWrap::SetInstance(gfx);
  // SkipWithError does not leave the function, so the return is needed. The graphics instance is
  // global and is given back on this way out too.
  if (!gfx->Init()) {
    CGfxWrap::DeleteInstance();
    state.SkipWithError("headless EGL is not available");
    return;
  }
  PointList path;
  for (int i = 0; i < 3000; ++i)
    path.push_back({static_cast<float>(200 * std::sin(i * 0.01)), static_cast<float>(i * 0.8), 0});
  PreviewMapping mapping({5, 111, 795, 427});
  mapping.Fit(path);
  // Mapping and piece are worked out once before the loop, which leaves just the drawing in the
  // measured time.
  const PathPiece piece = ChoosePathPiece(path, 1500, 300);
  for (auto _ : state) {
    glViewport(0, 0, 800, 480);
    const PreviewDrawing draw(mapping);
    draw.FillBox(kWhite);
    // The three runs share their end indices, newer and older, so the black, green and black parts
    // follow one another along the path.
    draw.Polyline(path, 0, static_cast<std::size_t>(piece.newer), kBlack, 1);
    draw.Polyline(path, static_cast<std::size_t>(piece.newer), static_cast<std::size_t>(piece.older), kGreen, 3);
    draw.Polyline(path, static_cast<std::size_t>(piece.older), path.size(), kBlack, 1);
    // glFinish waits until the drawing is done; without it the loop could time little more than
    // the queueing of commands.
    glFinish();
  }
  CGfxWrap::DeleteInstance();
}
BENCHMARK(PathPreviewRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
