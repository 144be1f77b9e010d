#pragma once
// The coordinate conversions hydro guidance needs: the survey layer's system (geodetic radians
// and height to grid) and the earth-centred system (geodetic to ECEF). A seam, so the engine is
// tested with plain fakes; the program passes CoordinateSystem records through SystemConversion.

#include "Coordinates/YVector.h"

class CoordinateSystem;

namespace HydroGuidance {

class IConversion {
 public:
  virtual ~IConversion() = default;
  // False (outputs unusable) when the conversion fails or any output is not finite.
  virtual bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const = 0;
  virtual bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const = 0;
};

class SystemConversion : public IConversion {
 public:
  // The record must outlive this object.
  explicit SystemConversion(const CoordinateSystem& system) : system_(system) {}
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override;
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override;

 private:
  const CoordinateSystem& system_;
};

// The transformation script of the earth-centred system.
const wchar_t* EcefScript();

// The WGS-84 earth-centred system, built on the first call and kept for the run.
CoordinateSystem& GetEcefSystem();

}  // namespace HydroGuidance
