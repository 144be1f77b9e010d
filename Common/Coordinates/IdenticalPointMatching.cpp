/*
 * Matches two point lists by geometry, choosing a search by the coordinate modes and by how many
 * pairs already exist. MatchIdenticalPoints sends two geographic lists to a search for near
 * neighbours, which falls back on voting when neighbours are ambiguous. Otherwise no known pair
 * leads to a vote over agreeing distances, one known pair serves as an anchor to measure from, and
 * more are used to fit a transformation that carries A onto B. The searches keep their results in
 * the match fields of the caller's lists and write them through Pair.
 */
#include "Coordinates/IdenticalPointMatching.h"

#include <algorithm>
#include <cmath>

#include "Coordinates/ObliqueStereographic.h"
#include "Coordinates/PlaneSimilarity.h"

namespace IdenticalPoints {

namespace {

constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kEccentricitySquared = 0.00669438006998;
constexpr double kOneMinusE2 = 0.99330561993002;
// About 525 m on the ground: 8.242e-5 * 6371000.
constexpr double kNearRadians = 8.242e-5;
constexpr double kMeanEarthRadius = 6371000.0;

double Distance(const MatchPoint& p, const MatchPoint& q, int mode) {
  return mode == kGeographic ? EllipsoidalDistance(p.first, p.second, q.first, q.second)
                             : PlaneDistance(p.first, p.second, q.first, q.second);
}

std::vector<double> Distances(const MatchList& list, int mode) {
  // One entry per unordered pair: 4 points give 6, stored as (0,1), (0,2), (1,2), (0,3), (1,3),
  // (2,3).
  std::vector<double> distances(list.size() * (list.size() > 0 ? list.size() - 1 : 0) / 2);
  for (std::size_t j = 1; j < list.size(); ++j)
    for (std::size_t i = 0; i < j; ++i) distances[PairIndex(i, j)] = Distance(list[i], list[j], mode);
  return distances;
}

// i and j may come in either order but must differ: equal indices would read the slot of (0, i +
// 1).
double PairDistance(const std::vector<double>& distances, std::size_t i, std::size_t j) {
  return i < j ? distances[PairIndex(i, j)] : distances[PairIndex(j, i)];
}

// Pairs a[i] with b[j], releasing earlier partners of either so both sides stay consistent.
void Pair(MatchList& a, std::size_t i, MatchList& b, std::size_t j) {
  if (a[i].match >= 0 && static_cast<std::size_t>(a[i].match) < b.size()) b[static_cast<std::size_t>(a[i].match)].match = -1;
  if (b[j].match >= 0 && static_cast<std::size_t>(b[j].match) < a.size()) a[static_cast<std::size_t>(b[j].match)].match = -1;
  a[i].match = static_cast<std::int32_t>(j);
  b[j].match = static_cast<std::int32_t>(i);
}

struct BPair {
  std::size_t u, v;
};

// Votes on which B entry corresponds to which A entry. For entry i it takes the B pairs as long as
// i-k and those as long as i-o, o being the previous k that had such pairs. A B point common to
// both is a candidate for i and gets a vote if the triangles agree; votes become pairs at the end.
int FullSearch(MatchList& a, int modeA, MatchList& b, int modeB, const Tolerance& tolerance) {
  const std::vector<double> da = Distances(a, modeA);
  const std::vector<double> db = Distances(b, modeB);
  const std::size_t na = a.size(), nb = b.size();
  std::vector<int> votes(na * nb, 0);
  std::vector<int> rows(na, 0);
  std::vector<BPair> current, previous;
  int state = 0;
  for (std::size_t i = 0; i < na; ++i) {
    std::fill(votes.begin() + static_cast<std::ptrdiff_t>(i * nb), votes.begin() + static_cast<std::ptrdiff_t>((i + 1) * nb), 0);
    bool first = true;
    std::size_t o = 0;
    for (std::size_t k = 0; k < na; ++k) {
      if (k == i) continue;
      const double dik = PairDistance(da, i, k);
      current.clear();
      for (std::size_t t = 0; t < db.size(); ++t) {
        if (!DistancesAgree(dik, db[t], tolerance)) continue;
        std::size_t u = 0, v = 0;
        PairOfIndex(t, u, v);
        current.push_back({u, v});
      }
      if (current.empty()) continue;
      if (first) {
        previous = current;
        o = k;
        first = false;
        // Counts down once per A entry with an agreeing distance; finding two B pairs that share
        // exactly one point sets it back to 0.
        --state;
        continue;
      }
      for (const BPair& c : current) {
        for (const BPair& p : previous) {
          // For example c = (2,5) and p = (1,5) share s = 5, leaving cOther = 2 and pOther = 1:
          // B's point 5 may be i, 2 may be k and 1 may be o.
          std::size_t s = 0, cOther = 0, pOther = 0;
          if (c.u == p.u || c.u == p.v) {
            s = c.u;
            cOther = c.v;
          } else if (c.v == p.u || c.v == p.v) {
            s = c.v;
            cOther = c.u;
          } else {
            continue;
          }
          pOther = p.u == s ? p.v : p.u;
          if (cOther == pOther) continue;
          state = 0;
          const MatchPoint triangleA[3] = {a[k], a[i], a[o]};
          const MatchPoint triangleB[3] = {b[cOther], b[s], b[pOther]};
          // The two sides meeting at i already agree, so the third side and the orientation are
          // left to test.
          if (TrianglesAgree(triangleA, triangleB, PairDistance(da, k, o), PairDistance(db, cOther, pOther), tolerance)) {
            int& vote = votes[i * nb + s];
            if (vote == 0) ++rows[i];
            ++vote;
          }
        }
      }
      previous = current;
      o = k;
    }
  }

  const bool anyVote = std::any_of(rows.begin(), rows.end(), [](int r) { return r > 0; });
  if (state < 0 && !anyVote) {
    // Only an order pairing is possible: two points whose distance agrees.
    for (std::size_t e = 0; e < da.size(); ++e) {
      for (std::size_t t = 0; t < db.size(); ++t) {
        if (!DistancesAgree(da[e], db[t], tolerance)) continue;
        std::size_t i1 = 0, j1 = 0, i2 = 0, j2 = 0;
        PairOfIndex(e, i1, j1);
        PairOfIndex(t, i2, j2);
        // Two points form no triangle, so their order along the first coordinate decides who goes
        // with whom, or along the second when A's first coordinates are equal.
        double aFirst = a[i1].first, aSecond = a[j1].first, bFirst = b[i2].first, bSecond = b[j2].first;
        if (aFirst == aSecond) {
          aFirst = a[i1].second;
          aSecond = a[j1].second;
          bFirst = b[i2].second;
          bSecond = b[j2].second;
        }
        if (aFirst != aSecond) {
          // Straight only when B's points lie in the same strict order as A's: equal B
          // coordinates pair crosswise.
          const bool straight = aFirst > aSecond ? bFirst > bSecond : bFirst < bSecond;
          Pair(a, i1, b, straight ? i2 : j2);
          Pair(a, j1, b, straight ? j2 : i2);
        }
        return state;
      }
    }
    return state;
  }

  int pairs = 0;
  for (std::size_t i = 0; i < na; ++i) {
    if (rows[i] == 0) continue;
    bool paired = false;
    for (std::size_t j = 0; j < nb && !paired; ++j) {
      // Takes the lowest-numbered B entry that has a vote and is still free; the number of votes
      // is not compared.
      if (votes[i * nb + j] == 0 || b[j].match >= 0) continue;
      Pair(a, i, b, j);
      paired = true;
    }
    if (!paired) return -static_cast<int>(i);
    ++pairs;
  }
  return pairs;
}

// Uses the first existing pair of A as an anchor: hits[j] holds the B entries that are as far from
// b0 as a[j] is from a0. The result counts the anchor, so 1 means that nothing was added.
int AnchorSearch(MatchList& a, int modeA, MatchList& b, int modeB, const Tolerance& tolerance) {
  std::size_t a0 = 0;
  while (a0 < a.size() && a[a0].match < 0) ++a0;
  if (a0 == a.size() || static_cast<std::size_t>(a[a0].match) >= b.size()) return 0;
  const std::size_t b0 = static_cast<std::size_t>(a[a0].match);
  const std::size_t na = a.size(), nb = b.size();
  std::vector<std::vector<std::size_t>> hits(na);
  int total = 0;
  for (std::size_t j = 0; j < na; ++j) {
    if (j == a0) continue;
    const double dj = Distance(a[a0], a[j], modeA);
    for (std::size_t k = 0; k < nb; ++k) {
      if (k == b0 || !DistancesAgree(dj, Distance(b[b0], b[k], modeB), tolerance)) continue;
      hits[j].push_back(k);
      ++total;
    }
  }
  if (total == 0) return 1;
  // A single hit is accepted on its distance alone, since there is no second one to build a
  // triangle with.
  if (total == 1) {
    for (std::size_t j = 0; j < na; ++j)
      if (!hits[j].empty()) Pair(a, j, b, hits[j].front());
    return 2;
  }
  int result = 1;
  for (std::size_t j = 0; j < na; ++j) {
    for (const std::size_t m : hits[j]) {
      for (std::size_t g = j + 1; g < na; ++g) {
        for (const std::size_t o : hits[g]) {
          const double dA = Distance(a[g], a[j], modeA);
          const double dB = Distance(b[o], b[m], modeB);
          // The anchor is the middle vertex of both triangles; the sides to it agreed when the
          // hits were collected, which leaves the side j-g and the orientation.
          const MatchPoint triangleA[3] = {a[j], a[a0], a[g]};
          const MatchPoint triangleB[3] = {b[m], b[b0], b[o]};
          if (!DistancesAgree(dA, dB, tolerance) || !TrianglesAgree(triangleA, triangleB, dA, dB, tolerance)) continue;
          if (a[j].match < 0) {
            Pair(a, j, b, m);
            ++result;
          }
          Pair(a, g, b, o);
          ++result;
          if (result == total + 1) return result;
        }
      }
    }
  }
  return result;
}

// A list as plane coordinates in metres: a geographic one on the stereographic plane around its
// first entry, so the fit and the proximity test never take radians for metres.
std::vector<PlaneSimilarity::PlanePoint> AsPlane(const MatchList& list, int mode) {
  std::vector<PlaneSimilarity::PlanePoint> plane;
  for (const MatchPoint& p : list) {
    if (mode == kGeographic) {
      double north = 0, east = 0;
      ObliqueStereographicForward(list.front().first, list.front().second, 1.0, 0, 0, p.first, p.second, north, east);
      plane.push_back({north, east});
    } else {
      plane.push_back({p.first, p.second});
    }
  }
  return plane;
}

// Fits a similarity transformation to the known pairs, moves A's points with it onto B's plane and
// joins those that land within t of a B point on both axes. Returns 0 if the fit fails.
int KnownPairsSearch(MatchList& a, int modeA, MatchList& b, int modeB, int known, double t) {
  const std::vector<PlaneSimilarity::PlanePoint> planeA = AsPlane(a, modeA);
  const std::vector<PlaneSimilarity::PlanePoint> planeB = AsPlane(b, modeB);
  std::vector<PlaneSimilarity::PlanePoint> source, target;
  const bool walkB = b.size() < a.size();
  const MatchList& walked = walkB ? b : a;
  for (std::size_t i = 0; i < walked.size() && static_cast<int>(source.size()) < known; ++i) {
    const std::int32_t partner = walked[i].match;
    if (partner < 0) continue;
    const std::size_t ia = walkB ? static_cast<std::size_t>(partner) : i;
    const std::size_t ib = walkB ? i : static_cast<std::size_t>(partner);
    if (ia >= a.size() || ib >= b.size()) continue;
    source.push_back(planeA[ia]);
    target.push_back(planeB[ib]);
  }
  PlaneSimilarity::FitResult fit{};
  if (PlaneSimilarity::FitPlaneSimilarity(source.data(), target.data(), static_cast<int>(source.size()), {1, 1, 1},
                                             fit) != PlaneSimilarity::kFitOk)
    return 0;
  const double s = fit.scale, c = std::cos(fit.rotation), n = std::sin(fit.rotation);
  const std::size_t limit = std::min(a.size(), b.size());
  std::vector<int> candidate(a.size(), -1);
  int found = 0;
  for (std::size_t i = 0; i < a.size() && static_cast<std::size_t>(found) < limit; ++i) {
    const double x = s * (planeA[i].x * c + planeA[i].y * n) + fit.shiftX;
    const double y = s * (planeA[i].y * c - planeA[i].x * n) + fit.shiftY;
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (std::fabs(x - planeB[j].x) < t && std::fabs(y - planeB[j].y) < t) {
        candidate[i] = static_cast<int>(j);
        ++found;
        break;
      }
    }
  }
  // found includes known pairs whose points land on their partners, so new pairs are written only
  // when the transformation explains more points than were known before.
  if (found > known) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const int j = candidate[i];
      // Pairs the user made stay; only free entries on both sides are joined.
      if (j >= 0 && a[i].match < 0 && b[static_cast<std::size_t>(j)].match < 0) Pair(a, i, b, static_cast<std::size_t>(j));
    }
  }
  return found;
}

