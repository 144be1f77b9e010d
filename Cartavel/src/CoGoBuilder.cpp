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
    default: return kind;
  }
}

void Require(bool condition, const char* message) {
  if (!condition) throw std::invalid_argument(message);
}

// A count of zero or less is an empty list: the walks over it run no step.
void RequireList(const MarshalCoGoPoint* points, std::int32_t count, const char* name) {
  Require(count <= 0 || points != nullptr, name);
}

// How many source and target points each kind reads at fixed places.
struct FixedPoints {
  int sources;
  int targets;
};

FixedPoints FixedPointsOf(std::int32_t kind) {
  switch (kind) {
    case K::Direct: return {1, 1};
    case K::Traverse: case K::IntersectionBB: case K::IntersectionAA: case K::IntersectionAD: return {2, 1};
    case K::Offset: return {2, 1};
    case K::DivideLine: case K::StakeoutLine: case K::StakeoutCurve: return {2, 0};
    case K::Diagonals: return {4, 0};
    default: return {0, 0};
  }
}

}  // namespace

void CoGoBuilder::Validate(const MarshalCoGoObject& o) {
  RequireList(o.sourcePoints, o.sourceCount, "Invalid CoGo source points");
  RequireList(o.targetPoints, o.targetCount, "Invalid CoGo target points");
  const std::int32_t kind = Canonical(o.kind);
  const FixedPoints fixed = FixedPointsOf(kind);
  Require(fixed.sources == 0 || o.sourceCount >= fixed.sources, "Too few CoGo source points");
  Require(fixed.targets == 0 || o.targetCount >= fixed.targets, "Too few CoGo target points");
  switch (kind) {
    case K::Offset:
      Require(o.auxPoints != nullptr && o.auxCount >= 1, "Too few CoGo auxiliary points");
      break;
    case K::IntersectionBD:
      Require(o.targetCount <= 0 || o.sourceCount >= 1, "Too few CoGo source points");
      break;
    case K::StakeoutLine:
      Require(o.targetCount == 0 || (o.option >= 1 && o.option <= o.targetCount), "Invalid CoGo point group count");
      break;
    case K::Shift: case K::Rotate:
      Require(o.sourceCount <= 0 || o.targetCount >= o.sourceCount, "Too few CoGo target points");
      break;
    case K::AreaPerimeter: case K::PolylineLength:
      Require(o.text1 != nullptr && (kind == K::PolylineLength || o.text3 != nullptr), "Missing CoGo text");
      break;
    case K::TwoAreas:
      Require(o.text1 && o.text2 && o.text3 && o.text4, "Missing CoGo text");
      break;
    default: break;
  }
}

void CoGoBuilder::Build(CoGoManager& manager, const MarshalCoGoObject* object) {
  Require(object != nullptr, "Invalid CoGo object");
  Validate(*object);
  object_ = *object;
  manager_ = &manager;
  BuildKind();
  AddPointMarkers();
}

Layer* CoGoBuilder::NewLineLayer(RgbaColour colour) {
  Layer* layer = manager_->CreateLayer();
  layer->SetStyle({colour, GetRenderConfig().GetResources().labelFont, 2, 1, 1});
  layer->GetLayerAttributes().SetShowPointNames(true);
  layer->SetInnerCoordSystem(GetRelationalCoordSystem());
  return layer;
}

Layer* CoGoBuilder::NewResultLayer() { return NewLineLayer(kBlack); }

// Map shapes like the result layer's; only the north arrow carries the screen system itself.
Layer* CoGoBuilder::NewConstructionLayer() { return NewLineLayer(kGrey); }

void CoGoBuilder::AddPointMarkers() {
  const struct {
    RgbaColour colour;
    const MarshalCoGoPoint* points;
    int count;
  } markers[] = {{kRed, object_.targetPoints, object_.targetCount}, {kGreen, object_.sourcePoints, object_.sourceCount}};
  for (const auto& m : markers) {
    Layer* layer = manager_->CreateLayer();
    layer->GetLayerAttributes().SetShowPointNames(true);
    layer->SetStyle({m.colour, GetRenderConfig().GetResources().labelFont, 1, 1, 1});
    // The markers convert their positions while they are added: the layer's system comes first.
    layer->SetInnerCoordSystem(GetRelationalCoordSystem());
    for (int i = 0; i < m.count; ++i) layer->AddNamedPoint(m.points[i].position, m.points[i].name);
  }
}

boost::shared_ptr<LineStripShape> CoGoBuilder::Line(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                                    const std::wstring& label) {
  return CoGoLineStripShape::Create(GetCore(), label, from.position, to.position);
}

boost::shared_ptr<LineStripShape> CoGoBuilder::Arrow(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                                     const std::wstring& label) {
  return ArrowShape::Create(GetCore(), label, from.position, to.position);
}

boost::shared_ptr<LineStripShape> CoGoBuilder::NorthArrow() {
  const boost::shared_ptr<ArrowShape> arrow = ArrowShape::CreateNorthArrow(GetCore());
  arrow->SetInnerSystemOverride(GetAbsoluteCoordSystem());
  return arrow;
}

std::vector<MarshalUnivCoord> CoGoBuilder::ToCoordinateList(const MarshalCoGoPoint* points, int count) {
  std::vector<MarshalUnivCoord> list;
  list.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) list.push_back(points[i].position);
  return list;
}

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
    case K::IntersectionDD: NewConstructionLayer()->InsertLineShape(NorthArrow()); break;
    case K::IntersectionBD: {
      Layer* construction = NewConstructionLayer();
      construction->InsertLineShape(NorthArrow());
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
    case K::DivideLine: NewResultLayer()->InsertLineShape(Line(S(0), S(1))); break;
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
  const int n = object_.targetCount / object_.option;
  for (int g = 0; g < object_.option; ++g) result->InsertLineShape(Line(T(g * n), T((g + 1) * n - 1)));
}

void CoGoBuilder::BuildStakeoutCurve() {
  Layer* construction = NewConstructionLayer();
  construction->InsertLineShape(Line(S(0), S(1)));
  if (object_.targetCount <= 0) return;
  const auto a1 = Arrow(T(0), S(1));
  const auto a2 = Arrow(S(1), T(0), L"offset");
  Layer* result = NewResultLayer();
  result->InsertLineShape(a2);
  result->InsertLineShape(a1);
  for (int i = 1; i < object_.targetCount; ++i) construction->InsertLineShape(Line(T(i - 1), T(i)));
}

void CoGoBuilder::BuildFigures() {
  const std::int32_t kind = Canonical(object_.kind);
  const std::vector<MarshalUnivCoord> sources = ToCoordinateList(object_.sourcePoints, object_.sourceCount);
  boost::shared_ptr<LineStripShape> first;
  if (kind == K::PolylineLength) first = CoGoPolylineShape::Create(GetCore(), sources, L"", object_.text1);
  else first = CoGoPolygonShape::Create(GetCore(), sources, L"", object_.text1, object_.text3);
  Layer* result = NewResultLayer();
  result->GetLayerAttributes().SetShowPointNames(false);
  result->InsertLineShape(first);
  if (kind != K::TwoAreas) return;
  const auto second = CoGoPolygonShape::Create(GetCore(), ToCoordinateList(object_.targetPoints, object_.targetCount),
                                               L"", object_.text2, object_.text4);
  Layer* construction = NewConstructionLayer();
  construction->GetLayerAttributes().SetShowPointNames(false);
  construction->InsertLineShape(second);
}

}  // namespace Cartavel
