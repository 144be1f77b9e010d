#pragma once
// One coordinate of a shape, with its accuracy terms and the antenna used.

#include <string>
#include <vector>

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class CoordObject : public Object {
 public:
  // A set C holds the ten terms C1 to C10.
  static constexpr std::size_t kAccuracyTerms = 10;

  CoordObject() { OType.Set(_DB_Specs_::e_Coordinate); }

  DBRecord<double> R1, R2, R3;
  DBRecord<double> HDOP, VDOP, TDOP;
  DBRecord<int> GPSSats, GLOSats;
  DBRecord<std::wstring> AntID;
  DBRecord<double> AntHeight;
  DBRecord<_DB_Specs_::EAntennaHeightMeasMode> AntHeightMode;
  DBRecord<int> Epochs;
  DBRecord<double> HRMS, VRMS;
  ObjectID CoordSysID;
  ObjectID GeomObjID;
  DBRecord<_DB_Specs_::ECoordsType> CoordsType;
  DBRecord<_DB_Specs_::ECoordsDataType> DataType;
  DBRecord<_DB_Specs_::ECoordsErrorType> ErrorType;
  DBRecord<std::vector<double>> C;
};

}  // namespace _MapAnticorruptionLayer_
