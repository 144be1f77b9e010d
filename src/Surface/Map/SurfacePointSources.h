#pragma once
// New surface objects from surveyed data: the points of a map layer, the records of a trajectory,
// and the hull volume of a layer for the CoGo screens. Points whose solution is stand-alone, code
// differential or RTK float are dropped when "Stng/Surface/UseOnlyRTKFixedSol" is on.
#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "Surface/SurfaceEngine.h"
#include "Utils/Text/Guid.h"

struct SurfaceLayerPoints {
  std::vector<double> xyz;  // earth-centred, 3 per point, in the layer's shape order
  int filtered = 0;
  int Count() const { return static_cast<int>(xyz.size() / 3); }
};

enum class SurfaceLayerRead { Failed, Empty, Read };

// The points of layer 0..9 of the current map: the first coordinate record of every point shape,
// converted to earth-centred X, Y, Z; records that do not convert are skipped.
SurfaceLayerRead ReadSurfaceLayerPoints(int layerIndex, bool dropUnfixed, SurfaceLayerPoints& out);

// True for the solution types the filter drops (1 stand-alone, 2 code differential, 3 RTK float).
bool IsUnfixedSolution(int solution);

// The layer chosen for surveying becomes one object (a point, or a polyline in shape order).
void GetPointsFromLayer(SurfaceEngine& engine, ISurfaceScreens& screens);
// One point of the "Get Point" screen's selection: WGS-84 degrees, ellipsoidal height, and the
// solution type in the low 8 bits.
struct SurfaceListPoint {
  double latitude = 0, longitude = 0, height = 0;
  int solution = 0;
};
// collected: the screen filled its selection; it must hold exactly one point.
void GetPointsFromList(SurfaceEngine& engine, ISurfaceScreens& screens, bool collected,
                       const std::vector<SurfaceListPoint>& points);
// The trajectory's records become one object; a record that does not convert ends the command.
void GetPointsFromTrajectory(SurfaceEngine& engine, ISurfaceScreens& screens, const boost::uuids::uuid& trajectory);

// The volume of the convex hull of the layer's points. False when the layer is unknown, empty, or
// its points have no hull (fewer than four, or flat): qhull's refusal is caught here.
bool ComputeLayerHullVolume(const GUID& layer, double& volume);
// The same over points already converted (earth-centred X, Y, Z, 3 per point).
bool ComputeHullVolume(const std::vector<double>& xyz, double& volume);
