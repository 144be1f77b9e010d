#pragma once
// The stream parser "NMEA": NMEA 0183 sentences "$" + five-character address + fields + "*" + two
// upper-case hexadecimal checksum characters (XOR of the bytes between "$" and "*"). The talker
// is the first two address characters and the id the last three; the board's proprietary
// "PTPSR" sentences have no talker and take their id from the first field.

#include "ReceiverData/Parsers/CParserData.h"

class NmeaStreamParser : public CParserData {
 public:
  static constexpr const char* kName = "NMEA";
  static constexpr const char* kProprietaryAddress = "PTPSR";

  NmeaStreamParser() : CParserData(kName) {}

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  void ResetOptions() override;
  IParserData* CreateInstance() override;
  int GetDefaultMaxLength() override { return 256; }

 private:
  bool ReadProprietaryId(ParseBuffer* input, std::string& id);
  // The body, "*" and the two checksum characters when they all lie in the bytes at hand (sum
  // takes the body's bytes, digits the two characters, the buffer skips them); false, with nothing
  // consumed, when the sentence must be read byte by byte.
  static bool ScanBodyInPlace(ParseBuffer* input, int max, unsigned char& sum, char (&digits)[2]);
};
