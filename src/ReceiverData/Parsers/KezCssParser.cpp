#include "ReceiverData/Parsers/KezCssParser.h"

#include <cstring>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The base's delimiters are what the line needs: CR and LF, any number, on both sides.
KezCssParser::KezCssParser() : CParserData(kName) {}

IParserData* KezCssParser::CreateInstance() { return new TUnknown<KezCssParser>(); }

bool KezCssParser::ReadDigitField(ParseBuffer* input) {
  char c = 0;
  if (!input->Peek(c, 1, true) || c != ',') return false;
  if (!input->Skip(1)) return false;
  if (!input->ReadByte(c) || !IsDigit(c)) return false;
  for (;;) {
    if (!input->Peek(c, 1, true)) return false;
    if (!IsDigit(c)) return true;
    if (!input->ReadByte(c)) return false;
  }
}

bool KezCssParser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  auto& header = WorkBuffer();
  header.clear();
  if (input->Read(header, 3) < 3 || std::memcmp(header.data(), kId, 3) != 0) return false;
  int fields = 0;
  while (ReadDigitField(input)) ++fields;
  if (fields != kFieldCount) return false;
  info->SetId(kId);
  info->SetFormat(Name());
  input->SetMessageRange(start, input->GetReadCount());
  return SkipTrailingDelimiters(input);
}
