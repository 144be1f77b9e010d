#pragma once
// The stream parser "BWX": receiver frames of two id characters ("0" to "~"), three upper-case
// hexadecimal length characters L and an L-byte body. Each id has one checksum kind, looked up in
// four tables in this order: 8-bit checksum (last body byte), text (no checksum; the body ends at
// its first non-text byte), CRC-16 (last two body bytes, low byte first), hexadecimal checksum
// (last two body bytes). Ids in no table are taken, when unknown ids are accepted, with whichever
// of the three checksums fits.

#include "ReceiverData/Parsers/CParserData.h"

class BwxParser : public CParserData {
 public:
  static constexpr const char* kName = "BWX";
  static constexpr int kHeaderLength = 5;

  // Field type codes of a last field named "cs" in a message description.
  static constexpr int kChecksum8Type = 9;
  static constexpr int kCrc16Type = 10;
  static constexpr int kChecksumHexType = 16;

  BwxParser();

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  void ResetOptions() override;
  void LoadOptions(IParserOptions* description) override;
  IParserData* Clone() override;
  IParserData* CreateInstance() override;

  IdTable& Checksum8Table() { return checksum8_; }
  IdTable& TextTable() { return text_; }
  IdTable& Crc16Table() { return crc16_; }
  IdTable& ChecksumHexTable() { return checksumHex_; }

 private:
  enum class Kind { Checksum8, Text, Crc16, ChecksumHex, Unknown };

  Kind FindKind(std::string_view id, ParserLengthLimits& limits) const;
  int ParseText(ParseBuffer* input, ParsedMessageInfo* info, int start, int length, const ParserLengthLimits& limits);
  int ParseChecked(ParseBuffer* input, ParsedMessageInfo* info, int start, Kind kind, int length,
                   const ParserLengthLimits& limits);
  int ParseUnknown(ParseBuffer* input, ParsedMessageInfo* info, int start, std::string_view id, int length);
  bool ReadBody(ParseBuffer* input, int length);
  int Claim(ParseBuffer* input, ParsedMessageInfo* info, int start);

  IdTable checksum8_;
  IdTable text_;
  IdTable crc16_;
  IdTable checksumHex_;
};
