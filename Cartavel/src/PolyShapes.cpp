/*
 * Builds the label lines of polylines and polygons, closes polygons, and draws a trajectory's
 * start dot and arrow head. A setter stores the raw text and then invalidates the cached line,
 * whose handler translates the format and puts the value in. Each GetLabelText adds its line below
 * that of its base class, so a polygon shows its perimeter above its area.
 */
#include "PolyShapes.h"

#include "Controller.h"
#include "RenderConfig.h"
#include "Utils/Formats/FormattedStringBuilder.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace Cartavel {

namespace {
const wchar_t* OrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }
}  // namespace

PolylineShape::PolylineShape(MapControlCore& core) : LineStripShape(core) {
  // The handler reads perimeterText_ through this when it runs, so the text must be stored before
  // the label is invalidated.
  perimeterLabel_.SetHandler([this] { return TranslatedLine(L"P = %1%", perimeterText_); });
}

std::wstring PolylineShape::TranslatedLine(const wchar_t* format, const std::wstring& value) {
  // The deleter releases the host's string on every way out, exceptions included; its characters
  // are copied into translated before that.
  std::unique_ptr<Dll::ITString<wchar_t>, void (*)(Dll::ITString<wchar_t>*)> text(GetHostRecord().textProvider->Translate(format, L"Map Screen"),
                                                            [](Dll::ITString<wchar_t>* t) { Dll::ReleaseObject(t); });
  const std::wstring translated = text->GetString();
  // A translation that is no usable template shows the untranslated format instead.
  for (const std::wstring& candidate : {translated, std::wstring(format)}) {
    try {
      return (Util::FormattedStringBuilder(candidate.c_str()) % value).Str();
    } catch (const std::exception&) {
    }
  }
  // Reached when neither template can be formatted: the bare value is shown.
  return value;
}

void PolylineShape::SetPerimeterText(const wchar_t* text) {
  perimeterText_ = OrEmpty(text);
  perimeterLabel_.Invalidate();
  GetController().RequestRedraw();
}

void PolylineShape::Init(const LineStripRecord& record) {
  LineStripShape::Init(record);
  SetPerimeterText(record.perimeterText);
}

std::wstring PolylineShape::GetLabelText() {
  const std::wstring name = LineStripShape::GetLabelText();
  const std::wstring& perimeter = perimeterLabel_.Get();
  // The test is on the formatted line, not on the raw text: an empty text still gives "P = " from
  // the untranslated format, and the line stays.
  return perimeter.empty() ? name : name + L"\n" + perimeter;
}

PolygonShape::PolygonShape(MapControlCore& core) : PolylineShape(core) {
  areaLabel_.SetHandler([this] { return TranslatedLine(L"Area = %1%", areaText_); });
}

void PolygonShape::SetAreaText(const wchar_t* text) {
  areaText_ = OrEmpty(text);
  areaLabel_.Invalidate();
}

void PolygonShape::Init(const LineStripRecord& record) {
  PolylineShape::Init(record);
  SetAreaText(record.areaText);
}

std::wstring PolygonShape::GetLabelText() {
  const std::wstring polyline = PolylineShape::GetLabelText();
  const std::wstring& area = areaLabel_.Get();
  return area.empty() ? polyline : polyline + L"\n" + area;
}

// With 4 stored vertices, index 4 gives vertex 0 again. The base count is asked for by name, since
// the polygon's own is already one higher.
SimplePointShape* PolygonShape::GetPoint(std::size_t index) {
  return LineStripShape::GetPoint(index == LineStripShape::GetPointCount() ? 0 : index);
}

// An empty polygon stays at 0, because there is no first vertex to repeat.
std::size_t PolygonShape::GetPointCount() {
  const std::size_t n = LineStripShape::GetPointCount();
  return n == 0 ? 0 : n + 1;
}

void TrajectoryShape::Accept(AbstractShapeVisitor& visitor) {
  if (visitor.SkipsTrajectories(this)) return;
  LineStripShape::Accept(visitor);
}

boost::shared_ptr<SimplePointShape> TrajectoryShape::CreatePoint() {
  return boost::make_shared<SimplePointShape>(GetCore());
}

void TrajectoryShape::DrawDecorations() {
  const std::vector<OpenGL::Vertex2>& positions = GetVertexPositions();
  if (positions.empty()) return;
  const IShapeLayer& layer = Layer();
  GraphicState start;
  start.colour = layer.GetShapeStyle().colour;
  start.pointSize = 14;
  start.useViewMatrix = GetInnerSystem().UsesViewMatrix();
  BufferedRender& buffer = GetBufferedRender();
  // The batch is chosen before the primitives are added, as AddPrimitives is given no state of its
  // own.
  buffer.GetBatch({start, {layer.GetDrawingLevel(), 1, 0}});
  buffer.AddPrimitives(PrimitiveType::Points, &positions.front(), 1);
  DrawArrowHead(*this, positions, MakeLineGraphicState(), GetInnerSystem().GetMatrix(GetCore()).m[0]);
}

// Steps back from the last vertex along the last segment to the middle of the base, then sideways
// to both corners. With the tip at (100, 0), the previous vertex at (50, 0) and scale 2, the base
// is at (95, 0) and the corners are (95, 5) and (95, -5).
void DrawArrowHead(LineStripShape& line, const std::vector<OpenGL::Vertex2>& positions, const BatchKey& state,
                   double scale) {
  if (positions.size() < 2) return;
  const nv::vec2<double> tip(positions.back().x, positions.back().y);
  const nv::vec2<double> previous(positions[positions.size() - 2].x, positions[positions.size() - 2].y);
  const nv::vec2<double> delta = previous - tip;
  const double length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // Two equal last vertices give no direction: the zero vector puts all three corners on the tip
  // instead of dividing by zero.
  const nv::vec2<double> d = length > 0.0 ? delta / length : nv::vec2<double>(0.0, 0.0);
  // A matrix that collapses the view (its first element 0) leaves the offsets as they are
  // rather than putting the head at infinity.
  const double divisor = scale != 0.0 ? scale : 1.0;
  const nv::vec2<double> base = tip + (d * 10.0) / divisor;
  const nv::vec2<double> n(-d.y, d.x);
  const nv::vec2<double> a = base - (n * 10.0) / divisor;
  const nv::vec2<double> b = base + (n * 10.0) / divisor;
  const OpenGL::Vertex2 triangle[3] = {{static_cast<float>(tip.x), static_cast<float>(tip.y)},
                                       {static_cast<float>(a.x), static_cast<float>(a.y)},
                                       {static_cast<float>(b.x), static_cast<float>(b.y)}};
  BufferedRender& buffer = line.GetBufferedRender();
  buffer.GetBatch(state);
  buffer.AddPrimitives(PrimitiveType::Triangles, triangle, 3);
}

}  // namespace Cartavel
