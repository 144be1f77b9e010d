#pragma once
// The stream parser "CMR": CMR packets 0x02, status 0x00, type 0x93 or 0x94, length n, n data
// bytes, checksum (type + n + data, modulo 256), 0x03. Type 0x94 is reported as "SSI"; for type
// 0x93 the CMR message type (bits 7..5 of data byte 1) is translated through the option
// "map_msg_type" (by default 3 to 7 all give "GO").

#include <map>
#include <string>

#include "ReceiverData/Parsers/CParserData.h"

class CmrParser : public CParserData {
 public:
  static constexpr const char* kName = "CMR";
  static constexpr const char* kMessageTypeOption = "map_msg_type";

  CmrParser() : CParserData(kName) { CmrParser::ResetOptions(); }

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  // Only the message-type map; the id table and the accept flag stay.
  void ResetOptions() override;
  void ClearOptions() override { messageTypes_.clear(); }
  bool SetOption(const char* name, const char* key, const char* value) override;
  IParserData* CreateInstance() override;

 private:
  std::map<std::string, std::string> messageTypes_;
};
