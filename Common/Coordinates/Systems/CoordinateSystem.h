#pragma once
// One coordinate system in use: a transformation between WGS-84 and the system (shared, counted
// by PelmorLib) with the system's type code, display name, map identifier and no-transformation
// flag. A plain value: copies share the transformation, which lives until the last copy goes.
// Coordinates cross Forward/Inverse in the transformation's units (geographic latitude and
// longitude in radians, everything else in metres); the record converts no units.
//
// Type codes (not the numbering of CS::SystemKind): 0 unknown, 1 ECEF, 2 GEODETIC, 3 GRID, 4 LOCAL.

#include "Coordinates/Systems/TransformationHandle.h"
#include "Utils/Text/Guid.h"

#include <string>

namespace CS {

enum CoordinateSystemType : int {
  kUnknownSystemType = 0,
  kEcefSystemType = 1,
  kGeodeticSystemType = 2,
  kGridSystemType = 3,
  kLocalSystemType = 4,
};

// The identifier of the WGS-84 system in every map: 9C61CD09-7B40-0E4E-B02E-195FC33C803D, stored
// as the bytes 09 CD 61 9C 40 7B 4E 0E B0 2E 19 5F C3 3C 80 3D.
extern const GUID Wgs84SystemId;
// All zero: no identifier.
extern const GUID NullSystemId;

// The script element that names no transformation model.
inline const wchar_t* const kNoTransformationModel = L"<MDL_NONE />";
bool HasNoTransformationModel(const std::wstring& script);

}  // namespace CS

// The whole text, exactly and with case: "GEODETIC" 2, "GRID" 3, "LOCAL" 4, "ECEF" 1, else 0.
int ParseCoordinateSystemType(const std::wstring& text);

class CoordinateSystem {
 public:
  CoordinateSystem() = default;

  // Replaces all five fields; the new transformation's reference is taken before the old one is
  // released.
  void Assign(const CS::TransformationHandle& transformation, int type, const std::wstring& name,
              const GUID& id, int flag);

  int GetType() const { return type_; }
  std::wstring GetName() const { return name_; }
  GUID GetId() const { return id_; }
  // 1 when the system has no real transformation, 0 when it was made from a real one.
  int GetFlag() const { return flag_; }
  bool HasTransformation() const { return static_cast<bool>(transformation_); }
  const CS::TransformationHandle& GetTransformation() const { return transformation_; }

  // WGS-84 into this system / this system into WGS-84. False without a transformation, when the
  // call fails or throws, or when any output is NaN; the outputs are then all NaN. A NaN height
  // (third input) is a horizontal conversion: true with the other two outputs and a NaN height.
  bool Forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const;
  bool Inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const;

  // The coordinate line of a WGS-84 position (radians, height) in this system. Transformed when
  // asked and possible; otherwise the WGS-84 values under "WGS 84" (geodetic). A transformation
  // asked for and failed, with the system name left out, gets " !" appended so the user sees the
  // values are not in this system.
  std::wstring& FormatWgsCoord(std::wstring& text, double latitude, double longitude, double height,
                               bool transform, bool withHeight, bool withName, bool longForm,
                               unsigned maximum) const;

 private:
  bool Call(bool forward, double x1, double x2, double x3, double& y1, double& y2, double& y3) const;

  CS::TransformationHandle transformation_;
  int type_ = CS::kUnknownSystemType;
  std::wstring name_ = L"Unknown";
  GUID id_{};
  int flag_ = 1;
};
