/*
 * Builds the preview of one CoGo object as a set of new layers. Build keeps the record, BuildKind
 * chooses the shapes by kind, and AddPointMarkers then adds one layer for the targets and one for
 * the sources, whatever the kind. Results go into black layers in the relational system, helper
 * lines and north arrows into grey layers in the absolute system. Shapes with map positions are
 * therefore given the relational system themselves before they are inserted.
 */
#include "CoGoBuilder.h"

#include "CoGoManager.h"
#include "CoGoShapes.h"
#include "Layer.h"
#include "RenderConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Cartavel {
namespace {

namespace K = CoGoObjectKind;

constexpr RgbaColour kBlack{0, 0, 0, 255};
constexpr RgbaColour kGrey{128, 128, 128, 255};
constexpr RgbaColour kRed{255, 0, 0, 255};
constexpr RgbaColour kGreen{0, 255, 0, 255};

// Kinds the host never sends are built as their twins.
std::int32_t Canonical(std::int32_t kind) {
  switch (kind) {
    case 11: return K::Diagonals;
    case 15: return K::DivideLine;
    case 21: return K::TwoAreas;
    // Any other kind passes through unchanged; one that BuildKind does not know ends up with its
    // point markers alone.
    default: return kind;
  }
}

}  // namespace

void CoGoBuilder::Build(const MarshalCoGoObject& object) {
  // Copies the record but not the lists it points to, so S, T and the texts can be relied on only
  // during this call.
  object_ = object;
  BuildKind();
  AddPointMarkers();
}

// Each call makes a further layer, so a caller with several shapes for one layer must hold on to
// the returned pointer. The system is set here, before the caller can insert anything.
Layer* CoGoBuilder::NewLineLayer(RgbaColour colour, const InnerCoordSystemBase* system) {
  Layer* layer = Manager().CreateLayer();
  layer->SetStyle({colour, GetRenderConfig().GetResources().labelFont, 2, 1, 1});
  layer->GetLayerAttributes().SetShowPointNames(true);
  layer->SetInnerCoordSystem(system);
  return layer;
}

Layer* CoGoBuilder::NewResultLayer() { return NewLineLayer(kBlack, GetRelationalCoordSystem()); }

// The screen system is the north arrow's; the lines, arrows and figures placed beside it carry
// the map's system themselves (Line, Arrow, BuildFigures), so they stay where their points are.
Layer* CoGoBuilder::NewConstructionLayer() { return NewLineLayer(kGrey, GetAbsoluteCoordSystem()); }

CoGoManager& CoGoBuilder::Manager() { return GetLayersDrawingManager().GetCoGoManager(); }

void CoGoBuilder::AddPointMarkers() {
  const struct {
    RgbaColour colour;
    const MarshalCoGoPoint* points;
    int count;
  } markers[] = {{kRed, object_.targetPoints, object_.targetCount}, {kGreen, object_.sourcePoints, object_.sourceCount}};
  for (const auto& m : markers) {
    Layer* layer = Manager().CreateLayer();
    layer->GetLayerAttributes().SetShowPointNames(true);
    layer->SetStyle({m.colour, GetRenderConfig().GetResources().labelFont, 1, 1, 1});
    // The index places each marker as it is added: the layer needs its system first, since a new
    // layer's none system fails every question.
    layer->SetInnerCoordSystem(GetRelationalCoordSystem());
    // A count of zero adds no point, but the layer has been created all the same.
    for (int i = 0; i < m.count; ++i) layer->AddNamedPoint(m.points[i].position, m.points[i].name);
  }
}

boost::shared_ptr<LineStripShape> CoGoBuilder::Line(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                                    const std::wstring& label) {
  return OnTheMap(CoGoLineStripShape::Create(GetCore(), label, from.position, to.position));
}

boost::shared_ptr<LineStripShape> CoGoBuilder::Arrow(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                                     const std::wstring& label) {
  return OnTheMap(ArrowShape::Create(GetCore(), label, from.position, to.position));
}

