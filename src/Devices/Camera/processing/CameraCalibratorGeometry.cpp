/*
 * Converts between image pixels, camera directions and world directions, and supplies the
 * geometric steps of the image calibration. The pixel conversions do not search the grid: they map
 * through the four nodes just inside its border, with MapFourCorners taking pixels and tangent
 * pairs in either direction. World conversions only reorder axes and apply a matrix.
 * FillTargetDirections, ExtrapolateNode and DrawDetectionOverlay serve CalibrateFromImage, which
 * relies on their order.
 */
#include <cstddef>

#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/MarkerColorFilter.h"

namespace {

// These sizes must agree with the 19 x 13 grid that CalibrateFromImage builds, and with the centre
// node (9, 6) used in FillTargetDirections.
constexpr int kTargetColumns = 19;
constexpr int kTargetRows = 13;
// In the same unit as the distance given to FillTargetDirections, as both end up in one vector.
constexpr double kTargetSpacing = 40;
// The direction marker of an image point outside the calibrated frame.
constexpr float kOutsideMarker = -1000;

// The order matters: the camera index is checked before it is used, and the grid's column count
// before its first column is read.
bool Usable(const CameraCalibration& s, int camera) {
  return camera >= 0 && camera < 2 && s.isCalibrated[camera] != 0 && s.gridW >= CameraCalibrator::kMinimumGrid &&
         s.gridH >= CameraCalibrator::kMinimumGrid && s.grid2f[camera].size() >= static_cast<std::size_t>(s.gridW) &&
         s.grid2f[camera][0].size() >= static_cast<std::size_t>(s.gridH);
}

struct Inner {
  const CameraClbPoint2f *a, *b, *c, *d;
};
// Order is top left, top right, bottom right, bottom left. For a 21 x 15 grid these are [1][1],
// [19][1], [19][13] and [1][13]. The pointers hold only while the grid is not resized.
Inner InnerOf(const CameraCalibration& s, int camera) {
  const CameraClbGrid2f& g = s.grid2f[camera];
  const int w = s.gridW, h = s.gridH;
  return {&g[1][1], &g[w - 2][1], &g[w - 2][h - 2], &g[1][h - 2]};
}

}  // namespace

Yt::YVector3d CameraCalibrator::CameraToScreen(const Yt::YVector3d& v, int camera) const {
  // Camera 0 divides by z, the other camera by y, matching the axis on which FillTargetDirections
  // places the distance.
  const Yt::YVector2f p = camera == 0 ? Yt::YVector2f(static_cast<float>(v.x / v.z), static_cast<float>(v.y / v.z))
                                      : Yt::YVector2f(static_cast<float>(v.x / v.y), static_cast<float>(v.z / v.y));
  if (!Usable(state_, camera)) return {};
  const Inner n = InnerOf(state_, camera);
  const Yt::YVector2f r = MapFourCorners(p, n.a->realVector, n.b->realVector, n.c->realVector, n.d->realVector,
                                         n.a->screenPoint, n.b->screenPoint, n.c->screenPoint, n.d->screenPoint);
  return {r.x, r.y, 0};
}

Yt::YVector3d CameraCalibrator::ScreenToCamera(const Yt::YVector3d& point, int camera) const {
  // Stays (0, 0) without a usable calibration, which yields the direction (0, 0, 1).
  Yt::YVector2f q(0, 0);
  if (Usable(state_, camera)) {
    const CameraClbGrid2f& g = state_.grid2f[camera];
    const float x = static_cast<float>(point.x), y = static_cast<float>(point.y);
    // The outer nodes give the frame's right and bottom limits; a point exactly on a limit is
    // still inside.
    if (x < 0 || y < 0 || x > g[state_.gridW - 1][0].screenPoint.x || y > g[0][state_.gridH - 1].screenPoint.y) {
      // After normalising, this comes out near (-1, 0, 0.001), so callers do not see -1000 itself.
      q = {kOutsideMarker, 0};
    } else {
      const Inner n = InnerOf(state_, camera);
      // Same four node pairs as in CameraToScreen, with source and target swapped.
      q = MapFourCorners({x, y}, n.a->screenPoint, n.b->screenPoint, n.c->screenPoint, n.d->screenPoint,
                         n.a->realVector, n.b->realVector, n.c->realVector, n.d->realVector);
    }
  }
  return Yt::YVector3d(q.x, q.y, 1).Normalized();
}

Yt::YVector3d CameraCalibrator::ScreenToWorld(const Yt::YVector3d& point, const Yt::Matrix3& r, int camera) const {
  return CameraToWorld(ScreenToCamera(point, camera), r);
}

Yt::YVector3d CameraCalibrator::CameraToWorld(const Yt::YVector3d& v, const Yt::Matrix3& r) {
  return Yt::Transform(Yt::YVector3d(v.z, v.x, v.y), r);
}

