#pragma once
// Pairs the entries of two point lists without their names: distances between the points of one
// list are compared with those of the other, and candidates are confirmed by triangles of the
// same orientation. A pairing is written on both sides (A[i].match = j with B[j].match = i).
// Stateless; the lists belong to the caller.

#include <cstdint>
#include <string>
#include <vector>

namespace IdenticalPoints {

// In a geographic list first and second are latitude and longitude (radians) and third the
// ellipsoidal height; in a plane list northing, easting and elevation (metres). third never
// takes part in matching.
struct MatchPoint {
  std::wstring name;
  double first = 0.0;
  double second = 0.0;
  double third = 0.0;
  std::int32_t match = -1;
};

using MatchList = std::vector<MatchPoint>;

enum Mode { kGeographic = 1, kPlane = 2 };

struct Tolerance {
  double absolute;  // metres
  double relative;  // of the mean of the two compared distances
};

// A positive count of pairs on success; 0 when nothing was paired; negative when the search
// stopped at a conflict (minus the index of the A entry) or found only an order pairing of two
// points (minus the number of A entries that had candidates). Only above 0 counts as success.
int MatchIdenticalPoints(MatchList& a, int modeA, MatchList& b, int modeB, const Tolerance& tolerance);

double PlaneDistance(double x1, double y1, double x2, double y2);
// Metres on WGS 84 along the direction's normal section radius at the first point.
double EllipsoidalDistance(double lat1, double lon1, double lat2, double lon2);
bool DistancesAgree(double d1, double d2, const Tolerance& tolerance);
// Each triangle is three consecutive points P0, P1, P2; dA and dB the lengths of their P0-P2 sides.
bool TrianglesAgree(const MatchPoint* triangleA, const MatchPoint* triangleB, double dA, double dB,
                    const Tolerance& tolerance);

// Index of the pair i < j in the triangular distance array, and back.
inline std::size_t PairIndex(std::size_t i, std::size_t j) { return i + j * (j - 1) / 2; }
void PairOfIndex(std::size_t k, std::size_t& i, std::size_t& j);

}  // namespace IdenticalPoints