int GeographicSearch(MatchList& a, MatchList& b, int known, const Tolerance& tolerance) {
  if (known > 0) return known;
  struct Hit {
    std::size_t i, j;
    double north, east;
  };
  std::vector<Hit> hits;
  std::vector<int> perA(a.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // The cosine turns a longitude difference into an arc comparable with latitude: at 60
      // degrees, 1e-4 rad counts as 5e-5 and is near.
      const double dLat = a[i].first - b[j].first;
      const double dLon = (a[i].second - b[j].second) * std::cos(a[i].first);
      if (std::fabs(dLat) < kNearRadians && std::fabs(dLon) < kNearRadians) {
        hits.push_back({i, j, dLat * kMeanEarthRadius, dLon * kMeanEarthRadius});
        ++perA[i];
      }
    }
  }
  if (hits.empty()) return 0;
  if (hits.size() == 1) {
    Pair(a, hits[0].i, b, hits[0].j);
    return 1;
  }
  // An A entry with several neighbours cannot be settled by nearness, so distances within the
  // lists decide.
  if (std::any_of(perA.begin(), perA.end(), [](int n) { return n > 1; }))
    return FullSearch(a, kGeographic, b, kGeographic, tolerance);
  // The tolerance DistancesAgree would allow at a mean length of 500 m: absolute 0.05 and relative
  // 0.0001 give 0.05 + 0.05 = 0.1 m.
  const double threshold = tolerance.absolute + 500.0 * tolerance.relative;
  std::size_t best = 0;
  int bestVotes = -1;
  // Looks for the offset shared by the largest number of hits: a vote needs agreement in north or
  // east, while the pairing below needs both. On equal votes the earlier hit stays best.
  for (std::size_t h = 0; h < hits.size(); ++h) {
    int votes = 0;
    for (std::size_t other = 0; other < hits.size(); ++other) {
      if (other == h) continue;
      if (std::fabs(hits[h].north - hits[other].north) < threshold ||
          std::fabs(hits[h].east - hits[other].east) < threshold)
        ++votes;
    }
    if (votes > bestVotes) {
      bestVotes = votes;
      best = h;
    }
  }
  int pairs = 0;
  for (const Hit& hit : hits) {
    if (std::fabs(hit.north - hits[best].north) < threshold && std::fabs(hit.east - hits[best].east) < threshold) {
      Pair(a, hit.i, b, hit.j);
      ++pairs;
    }
  }
  return pairs;
}

}  // namespace

