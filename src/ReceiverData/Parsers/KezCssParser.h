#pragma once
// The stream parser "CycleSlip": the board's cycle-slip line "CSS" followed by exactly six fields
// of a comma and decimal digits, between any number of CR and LF bytes. The message holds the
// bytes from "CSS" to the last digit; the line ends around it are consumed, the trailing ones
// only as far as they have arrived.

#include "ReceiverData/Parsers/CParserData.h"

class KezCssParser : public CParserData {
 public:
  static constexpr const char* kName = "CycleSlip";
  static constexpr const char* kId = "CSS";
  static constexpr int kFieldCount = 6;

  KezCssParser();

  bool Detect(ParseBuffer* input, ParsedMessageInfo* info) override;
  IParserData* CreateInstance() override;

 private:
  // "," and one or more digits; complete only once a byte that is no digit follows.
  static bool ReadDigitField(ParseBuffer* input);
};
