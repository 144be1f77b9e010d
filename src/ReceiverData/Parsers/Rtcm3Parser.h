#pragma once
// The stream parser "RTCM_3": RTCM SC-104 version 3 transport frames (0xD3, 6 reserved bits and a
// 10-bit length L, L message bytes, CRC-24Q most significant byte first). The message number
// (first 12 bits of the message) becomes the id.

#include "ReceiverData/Parsers/CParserData.h"

class Rtcm3Parser : public CParserData {
 public:
  static constexpr const char* kName = "RTCM_3";

  Rtcm3Parser() : CParserData(kName) {}

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  void ResetOptions() override;
  IParserData* CreateInstance() override;
};