boost::shared_ptr<LineStripShape> CoGoBuilder::OnTheMap(const boost::shared_ptr<LineStripShape>& shape) {
  // In a result layer this equals the layer's own system. In a construction layer it is what keeps
  // map positions from being read in the absolute system, because GetInnerSystem asks the override
  // first.
  shape->SetInnerSystemOverride(GetRelationalCoordSystem());
  return shape;
}

// Not passed through OnTheMap: the arrow belongs to the screen and must not be given the map's
// system.
boost::shared_ptr<LineStripShape> CoGoBuilder::NorthArrow() { return ArrowShape::CreateNorthArrow(GetRenderConfig()); }

std::vector<MarshalUnivCoord> CoGoBuilder::ToCoordinateList(const MarshalCoGoPoint* points, int count) {
  std::vector<MarshalUnivCoord> list;
  // A negative count is raised to zero first, since as an unsigned size it would become a huge
  // reservation and throw.
  list.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) list.push_back(points[i].position);
  return list;
}

// The counts are not consulted for the fixed points, so the record must hold what its kind reads:
// Diagonals, for example, takes S(0) to S(3).
void CoGoBuilder::BuildKind() {
  switch (Canonical(object_.kind)) {
    case K::Direct: {
      const auto a = Line(T(0), S(0), L"D");
      const auto n = NorthArrow();
      NewResultLayer()->InsertLineShape(a);
      NewConstructionLayer()->InsertLineShape(n);
      break;
    }
    case K::Traverse: {
      // Made before b but inserted after it. Serials follow the order of creation, so exchanging
      // these two calls would change the order that GetSerial gives.
      const auto a = Line(S(1), T(0), L"D");
      const auto b = Line(S(0), S(1));
      const auto n = NorthArrow();
      Layer* result = NewResultLayer();
      result->InsertLineShape(b);
      result->InsertLineShape(a);
      NewConstructionLayer()->InsertLineShape(n);
      break;
    }
    case K::Offset: {
      const auto a = Arrow(S(0), S(1));
      NewConstructionLayer()->InsertLineShape(a);
      // The offset is drawn as two legs that meet here: D1 runs from S(0) to this point and D2
      // from it to T(0). The point gets no marker, as AddPointMarkers reads only the target and
      // source lists.
      const MarshalCoGoPoint& x = object_.auxPoints[0];
      const auto d2 = Line(x, T(0), L"D2");
      const auto d1 = Line(S(0), x, L"D1");
      Layer* result = NewResultLayer();
      result->InsertLineShape(d1);
      result->InsertLineShape(d2);
      break;
    }
    case K::IntersectionBB: {
      const auto a = Line(S(1), T(0));
      const auto b = Line(S(0), T(0));
      const auto n1 = NorthArrow();
      const auto n2 = NorthArrow();
      Layer* construction = NewConstructionLayer();
      for (const auto& shape : {n2, n1, b, a}) construction->InsertLineShape(shape);
      break;
    }
    // No lines are drawn for this kind; the points show through their markers.
    case K::IntersectionDD: {
      const auto n = NorthArrow();
      NewConstructionLayer()->InsertLineShape(n);
      break;
    }
    case K::IntersectionBD: {
      const auto n = NorthArrow();
      Layer* construction = NewConstructionLayer();
      construction->InsertLineShape(n);
      // One line from the first source to each solution: two targets give two lines, none leaves
      // just the north arrow.
      for (int i = 0; i < object_.targetCount; ++i) construction->InsertLineShape(Line(S(0), T(i)));
      break;
    }
    case K::IntersectionAA: {
      const auto a = Line(S(0), T(0));
      const auto b = Line(S(1), T(0));
      const auto c = Line(S(0), S(1));
      const auto n = NorthArrow();
      Layer* construction = NewConstructionLayer();
      for (const auto& shape : {n, c, b, a}) construction->InsertLineShape(shape);
      break;
    }
    case K::IntersectionAD: {
      const auto a = Line(S(0), T(0));
      const auto b = Line(S(0), S(1));
      const auto n = NorthArrow();
      Layer* construction = NewConstructionLayer();
      for (const auto& shape : {n, b, a}) construction->InsertLineShape(shape);
      break;
    }
    case K::DivideLine: {
      const auto a = Line(S(0), S(1));
      NewResultLayer()->InsertLineShape(a);
      break;
    }
    case K::Diagonals: {
      const auto a = Line(S(1), S(3));
      const auto b = Line(S(0), S(2));
      Layer* result = NewResultLayer();
      result->InsertLineShape(b);
      result->InsertLineShape(a);
      break;
    }
    case K::StakeoutLine: BuildStakeoutLine(); break;
    case K::StakeoutCurve: BuildStakeoutCurve(); break;
    case K::Shift:
    case K::Rotate: {
      Layer* construction = NewConstructionLayer();
      // Source and target are paired by index, so there must be at least as many targets as
      // sources.
      for (int i = 0; i < object_.sourceCount; ++i) construction->InsertLineShape(Arrow(S(i), T(i)));
      break;
    }
    case K::AreaPerimeter:
    case K::PolylineLength:
    case K::TwoAreas: BuildFigures(); break;
    default: break;  // only the markers
  }
}