void PairOfIndex(std::size_t k, std::size_t& i, std::size_t& j) {
  // Finds the largest j with j * (j - 1) / 2 <= k. For k = 4 the formula gives 3.37, so j = 3 and
  // i = 4 - 3 = 1.
  j = static_cast<std::size_t>(std::floor((std::sqrt(8.0 * static_cast<double>(k) + 1.0) + 1.0) / 2.0));
  // Guards the floating square root at large k.
  while (j * (j - 1) / 2 > k) --j;
  while ((j + 1) * j / 2 <= k) ++j;
  i = k - j * (j - 1) / 2;
}

double PlaneDistance(double x1, double y1, double x2, double y2) {
  const double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  return s > 1e-9 ? std::sqrt(s) : 0.0;
}

double EllipsoidalDistance(double lat1, double lon1, double lat2, double lon2) {
  const double sinLat = std::sin((lat1 - lat2) / 2), sinLon = std::sin((lon1 - lon2) / 2);
  const double h = std::sqrt(sinLat * sinLat + std::cos(lat1) * std::cos(lat2) * sinLon * sinLon);
  double c = 0, angle = 0;
  // h is the sine of half the central angle. The arc cosine loses digits when the angle is small,
  // so below roughly 108 m the arc sine is used.
  if (h > 8.5e-6) {
    c = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon2 - lon1);
    // Rounding can push c slightly outside -1..1, where acos would return NaN.
    angle = std::acos(std::min(1.0, std::max(-1.0, c)));
  } else {
    angle = 2 * std::asin(h);
    c = 1 - 2 * h * h;
  }
  const double azimuth =
      c < 1 ? std::atan2(std::cos(lat1) * std::cos(lat2) * std::sin(lon2 - lon1), std::sin(lat2) - c * std::sin(lat1))
            : 0.0;
  const double sin1 = std::sin(lat1), cos1 = std::cos(lat1), cosAz = std::cos(azimuth);
  // The radius of curvature in the direction of the azimuth; due east cosAz is 0 and it reduces to
  // a / sqrt(1 - e2 * sin1 * sin1). It is taken at the first point, so swapping the points can
  // change the result slightly.
  const double radius = kSemiMajorAxis * kOneMinusE2 /
                        (std::sqrt(1 - kEccentricitySquared * sin1 * sin1) *
                         (kOneMinusE2 + kEccentricitySquared * cos1 * cos1 * cosAz * cosAz));
  return radius * angle;
}

