#pragma once
// What the program knows of the connected GNSS board: identity, firmware and hardware versions,
// board type and revision, the feature flags of the board type and its built-in antenna name.

#include <cstdint>
#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Versions/CVersion.h"

namespace WQRM {

class ReceiverInfo {
 public:
  static constexpr int kTimeoutMs = 3000;

  // 1 "ZK_YQ", 6 "ZK_QX", 2 "ORVANTE1", 3 "PELDRIN", 4 "KESTA", 5 "VARNO", 0 anything else.
  static int BoardTypeFromModel(const std::string& model);

  // Refreshes the fields from the board; a lost connection or a time-out ends it, leaving the
  // fields not yet read as they were.
  void Read(const ReceiverModelPtr& model);
  void SetFeatureFlags();
  void SetInternalAntennaName();
  void SetBoardRevision();
  // {major, minor, build, YYMMDD} of the main firmware version ("3.5.10 Jan,12,2012"); all -1
  // when the text does not have that form.
  Util::CVersion ParseFirmwareVersion() const;

  std::string receiverId, serialNumber, boardVersion, vendor, mainVersion, fatherVersion;
  int boardType = 0;
  int hardwareVersion = -1;
  int bootVersion = -1;
  int boardRevision = -1;
  bool hasPowerBoardThermometer = true;
  bool hasBoardThermometer = true;
  bool hasPowerBoard = true;
  bool hasFatherVersion = true;
  bool hasOrientation = true;
  std::string internalAntennaName;
  std::int64_t maxFileCount = 2048;

 private:
  // False when the read ended the refresh (no connection, time-out).
  bool ReadInto(const ReceiverModelPtr& model, const char* path, std::string& out);
};

}  // namespace WQRM
