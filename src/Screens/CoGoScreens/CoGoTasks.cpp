#include "Screens/CoGoScreens/CoGoTasks.h"

#include <cmath>
#include <cwchar>

#include "Coordinates/CoGoComputations.h"
#include "Coordinates/PolygonCuts.h"

namespace CoGoScreens {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

bool IsFinitePoint(const CoordPoint& p) {
  return std::isfinite(p.GetNorth()) && std::isfinite(p.GetEast()) && std::isfinite(p.GetElevation());
}

}  // namespace

bool SolveInverse(const CoordPoint& p1, const CoordPoint& p2, InverseResult& result) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2)) return false;
  double azimuth = 0;
  CoGo::Inverse(p1, p2, result.distance, azimuth);
  result.azimuthDegrees = azimuth * kRadiansToDegrees;
  result.heightDifference = p2.GetElevation() - p1.GetElevation();
  return true;
}

bool SolveDirect(const CoordPoint& p1, double azimuthDegrees, double distance, double heightDifference,
                 CoordPoint& p2) {
  if (!IsFinitePoint(p1) || !std::isfinite(azimuthDegrees) || !std::isfinite(distance) ||
      !std::isfinite(heightDifference))
    return false;
  const double azimuth = azimuthDegrees * kDegreesToRadians;
  CoordPoint made = p1;
  made.SetNorth(p1.GetNorth() + distance * std::cos(azimuth));
  made.SetEast(p1.GetEast() + distance * std::sin(azimuth));
  made.SetElevation(p1.GetElevation() + heightDifference);
  if (!IsFinitePoint(made)) return false;
  p2 = made;
  return true;
}

RingMeasure MeasureRing(const CoGo::PointList& points) {
  RingMeasure ring;
  ring.count = static_cast<int>(points.size());
  if (points.empty()) return ring;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CoordPoint& a = points[i];
    const CoordPoint& b = points[(i + 1) % points.size()];
    const double dN = a.GetNorth() - b.GetNorth();
    const double dE = a.GetEast() - b.GetEast();
    ring.perimeter += std::sqrt(dE * dE + dN * dN);
    ring.area += dN * (a.GetEast() + b.GetEast()) * 0.5;
  }
  ring.perimeter = std::fabs(ring.perimeter);
  ring.area = std::fabs(ring.area);
  ring.simple = points.size() < 4 || CoGo::IsSimplePolygon(points);
  return ring;
}

DivideOutcome DivideSegment(const CoordPoint& a, const CoordPoint& b, bool numberMode, double value,
                            CoGo::PointList& points) {
  if (!IsFinitePoint(a) || !IsFinitePoint(b) || !std::isfinite(value)) return DivideOutcome::kNoSolution;
  const double v = std::fabs(value);
  if (numberMode && v != std::trunc(v)) return DivideOutcome::kNoSolution;
  double length = 0, azimuth = 0;
  CoGo::Inverse(a, b, length, azimuth);
  // Counted before any point is made: a huge count must not reach the allocator.
  const double expected = numberMode ? v : (v > 0 ? std::ceil(length / v) - 1 : 0);
  if (expected > kMaxDivisionPoints) return DivideOutcome::kTooManyPoints;
  CoGo::PointList made;
  if (!CoGo::DivideLine(a, b, v, !numberMode, made)) return DivideOutcome::kNoSolution;
  if (made.size() > static_cast<std::size_t>(kMaxDivisionPoints)) return DivideOutcome::kTooManyPoints;
  points.insert(points.end(), made.begin(), made.end());
  return DivideOutcome::kSolved;
}

std::wstring DivisionPointName(int index, int count, bool numberMode, double increment) {
  wchar_t text[64];
  if (numberMode) {
    std::swprintf(text, 64, count < 1000 ? L"line_%02d" : L"line_%03d", index + 1);
  } else {
    const double x = (index + 1) * std::fabs(increment);
    const long long hundreds = static_cast<long long>(std::trunc(x * 0.01));
    std::swprintf(text, 64, L"line_%lld+%.1f", hundreds, x - static_cast<double>(hundreds) * 100.0);
  }
  return text;
}

}  // namespace CoGoScreens