void CoGoBuilder::BuildStakeoutLine() {
  Layer* result = NewResultLayer();
  result->InsertLineShape(Line(S(0), S(1)));
  if (object_.targetCount == 0) return;
  // The targets lie group after group and option is the number of groups, which must not be zero
  // once there are targets. With 6 targets and option 2, n is 3 and the lines join T(0) to T(2)
  // and T(3) to T(5). A seventh target would be left over and get only its marker.
  const int n = object_.targetCount / object_.option;
  // A preview with fewer points than groups (the lines made before a failing one) has groups of
  // no point: there is nothing to join, and T(-1) lies before the list.
  if (n <= 0) return;
  for (int g = 0; g < object_.option; ++g) result->InsertLineShape(Line(T(g * n), T((g + 1) * n - 1)));
}

void CoGoBuilder::BuildStakeoutCurve() {
  Layer* construction = NewConstructionLayer();
  construction->InsertLineShape(Line(S(0), S(1)));
  // Without targets the preview is the single line S(0) to S(1), and no result layer is made.
  if (object_.targetCount <= 0) return;
  const auto a1 = Arrow(T(0), S(1));
  // Covers the same span as a1 in the opposite direction; only one of the two carries the label,
  // so the text is not doubled.
  const auto a2 = Arrow(S(1), T(0), L"offset");
  Layer* result = NewResultLayer();
  result->InsertLineShape(a2);
  result->InsertLineShape(a1);
  // Joins neighbouring targets into a chain: four targets give three lines, a single one gives
  // none.
  for (int i = 1; i < object_.targetCount; ++i) construction->InsertLineShape(Line(T(i - 1), T(i)));
}

void CoGoBuilder::BuildFigures() {
  // object_ still holds the kind as the host sent it. Without Canonical, kind 21 would fail the
  // TwoAreas test below and lose its second figure.
  const std::int32_t kind = Canonical(object_.kind);
  const std::vector<MarshalUnivCoord> sources = ToCoordinateList(object_.sourcePoints, object_.sourceCount);
  boost::shared_ptr<LineStripShape> first;
  if (kind == K::PolylineLength) first = CoGoPolylineShape::Create(GetCore(), sources, L"", object_.text1);
  else first = CoGoPolygonShape::Create(GetCore(), sources, L"", object_.text1, object_.text3);
  Layer* result = NewResultLayer();
  // Turns off the names that NewLineLayer switched on; the marker layers still show theirs.
  result->GetLayerAttributes().SetShowPointNames(false);
  // The first figure needs no OnTheMap, because the result layer is already in the relational
  // system.
  result->InsertLineShape(first);
  if (kind != K::TwoAreas) return;
  // The second figure goes into a construction layer, so it must carry the map's system itself. It
  // takes text2 and text4, where the first polygon took text1 and text3.
  const auto second = OnTheMap(CoGoPolygonShape::Create(
      GetCore(), ToCoordinateList(object_.targetPoints, object_.targetCount), L"", object_.text2, object_.text4));
  Layer* construction = NewConstructionLayer();
  construction->GetLayerAttributes().SetShowPointNames(false);
  construction->InsertLineShape(second);
}

}  // namespace Cartavel
