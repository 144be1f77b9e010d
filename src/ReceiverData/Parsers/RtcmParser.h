#pragma once
// The stream parser "RTCM": RTCM SC-104 version 2 messages. Checks the framing and parity of
// every word and claims the whole message (2 + N words); the message type becomes the id.

#include <cstdint>

#include "ReceiverData/Parsers/CParserData.h"

class RtcmParser : public CParserData {
 public:
  static constexpr const char* kName = "RTCM";

  RtcmParser() : CParserData(kName) {}

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  void ResetOptions() override;
  IParserData* CreateInstance() override;

 private:
  // Reads the next word after previous into word; false on framing or parity failure (the
  // latter adds 5005).
  bool ReadRtcmWord(ParseBuffer* input, ParsedMessageInfo* info, std::uint32_t previous, std::uint32_t& word);
};
