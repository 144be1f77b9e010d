#pragma once
// One row of Coords: a position of a shape in a coordinate system with its accuracy terms, the
// antenna used and references to a base coordinate.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

class MapsDbCoordRecord : public MapsDbRecord {
 public:
  MapsDbCoordRecord();
  void Clear() override;

  std::array<double, 3> r{};   // R1 to R3, in the system CoordSysID
  std::array<double, 10> c{};  // C1 to C10, of the kind ErrorType names
  double vrms = 0.0;
  double hrms = 0.0;
  double antHeight = 0.0;
  std::wstring antId;
  std::array<float, 3> dop{};  // HDOP, VDOP, TDOP
  Guid coordSysId;
  Guid baseCoordsId;
  // Kept by the store on every write unless the record carries one of its own.
  Guid baseObjectId;
  std::optional<std::vector<std::uint8_t>> exData;
  Guid geomObjId;
  int epochs = 0;
  int gpsSats = 0;
  int gloSats = 0;
  int coordsNum = 0;

  // Enumerated fields: a value out of range (compared as unsigned) is stored as 0.
  void SetAntHeightMode(int v) { antHeightMode_ = Clamp(v, 2); }
  void SetCoordsType(int v) { coordsType_ = Clamp(v, 3); }
  void SetDataType(int v) { dataType_ = Clamp(v, 6); }
  void SetErrorType(int v) { errorType_ = Clamp(v, 1); }
  int AntHeightMode() const { return antHeightMode_; }
  int CoordsType() const { return coordsType_; }
  int DataType() const { return dataType_; }
  int ErrorType() const { return errorType_; }

 private:
  static int Clamp(int v, unsigned max) { return static_cast<unsigned>(v) > max ? 0 : v; }

  int antHeightMode_ = 0;
  int coordsType_ = 0;
  int dataType_ = 0;
  int errorType_ = 0;
};

}  // namespace MapsDb