bool DistancesAgree(double d1, double d2, const Tolerance& tolerance) {
  // For 1000.0 and 1000.1 with absolute 0.02 and relative 0.0001 the limit is 0.02 + 0.100005, so
  // they agree. The test is strict: with both tolerances 0 even equal distances fail.
  return std::fabs(d1 - d2) < tolerance.absolute + tolerance.relative * (d1 + d2) / 2;
}

bool TrianglesAgree(const MatchPoint* triangleA, const MatchPoint* triangleB, double dA, double dB,
                    const Tolerance& tolerance) {
  if (!DistancesAgree(dA, dB, tolerance)) return false;
  // The sign of the cross product at the middle point gives the turning direction; a mirrored
  // triangle has the same sides but the opposite sign.
  const auto orientation = [](const MatchPoint* p) {
    return (p[2].second - p[1].second) * (p[0].first - p[1].first) -
           (p[2].first - p[1].first) * (p[0].second - p[1].second);
  };
  return std::signbit(orientation(triangleA)) == std::signbit(orientation(triangleB));
}

int MatchIdenticalPoints(MatchList& a, int modeA, MatchList& b, int modeB, const Tolerance& tolerance) {
  if (a.size() == 1 || b.size() == 1) return 0;
  const MatchList& smaller = a.size() < b.size() ? a : b;
  // Counted in the shorter list, or in B when both are equally long; this number alone selects the
  // search for lists that are not both geographic.
  const int known = static_cast<int>(
      std::count_if(smaller.begin(), smaller.end(), [](const MatchPoint& p) { return p.match >= 0; }));
  if (modeA == kGeographic && modeB == kGeographic) return GeographicSearch(a, b, known, tolerance);
  if (known == 0) return FullSearch(a, modeA, b, modeB, tolerance);
  if (known == 1) return AnchorSearch(a, modeA, b, modeB, tolerance);
  return KnownPairsSearch(a, modeA, b, modeB, known, tolerance.absolute);
}

}  // namespace IdenticalPoints
