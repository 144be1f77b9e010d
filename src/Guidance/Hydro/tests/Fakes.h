#pragma once
// Test doubles shared by the hydro tests: flat grid systems, the earth-centred conversion of the
// tractor code, and frames of the receiver's own format.

#include <boost/intrusive_ptr.hpp>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "Guidance/Geo.h"
#include "Guidance/Hydro/Conversion.h"
#include "ReceiverData/Messages/GnssMessage.h"

namespace HydroTest {

constexpr double kEarthRadius = 6378137.0;

// Grid = north/east metres from a fixed point (radians in, metres out).
class FlatGrid : public HydroGuidance::IConversion {
 public:
  FlatGrid(double lat0, double lon0) : lat0_(lat0), lon0_(lon0) {}
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    out = {(in.x - lat0_) * kEarthRadius, (in.y - lon0_) * kEarthRadius * std::cos(lat0_), in.z};
    return true;
  }
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    out = {lat0_ + in.x / kEarthRadius, lon0_ + in.y / (kEarthRadius * std::cos(lat0_)), in.z};
    return true;
  }
  // The geodetic position of a grid point.
  Yt::YVector3d At(double north, double east) const {
    Yt::YVector3d g;
    Inverse({north, east, 0}, g);
    return g;
  }

 private:
  double lat0_, lon0_;
};

class FailingGrid : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d&, Yt::YVector3d& out) const override { return Nan(out); }
  bool Inverse(const Yt::YVector3d&, Yt::YVector3d& out) const override { return Nan(out); }

 private:
  static bool Nan(Yt::YVector3d& out) {
    const double n = std::numeric_limits<double>::quiet_NaN();
    out = {n, n, n};
    return false;
  }
};

// Geodetic (latitude, longitude radians, height) <-> earth-centred.
class Ecef : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    const Geo::Ecef e = Geo::GeodeticToEcef({in.y, in.x, in.z});
    out = {e.x, e.y, e.z};
    return true;
  }
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    const Geo::LatLonHeight g = Geo::EcefToGeodetic({in.x, in.y, in.z});
    out = {g.latitude, g.longitude, g.height};
    return true;
  }
};

// id, three length characters (hex), body, a checksum byte.
inline boost::intrusive_ptr<WQRM::IGnssMessage> Frame(const char* id, const void* body, int length) {
  char header[8];
  std::snprintf(header, sizeof header, "%s%03X", id, length);
  std::string frame(header, 5);
  frame.append(static_cast<const char*>(body), static_cast<std::size_t>(length));
  frame.push_back('\0');
  boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
  message->SetData(frame.data(), static_cast<int>(frame.size()));
  return message;
}

}  // namespace HydroTest
