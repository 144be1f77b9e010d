#include "Guidance/FieldDrawing.h"

#include <array>

namespace Guidance {

namespace {

constexpr double kBoundarySampleStep = 0.5;
constexpr double kRowSampleStep = 100.0;  // rows are straight: their ends are enough
constexpr double kTurnSampleStep = 0.2;

StripPoint ToStripPoint(const traj::Vector2& p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Unit left normal of from -> to. Successive samples never coincide: the chains drop repeated
// vertices and the samples lie a step apart.
void LeftNormalTowards(const traj::Vector2& from, const traj::Vector2& to, traj::Vector2& normal) {
  const traj::Vector2 d = to - from;
  normal = d.LeftPerpendicular() * (1.0 / d.Length());
}

void AppendPair(Strip& strip, const traj::Vector2& p, const traj::Vector2& normal) {
  strip.push_back(ToStripPoint(p + kStripHalfWidth * normal));
  strip.push_back(ToStripPoint(p - kStripHalfWidth * normal));
}

// The drawing list a field's sampler fills, as plane points for the strip normals. The last
// sample sits 1e-10 before the chain's end, so it and the one before can round to one float
// point: a repeated point is dropped, and no normal is taken from a step of length 0.
template <typename Sampler>
void Sample(std::vector<traj::Vector2>& samples, Sampler sampler) {
  std::vector<Yt::YVector3f> points;
  sampler(points);
  samples.clear();
  for (const auto& p : points) {
    const traj::Vector2 q{p.x, p.y};
    if (samples.empty() || q.x != samples.back().x || q.y != samples.back().y) samples.push_back(q);
  }
}

void DrawPoints(IGuidanceCanvas& canvas, Primitive primitive, const StripPoint* points, std::size_t count) {
  if (count > 0) canvas.Draw(primitive, points->data(), count, sizeof(StripPoint));
}

}  // namespace

std::vector<Strip> BuildBoundaryStrips(const GuidanceField& field) {
  std::vector<Strip> strips;
  std::vector<traj::Vector2> samples;
  for (std::size_t i = 0; i < field.boundary.Outlines().size(); ++i) {
    Sample(samples, [&](std::vector<Yt::YVector3f>& points) { field.SampleBoundary(i, points, kBoundarySampleStep); });
    Strip strip;
    traj::Vector2 normal{0, 1};
    for (std::size_t j = 1; j < samples.size(); ++j) {
      LeftNormalTowards(samples[j - 1], samples[j], normal);
      AppendPair(strip, samples[j], normal);
    }
    if (!strip.empty()) {
      const StripPoint first = strip[0], second = strip[1];
      strip.push_back(first);
      strip.push_back(second);
    }
    strips.push_back(std::move(strip));
  }
  return strips;
}

std::vector<Strip> BuildSwathStrips(const GuidanceField& field) {
  std::vector<Strip> strips;
  std::vector<traj::Vector2> samples;
  for (std::size_t i = 0; i < field.path.size(); ++i) {
    const bool row = i < field.isRow.size() && field.isRow[i];
    Sample(samples, [&](std::vector<Yt::YVector3f>& points) {
      field.SampleSwath(i, points, row ? kRowSampleStep : kTurnSampleStep);
    });
    Strip strip;
    // The last point keeps the normal of the piece before it.
    traj::Vector2 normal{1, 0};
    for (std::size_t j = 0; j < samples.size(); ++j) {
      if (j + 1 < samples.size()) LeftNormalTowards(samples[j], samples[j + 1], normal);
      AppendPair(strip, samples[j], normal);
    }
    strips.push_back(std::move(strip));
  }
  return strips;
}

void DrawStrip(IGuidanceCanvas& canvas, const Strip& strip, bool thin) {
  if (strip.empty()) return;
  if (thin)
    canvas.Draw(Primitive::LineStrip, strip[0].data(), strip.size() / 2, 2 * sizeof(StripPoint));
  else
    canvas.Draw(Primitive::TriangleStrip, strip[0].data(), strip.size(), sizeof(StripPoint));
}

void DrawArrow(IGuidanceCanvas& canvas, const traj::Vector2& base, const traj::Vector2& direction, float r, float g,
               float b, float width, float length) {
  canvas.SetColour({r, g, b, 1.0f});
  const traj::Vector2 half = direction.LeftPerpendicular() * (width / 2.0);
  const std::array<StripPoint, 3> triangle{ToStripPoint(base + half), ToStripPoint(base - half),
                                           ToStripPoint(base + direction * length)};
  DrawPoints(canvas, Primitive::Triangles, triangle.data(), triangle.size());
}

void DrawCoverage(IGuidanceCanvas& canvas, const Coverage& coverage, const traj::Vector2& position,
                  const traj::Vector2& heading, const Rgba& colour) {
  canvas.SetColour(colour);
  const std::vector<CoveragePoint>& points = coverage.Points();
  if (points.empty()) return;
  std::size_t from = 0;
  for (const std::size_t end : coverage.RunEnds()) {
    if (end > from && end <= points.size()) DrawPoints(canvas, Primitive::TriangleStrip, &points[from], end - from);
    from = end;
  }
  if (from < points.size()) DrawPoints(canvas, Primitive::TriangleStrip, &points[from], points.size() - from);
  if (coverage.RunOpen() && points.size() >= 2) {
    std::array<StripPoint, 4> band{points[points.size() - 2], points.back(), {}, {}};
    coverage.EdgePoints(position, heading, band[2], band[3]);
    DrawPoints(canvas, Primitive::TriangleStrip, band.data(), band.size());
  }
}

}  // namespace Guidance
