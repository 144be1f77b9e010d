/*
 * Builds the calibration grid of one camera from a picture of a marker target. CalibrateFromImage
 * drives the work: a colour mask is filled, FindMarkerBlobs turns it into blobs, and the four
 * outermost blobs span a 19 x 13 grid whose other nodes are interpolated and then snapped to
 * nearby blobs. Viewing directions are filled in next, and only then is the grid extended to the
 * image edges, because the new border nodes extrapolate from those directions. The result lives in
 * state_, with separate grid, quality and calibrated entries for each camera.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <utility>

#include "Devices/Camera/processing/CameraCalibrator.h"

namespace {

constexpr int kColumns = 19;
constexpr int kRows = 13;
// Extent limits of a marker blob in pixels, both exclusive.
constexpr int kBlobMinExtent = 5;
constexpr int kBlobMaxExtent = 80;
constexpr double kMaxBendRadians = 0.0872664626;  // 5 degrees
constexpr std::uint8_t kMarker = 1;
constexpr std::uint8_t kVisited = 255;

using Grid = CameraClbGrid3d;

double Distance(const Yt::YVector3d& a, const Yt::YVector3d& b) { return (a - b).Length(); }

// A segment of length zero cannot form an angle: it counts as bent.
bool Bent(const Yt::YVector3d& a, const Yt::YVector3d& b, const Yt::YVector3d& c) {
  // Both steps follow the walking order a, b, c, so a straight run gives an angle of 0. Steps of
  // (40, 0) and (40, 3) differ by about 4.3 degrees and pass; (40, 0) and (40, 4) differ by about
  // 5.7 and count as bent.
  const Yt::YVector3d u = b - a, v = c - b;
  if (u.Length() == 0 || v.Length() == 0) return true;
  const double angle = Yt::Angle(u, v);
  // Written as a negated comparison so that a NaN angle counts as bent too.
  return !(angle <= kMaxBendRadians);
}

// Tests each run of three neighbouring nodes, down the columns and then along the rows. It uses
// the fixed 19 x 13 size, so it has to run before ExtendGridToImageEdges shifts the nodes and adds
// a border.
bool GridIsStraight(const Grid& g) {
  for (int i = 0; i < kColumns; ++i) {
    for (int k = 0; k + 2 < kRows; ++k) {
      if (Bent(g[i][k].screenPoint, g[i][k + 1].screenPoint, g[i][k + 2].screenPoint)) return false;
    }
  }
  for (int j = 0; j < kRows; ++j) {
    for (int k = 0; k + 2 < kColumns; ++k) {
      if (Bent(g[k][j].screenPoint, g[k + 1][j].screenPoint, g[k + 2][j].screenPoint)) return false;
    }
  }
  return true;
}

// Needs the four corner nodes in place. The left and right columns are interpolated first, since
// each row is then stretched between its two end nodes. The divisors 12.0 and 18.0 are kRows - 1
// and kColumns - 1 and must change with them. With corners at y = 100 and y = 700, node j = 3
// lands at 100 + 600 * 0.25 = 250.
void FirstGuess(Grid& g) {
  for (int j = 1; j < kRows - 1; ++j) {
    g[0][j].screenPoint = g[0][0].screenPoint + (g[0][kRows - 1].screenPoint - g[0][0].screenPoint) * (j / 12.0);
    g[kColumns - 1][j].screenPoint =
        g[kColumns - 1][0].screenPoint + (g[kColumns - 1][kRows - 1].screenPoint - g[kColumns - 1][0].screenPoint) * (j / 12.0);
  }
  for (int j = 0; j < kRows; ++j) {
    for (int i = 1; i < kColumns - 1; ++i) {
      g[i][j].screenPoint = g[0][j].screenPoint + (g[kColumns - 1][j].screenPoint - g[0][j].screenPoint) * (i / 18.0);
    }
  }
}

bool IsCorner(int i, int j) { return (i == 0 || i == kColumns - 1) && (j == 0 || j == kRows - 1); }

// Every node but the corners moves to the nearest blob within a third of its mean neighbour
// distance; all nodes are judged on the first guess before any moves.
void Snap(Grid& g, const std::vector<MarkerBlob>& blobs) {
  // Holds pointers into g, which stay valid because no row is resized before the moves are
  // applied.
  std::vector<std::pair<Yt::YVector3d*, Yt::YVector3d>> moves;
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      // The corners already lie on blob centres picked by CalibrateFromImage.
      if (IsCorner(i, j)) continue;
      const Yt::YVector3d& p = g[i][j].screenPoint;
      double sum = 0;
      int count = 0;
      const int around[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
      for (const auto& n : around) {
        if (n[0] < 0 || n[0] >= kColumns || n[1] < 0 || n[1] >= kRows) continue;
        sum += Distance(p, g[n[0]][n[1]].screenPoint);
        ++count;
      }
      // Border nodes have three neighbours, inner ones four. Neighbours at 40, 40 and 46 pixels
      // give 126 / 9 = 14. With equal spacing both ways the search circles of adjacent nodes do
      // not overlap, so two nodes cannot claim the same blob.
      const double radius = sum / (3.0 * count);
      const MarkerBlob* nearest = nullptr;
      double best = std::numeric_limits<double>::infinity();
      for (const MarkerBlob& b : blobs) {
        const double d = Distance(p, Yt::YVector3d(b.centreX, b.centreY, 0));
        if (d < best) best = d, nearest = &b;
      }
      // A node with no blob in reach keeps its interpolated position, so a missed marker leaves no
      // hole in the grid.
      if (nearest != nullptr && best < radius) {
        moves.emplace_back(&g[i][j].screenPoint, Yt::YVector3d(nearest->centreX, nearest->centreY, 0));
      }
    }
  }
  for (auto& m : moves) *m.first = m.second;
}

// Takes its size from the grid itself and so also draws the extended one. Linking each node only
// to its right and lower neighbours draws every link once.
void DrawGrid(CameraImage& image, const Grid& g) {
  const int w = static_cast<int>(g.size());
  for (int i = 0; i < w; ++i) {
    const int h = static_cast<int>(g[i].size());
    for (int j = 0; j < h; ++j) {
      const Yt::YVector3d& p = g[i][j].screenPoint;
      if (i + 1 < w) {
        const Yt::YVector3d& q = g[i + 1][j].screenPoint;
        // DrawLine takes the line by reference and moves its start, so each link needs a fresh
        // named object.
        CameraImage::Line line{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x), static_cast<int>(q.y)};
        image.DrawLine(line);
      }
      if (j + 1 < h) {
        const Yt::YVector3d& q = g[i][j + 1].screenPoint;
        CameraImage::Line line{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x), static_cast<int>(q.y)};
        image.DrawLine(line);
      }
    }
  }
}

}  // namespace

// Returns false without touching state_ when distance is null. A failure after that leaves the
// camera marked as uncalibrated, and the picture may already have been painted over.
bool CameraCalibrator::CalibrateFromImage(CameraImage& image, const double* distance) {
  if (!distance) return false;
  const int c = image.SensorFlag() ? 1 : 0;
  state_.quality[c] = kClbQualityNone;
  state_.clbType = kClbTypeUser;
  state_.isCalibrated[c] = 0;

  const int width = image.Width(), height = image.Height(), stride = image.Stride();
  // Sized by stride, not width, because the mask shares its pixel index with the image store.
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
  DrawDetectionOverlay(image, mask);
  std::vector<MarkerBlob> blobs;
  // Has to follow DrawDetectionOverlay, which fills the mask; the search then uses the mask up by
  // overwriting marker pixels.
  FindMarkerBlobs(mask, blobs, width, height, stride);
  // Too few blobs end the calibration, while a surplus only lowers the quality, since a stray blob
  // may have been taken for a corner or a node.
  if (blobs.size() < static_cast<std::size_t>(kTargetMarkers)) return false;
  if (blobs.size() > static_cast<std::size_t>(kTargetMarkers)) state_.quality[c] = kClbQualityDoubtful;

  image.SetDrawingColour({255, 255, 0});
  // Corners are the extremes of x + y and x - y. For blobs at (100, 100), (900, 100), (900, 700)
  // and (100, 700) the sums are 200, 1000, 1600, 800 and the differences 0, 800, 200, -600: the
  // smallest sum is top left, the largest bottom right, the largest difference top right, the
  // smallest bottom left. The pointers refer into blobs, which must not change while they are in
  // use.
  const MarkerBlob *topLeft = &blobs[0], *topRight = &blobs[0], *bottomRight = &blobs[0], *bottomLeft = &blobs[0];
  for (const MarkerBlob& b : blobs) {
    image.DrawRect(b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY);
    if (b.centreX + b.centreY < topLeft->centreX + topLeft->centreY) topLeft = &b;
    if (b.centreX - b.centreY > topRight->centreX - topRight->centreY) topRight = &b;
    if (b.centreX + b.centreY > bottomRight->centreX + bottomRight->centreY) bottomRight = &b;
    if (b.centreY - b.centreX > bottomLeft->centreY - bottomLeft->centreX) bottomLeft = &b;
  }

  Grid& g = state_.grid3d[c];
  // ExtendGridToImageEdges leaves the grid two nodes larger each way, so a repeated calibration
  // has to start again from 19 x 13.
  g.assign(kColumns, std::vector<CameraClbPoint3d>(kRows));
  const auto at = [](const MarkerBlob* b) { return Yt::YVector3d(b->centreX, b->centreY, 0); };
  g[0][0].screenPoint = at(topLeft);
  g[kColumns - 1][0].screenPoint = at(topRight);
  g[kColumns - 1][kRows - 1].screenPoint = at(bottomRight);
  g[0][kRows - 1].screenPoint = at(bottomLeft);
  FirstGuess(g);
  Snap(g, blobs);
  if (!GridIsStraight(g)) state_.quality[c] = kClbQualityDoubtful;

  FillTargetDirections(*distance, c);
  ExtendGridToImageEdges(width, height, c);
  image.SetDrawingColour({0, 255, 0});
  DrawGrid(image, g);

  state_.isCalibrated[c] = 1;
  // A quality still at none means that neither the blob count nor the straightness test raised a
  // doubt.
  if (state_.quality[c] == kClbQualityNone) state_.quality[c] = kClbQualityGood;
  SyncGrids(c, false);
  return true;
}

// Scans the mask row by row and flood-fills from each marker pixel not yet visited. Pixels join
// through their four sides only, so areas touching at a corner become separate blobs. Accepted
// blobs are appended to the list; sizes that do not fit the mask add none.
void CameraCalibrator::FindMarkerBlobs(std::vector<std::uint8_t>& mask, std::vector<MarkerBlob>& blobs, int width,
                                       int height, int stride) const {
  if (width <= 0 || height <= 0 || stride < width ||
      mask.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
    return;
  }
  const auto index = [stride](int x, int y) { return static_cast<std::size_t>(y) * stride + x; };
  std::deque<std::pair<int, int>> pending;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (mask[index(x, y)] != kMarker) continue;
      // Pixels are marked when queued, not when taken out, so none can enter the queue twice and
      // be counted twice in the centre.
      mask[index(x, y)] = kVisited;
      pending.emplace_back(x, y);
      MarkerBlob b{x, x, y, y, 0, 0};
      unsigned long long count = 0, sumX = 0, sumY = 0;
      while (!pending.empty()) {
        const auto [px, py] = pending.front();
        pending.pop_front();
        ++count, sumX += px, sumY += py;
        b.minX = std::min(b.minX, px), b.maxX = std::max(b.maxX, px);
        b.minY = std::min(b.minY, py), b.maxY = std::max(b.maxY, py);
        const int around[4][2] = {{px - 1, py}, {px, py - 1}, {px + 1, py}, {px, py + 1}};
        for (const auto& n : around) {
          if (n[0] < 0 || n[0] >= width || n[1] < 0 || n[1] >= height) continue;
          std::uint8_t& m = mask[index(n[0], n[1])];
          if (m != kMarker) continue;
          m = kVisited;
          pending.emplace_back(n[0], n[1]);
        }
      }
      // count is at least 1, as the starting pixel is always taken from the queue. The division
      // drops the fraction: a full rectangle over x = 10 to 17 has its mean at 13.5 and gets 13.
      b.centreX = static_cast<int>(sumX / count);
      b.centreY = static_cast<int>(sumY / count);
      // The extent is one less than the number of pixels covered: 6 columns give 5 and are
      // rejected, 7 give 6 and pass, 80 give 79 and still pass.
      const int ex = b.maxX - b.minX, ey = b.maxY - b.minY;
      if (ex <= kBlobMinExtent || ex >= kBlobMaxExtent || ey <= kBlobMinExtent || ey >= kBlobMaxExtent) continue;
      // The margins are used in the order left, right, top, bottom. With a width of 640 and a
      // right margin of 20, the last accepted centreX is 619.
      if (!(margins_[0] < b.centreX && b.centreX < width - margins_[1] && margins_[2] < b.centreY &&
            b.centreY < height - margins_[3])) {
        continue;
      }
      blobs.push_back(b);
    }
  }
}

// Adds a ring of nodes on the image border, turning 19 x 13 into 21 x 15. Each call adds another
// ring, so it must run once per fresh grid, which needs at least two nodes each way to give a
// slope.
void CameraCalibrator::ExtendGridToImageEdges(int width, int height, int c) {
  Grid& g = state_.grid3d[c];
  if (g.empty() || g[0].empty()) return;
  const int w = static_cast<int>(g.size()) + 2, h = static_cast<int>(g[0].size()) + 2;
  Grid grown(static_cast<std::size_t>(w), std::vector<CameraClbPoint3d>(static_cast<std::size_t>(h)));
  for (int i = 1; i < w - 1; ++i) {
    for (int j = 1; j < h - 1; ++j) grown[i][j] = g[i - 1][j - 1];
  }
  const double right = width - 1, bottom = height - 1;
  for (int i = 1; i <= w - 2; ++i) {
    {
      const CameraClbPoint3d &p1 = grown[i][1], &p2 = grown[i][2];
      const Yt::YVector3d &a = p1.screenPoint, &b = p2.screenPoint;
      // Follows the line through the two outermost nodes up to y = 0. For a = (100, 50) and b =
      // (110, 90), x is 100 + 50 / 40 * (100 - 110) = 87.5. If b is not below a, the line is
      // unusable and the node goes straight above a, which also avoids dividing by zero.
      grown[i][0].screenPoint = b.y - a.y > 0 ? Yt::YVector3d(a.x + a.y / (b.y - a.y) * (a.x - b.x), 0, 0)
                                              : Yt::YVector3d(a.x, 0, 0);
      // ExtrapolateNode measures the distance to the new node, so its screen position must be set
      // first.
      ExtrapolateNode(p2, p1, grown[i][0]);
    }
    {
      const CameraClbPoint3d &p1 = grown[i][h - 2], &p2 = grown[i][h - 3];
      const Yt::YVector3d &a = p1.screenPoint, &b = p2.screenPoint;
      grown[i][h - 1].screenPoint = a.y - b.y > 0
                                        ? Yt::YVector3d(a.x + (bottom - a.y) / (a.y - b.y) * (a.x - b.x), bottom, 0)
                                        : Yt::YVector3d(a.x, bottom, 0);
      ExtrapolateNode(p2, p1, grown[i][h - 1]);
    }
  }
  for (int j = 1; j <= h - 2; ++j) {
    {
      const CameraClbPoint3d &p1 = grown[1][j], &p2 = grown[2][j];
      const Yt::YVector3d &a = p1.screenPoint, &b = p2.screenPoint;
      grown[0][j].screenPoint = b.x - a.x > 0 ? Yt::YVector3d(0, a.y + a.x / (b.x - a.x) * (a.y - b.y), 0)
                                              : Yt::YVector3d(0, a.y, 0);
      ExtrapolateNode(p2, p1, grown[0][j]);
    }
    {
      const CameraClbPoint3d &p1 = grown[w - 2][j], &p2 = grown[w - 3][j];
      const Yt::YVector3d &a = p1.screenPoint, &b = p2.screenPoint;
      grown[w - 1][j].screenPoint = a.x - b.x > 0
                                        ? Yt::YVector3d(right, a.y + (right - a.x) / (a.x - b.x) * (a.y - b.y), 0)
                                        : Yt::YVector3d(right, a.y, 0);
      ExtrapolateNode(p2, p1, grown[w - 1][j]);
    }
  }
  // Each outer corner: the mean of the extrapolations along its two edges (far node first).
  const auto corner = [&grown](int ci, int cj, int fi1, int fj1, int ni1, int nj1, int fi2, int fj2, int ni2, int nj2,
                               const Yt::YVector3d& screen) {
    CameraClbPoint3d& node = grown[ci][cj];
    node.screenPoint = screen;
    // Both copies carry the corner's screen position, which each extrapolation needs for its
    // distance.
    CameraClbPoint3d a = node, b = node;
    ExtrapolateNode(grown[fi1][fj1], grown[ni1][nj1], a);
    ExtrapolateNode(grown[fi2][fj2], grown[ni2][nj2], b);
    node.realVector = (a.realVector + b.realVector) * 0.5;
  };
  // Corners come last because they extrapolate from border nodes that the two loops above have
  // just filled.
  corner(0, 0, 2, 0, 1, 0, 0, 2, 0, 1, {0, 0, 0});
  corner(w - 1, 0, w - 3, 0, w - 2, 0, w - 1, 2, w - 1, 1, {right, 0, 0});
  corner(w - 1, h - 1, w - 3, h - 1, w - 2, h - 1, w - 1, h - 3, w - 1, h - 2, {right, bottom, 0});
  corner(0, h - 1, 2, h - 1, 1, h - 1, 0, h - 3, 0, h - 2, {0, bottom, 0});
  g = std::move(grown);
}

// Leaves points untouched for an invalid or uncalibrated camera; otherwise replaces them with the
// same [i][j] layout as the grid.
void CameraCalibrator::GetGridScreenPoints(int camera, std::vector<std::vector<Yt::YVector3d>>& points) const {
  if (camera < 0 || camera > 1 || state_.isCalibrated[camera] == 0) return;
  const Grid& g = state_.grid3d[camera];
  points.assign(g.size(), {});
  for (std::size_t i = 0; i < g.size(); ++i) {
    points[i].reserve(g[i].size());
    for (const CameraClbPoint3d& n : g[i]) points[i].push_back(n.screenPoint);
  }
}