// Undoes CameraToWorld, so it needs the transpose of the rotation used there. With the identity
// matrix, (1, 2, 3) becomes (3, 1, 2) there and (1, 2, 3) again here.
Yt::YVector3d CameraCalibrator::WorldToCamera(const Yt::YVector3d& w, const Yt::Matrix3& rTransposed) {
  const Yt::YVector3d t = Yt::Transform(w, rTransposed);
  return {t.y, t.z, t.x};
}

bool CameraCalibrator::IsInView(const Yt::YVector3d& v, int camera) const {
  if (camera < 0 || camera > 1 || state_.isCalibrated[camera] == 0 || v.z <= 0) return false;
  const CameraClbGrid3d& g = state_.grid3d[camera];
  const int w = state_.gridW, h = state_.gridH;
  if (w < kMinimumGrid || h < kMinimumGrid || g.size() < static_cast<std::size_t>(w) ||
      g[0].size() < static_cast<std::size_t>(h)) {
    return false;
  }
  // Edges in order, each with the fovEdges entry that starts at its corner.
  const struct {
    const CameraClbPoint3d& start;
    int edge;
  } edges[4] = {{g[0][0], 0}, {g[w - 1][0], 3}, {g[w - 1][h - 1], 1}, {g[0][h - 1], 2}};
  for (const auto& e : edges) {
    const Yt::YVector3d& k = e.start.realVector;
    const Yt::YVector3d& d = state_.fovEdges[camera][e.edge];
    // The sign of the cross product tells the side of the edge. From corner (-1, -1) along (2, 0),
    // the point (0, 0) gives 2 and passes, while (0, -2) gives -2 and is out. A point on the edge
    // gives 0 and counts as in view.
    if (d.x * (v.y - k.y) - d.y * (v.x - k.x) < 0) return false;
  }
  return true;
}

// Writes directions only and keeps the screen points. Too small a grid is grown, a larger one is
// not cut. Offsets are taken from node (9, 6), so x runs from -360 to 360 and y from -240 to 240.
void CameraCalibrator::FillTargetDirections(double distance, int camera) {
  CameraClbGrid3d& g = state_.grid3d[camera];
  if (g.size() < static_cast<std::size_t>(kTargetColumns)) g.resize(kTargetColumns);
  for (int i = 0; i < kTargetColumns; ++i) {
    if (g[i].size() < static_cast<std::size_t>(kTargetRows)) g[i].resize(kTargetRows);
    const double x = (i - 9) * kTargetSpacing;
    for (int j = 0; j < kTargetRows; ++j) {
      const double y = (j - 6) * kTargetSpacing;
      const Yt::YVector3d r = camera == 0 ? Yt::YVector3d(x, y, distance) : Yt::YVector3d(x, distance, -y);
      g[i][j].realVector = r.Normalized();
    }
  }
}

void CameraCalibrator::ExtrapolateNode(const CameraClbPoint3d& a, const CameraClbPoint3d& b, CameraClbPoint3d& c) {
  const Yt::YVector3d a1 = a.realVector * (1.0 / a.realVector.z);
  const Yt::YVector3d b1 = b.realVector * (1.0 / b.realVector.z);
  const double ratio = (c.screenPoint - b.screenPoint).Length() / (b.screenPoint - a.screenPoint).Length();
  c.realVector = b1 + (b1 - a1) * ratio;
}

void CameraCalibrator::DrawDetectionOverlay(CameraImage& image, std::vector<std::uint8_t>& mask) const {
  unsigned width = static_cast<unsigned>(image.Width()), height = static_cast<unsigned>(image.Height());
  unsigned stride = static_cast<unsigned>(image.Stride());
  if (mask.size() < static_cast<std::size_t>(stride) * height) return;
  bool red = true, green = false, blue = false;
  CMarkerColorFilter filter;
  // The classifier fills the mask; on a result of 0 the picture stays unpainted.
  if (filter.ClassifyDominantChannel(image.Pixels(), mask, width, height, stride, red, green, blue) == 0) return;
  std::uint8_t* pixels = image.Pixels();
  const int w = image.Width(), h = image.Height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // One index serves both buffers: with a stride of 2048, pixel (5, 2) is mask element 4101
      // and starts at image byte 12303.
      const std::size_t i = static_cast<std::size_t>(y) * stride + x;
      std::uint8_t* p = pixels + 3 * i;
      if (mask[i] == CMarkerColorFilter::kRed) {
        p[0] = 255, p[1] = 0, p[2] = 0;
      } else if (mask[i] == CMarkerColorFilter::kGreen || mask[i] == CMarkerColorFilter::kBlue) {
        p[0] = 0, p[1] = 255, p[2] = 0;
      } else if (margins_[0] < x && x < w - margins_[1] && margins_[2] < y && y < h - margins_[3]) {
        // Darkens the rest of the area inside the margins, using the same strict limits that
        // FindMarkerBlobs applies to blob centres.
        p[0] /= 2, p[1] /= 2, p[2] /= 2;
      }
    }
  }
}
