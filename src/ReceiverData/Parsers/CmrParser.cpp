#include "ReceiverData/Parsers/CmrParser.h"

#include <cstring>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/ParserErrors.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr unsigned char kStart = 0x02;
constexpr unsigned char kStatus = 0x00;
constexpr unsigned char kObservationType = 0x93;
constexpr unsigned char kSsiType = 0x94;
constexpr unsigned char kEnd = 0x03;
constexpr int kFrameOverhead = 6;

}  // namespace

IParserData* CmrParser::CreateInstance() { return new TUnknown<CmrParser>(); }

void CmrParser::LoadDefaults() {
  messageTypes_.clear();
  for (const char* type : {"3", "4", "5", "6", "7"}) messageTypes_[type] = "GO";
}

bool CmrParser::SetOption(const char* name, const char* key, const char* value) {
  if (!name || !key || !value || std::strcmp(name, kMessageTypeOption) != 0) return false;
  messageTypes_[key] = value;
  return true;
}

int CmrParser::TryParse(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingSeparators(input)) return 0;
  const int start = input->GetReadCount();
  auto& data = WorkBuffer();
  data.clear();
  unsigned char byte = 0;
  if (!input->ReadByte(byte) || byte != kStart) return 0;
  if (!input->ReadByte(byte) || byte != kStatus) return 0;
  unsigned char type = 0;
  if (!input->ReadByte(type) || (type != kObservationType && type != kSsiType)) return 0;
  unsigned char length = 0;
  if (!input->ReadByte(length)) return 0;
  if (length > DefaultMaxLength()) {
    info->AddError(ParserError::kLengthOutOfRange);
    return 0;
  }
  if (input->Read(data, length) < length) return 0;

  if (type == kSsiType) {
    info->SetId("SSI");
  } else if (length >= 2) {
    const std::string key = std::to_string((static_cast<unsigned char>(data[1]) >> 5) & 0x07);
    const auto mapped = messageTypes_.find(key);
    info->SetId(mapped != messageTypes_.end() ? mapped->second : key);
  }
  if (!CheckMessageLength(info->GetId(), length + kFrameOverhead, info)) return 0;

  unsigned sum = type + length;
  for (char b : data) sum += static_cast<unsigned char>(b);
  if (!input->ReadByte(byte)) return 0;
  if (byte != (sum & 0xFF)) {
    info->AddError(ParserError::kChecksum);
    return 0;
  }
  if (!input->ReadByte(byte)) return 0;
  if (byte != kEnd) {
    info->AddError(ParserError::kMissingEndByte);
    return 0;
  }
  input->SetMessageRange(start, input->GetReadCount());
  info->SetFormat(Name());
  return SkipTrailingSeparators(input);
}
