#pragma once

#include <cstdint>
#include <string>

namespace SpacialReferencing::CrsAdapters {

// Plain copies of one row each, fields in the order of their statement's select list. Texts are
// UTF-8; a NULL text reads as empty, a NULL number as 0. A record counts as found when its first
// field (the identifier) is not empty; a default record has empty texts, false flags and zeros.

struct TransformationRecord {
  std::string TransformationID;
  std::string TransformationModelID;
  std::string SourceCoordinateSystemID;
  std::string SourceCoordinateSystemZN;
  std::string SourceVerticalSystemID;
  std::string SourceVerticalSystemZN;
  std::string TargetCoordinateSystemID;
  std::string TargetCoordinateSystemZN;
  std::string TargetVerticalSystemID;
  std::string TargetVerticalSystemZN;
  std::string AreaID;
  bool Editable = false;
  bool Preferable = false;
  std::string InformationSource;
  std::string Remarks;
  std::string RevisionDate;
};

struct CoordinateSystemRecord {
  std::string CoordinateSystemID;
  std::string CoordinateSystemZN;
  std::string BaseSystemID;
  std::string BaseSystemZN;
  std::string CoordinateSystemType;
  std::string CoordinateAxesName;
  std::string ProjectionID;
  std::string EllipsoidID;
  std::string PrimeMeridianID;
  std::string GroupID;
  std::string AreaID;
  bool Editable = false;
  std::string InformationSource;
  std::string RevisionDate;
  std::string Remarks;
};

struct EllipsoidRecord {
  std::string EllipsoidID;
  double SemiMajorAxis = 0.0;
  double Flattening = 0.0;
  bool Editable = false;
  std::string InformationSource;
  std::string Remarks;
  std::string RevisionDate;
};

struct PrimeMeridianRecord {
  std::string PrimeMeridianID;
  double GreenwichLongitude = 0.0;
  bool Editable = false;
  std::string InformationSource;
  std::string RevisionDate;
  std::string Remarks;
};

struct TransformationParameterRecord {
  std::string TransformationModelID;
  std::string TransformationParameterID;
  std::string UnitType;
  bool Editable = false;
  std::int32_t ParameterOrder = 0;
};

struct TransformationValueRecord {
  std::string TransformationID;
  std::string TransformationModelID;
  std::string TransformationParameterID;
  double DoubleValue = 0.0;
  std::string StringValue;
  bool Editable = false;
};

inline bool found(const TransformationRecord& r) { return !r.TransformationID.empty(); }
inline bool found(const CoordinateSystemRecord& r) { return !r.CoordinateSystemID.empty(); }
inline bool found(const EllipsoidRecord& r) { return !r.EllipsoidID.empty(); }
inline bool found(const PrimeMeridianRecord& r) { return !r.PrimeMeridianID.empty(); }

}  // namespace SpacialReferencing::CrsAdapters
