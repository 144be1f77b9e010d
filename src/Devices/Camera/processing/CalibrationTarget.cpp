/*
 * Draws an artificial photograph of the marker target by projecting each marker's corners through
 * a pinhole model and filling the box around them. The layers go on in order: background, markers,
 * stray patch, then noise over everything. The marker centres come from the same projection with
 * the tilt set to zero, so they agree with the picture of an untilted target.
 */
#include "Devices/Camera/processing/CalibrationTarget.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>

namespace CalibrationTarget {

namespace {

constexpr int kColumns = 19;
constexpr int kRows = 13;
constexpr double kPi = 3.14159265358979323846;
const CameraImage::Colour kBackground{176, 178, 172};
const CameraImage::Colour kMarkerColour{205, 38, 42};

struct Projector {
  double cx, cy, distance, c, s;
  // Target-plane millimetres to pixels.
  void operator()(double tx, double ty, double& u, double& v) const {
    // The turn moves a point in depth as well as sideways. At 800 mm and 30 degrees, tx = 360
    // lands about 573 pixels right of the centre, but tx = -360 about 905 pixels left of it.
    const double x = tx * c, z = distance + tx * s;
    u = cx + kFocalPixels * x / z;
    v = cy + kFocalPixels * ty / z;
  }
};

Projector MakeProjector(const Options& o) {
  const double t = o.tiltDegrees * kPi / 180;
  return {o.width / 2.0, o.height / 2.0, o.distance, std::cos(t), std::sin(t)};
}

// The 187 inner markers go first, row by row: k = 0 gives (1, 1) and k = 17 gives (1, 2). The set
// absorbs a node that comes up twice.
std::set<std::pair<int, int>> Dropped(int drop) {
  std::set<std::pair<int, int>> out;
  const int inner = (kColumns - 2) * (kRows - 2);
  for (int k = 0; k < drop && k < kColumns * kRows; ++k) {
    if (k < inner) {
      out.emplace(1 + k % (kColumns - 2), 1 + k / (kColumns - 2));
    } else {
      // Past the inner markers the border goes too.
      const int b = k - inner;
      out.emplace(b % kColumns, b / kColumns == 0 ? 0 : kRows - 1);
    }
  }
  return out;
}

int Clamp(int v) { return std::clamp(v, 0, 255); }

}  // namespace

void MarkerCentre(const Options& options, int i, int j, double& x, double& y) {
  Options flat = options;
  flat.tiltDegrees = 0;
  MakeProjector(flat)((i - 9) * kSpacingMm, (j - 6) * kSpacingMm, x, y);
}

CameraImage Make(const Options& o) {
  CameraImage image(o.width, o.height, o.width, o.height);
  image.SetSensorFlag(o.bottomCamera);
  image.SetDrawingColour(kBackground);
  image.Clear();
  const Projector project = MakeProjector(o);
  const std::set<std::pair<int, int>> dropped = Dropped(o.drop);
  image.SetDrawingColour(kMarkerColour);
  const double half = kMarkerSideMm / 2;
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      if (dropped.count({i, j}) != 0) continue;
      const double tx = (i - 9) * kSpacingMm, ty = (j - 6) * kSpacingMm;
      // A tilted marker projects to a trapezium; what gets filled is the upright box around its
      // four corners.
      double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
      for (const double dx : {-half, half}) {
        for (const double dy : {-half, half}) {
          double u = 0, v = 0;
          project(tx + dx, ty + dy, u, v);
          left = std::min(left, u), right = std::max(right, u), top = std::min(top, v), bottom = std::max(bottom, v);
        }
      }
      // The edges are rounded, not the size: in the default picture the centre marker runs from x
      // = 1006 to 1042, 36 pixels.
      const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
      image.FillRect(x0, y0, static_cast<int>(std::lround(right)) - x0, static_cast<int>(std::lround(bottom)) - y0);
    }
  }
  if (o.strayObject) {
    // Half a spacing right and below the centre marker: far from every node.
    double u = 0, v = 0;
    project(kSpacingMm / 2, kSpacingMm / 2, u, v);
    // Half a marker's side as it appears in the picture: 18 pixels at 800 mm.
    const int side = static_cast<int>(kFocalPixels * kMarkerSideMm / o.distance / 2);
    image.FillRect(static_cast<int>(u) - side / 2, static_cast<int>(v) - side / 2, side, side);
  }
  if (o.noise > 0) {
    // The fixed seed repeats the same noise on every run with the same standard library.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delta(-o.noise, o.noise);
    std::uint8_t* p = image.Pixels();
    for (int y = 0; y < o.height; ++y) {
      for (int x = 0; x < o.width; ++x) {
        std::uint8_t* px = p + 3 * (static_cast<std::size_t>(y) * o.width + x);
        // Clamped before narrowing, because 205 + 60 = 265 would otherwise wrap round to 9.
        for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(Clamp(px[k] + delta(random)));
      }
    }
  }
  return image;
}

}  // namespace CalibrationTarget
