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

void CmrParser::ResetOptions() {
  messageTypes_.clear();
  for (const char* type : {"3", "4", "5", "6", "7"}) messageTypes_[type] = "GO";
}

bool CmrParser::SetOption(const char* name, const char* key, const char* value) {
  if (!name || !key || !value || std::strcmp(name, kMessageTypeOption) != 0) return false;
  messageTypes_[key] = value;
  return true;
}

bool CmrParser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  auto& data = WorkBuffer();
  data.clear();
  unsigned char byte = 0;
  if (!input->ReadByte(byte) || byte != kStart) return false;
  if (!input->ReadByte(byte) || byte != kStatus) return false;
  unsigned char type = 0;
  if (!input->ReadByte(type) || (type != kObservationType && type != kSsiType)) return false;
  unsigned char length = 0;
  if (!input->ReadByte(length)) return false;
  if (length > GetDefaultMaxLength()) {
    info->AddError(ParserError::kLengthOutOfRange);
    return false;
  }
  if (input->Read(data, length) < length) return false;

  if (type == kSsiType) {
    info->SetId("SSI");
  } else if (length >= 2) {
    const std::string key = std::to_string((static_cast<unsigned char>(data[1]) >> 5) & 0x07);
    const auto mapped = messageTypes_.find(key);
    info->SetId(mapped != messageTypes_.end() ? mapped->second : key);
  }
  if (!CheckLength(info->GetId(), length + kFrameOverhead, info)) return false;

  unsigned sum = type + length;
  for (char b : data) sum += static_cast<unsigned char>(b);
  if (!input->ReadByte(byte)) return false;
  if (byte != (sum & 0xFF)) {
    info->AddError(ParserError::kChecksum);
    return false;
  }
  if (!input->ReadByte(byte)) return false;
  if (byte != kEnd) {
    info->AddError(ParserError::kMissingEndByte);
    return false;
  }
  input->SetMessageRange(start, input->GetReadCount());
  info->SetFormat(Name());
  return SkipTrailingDelimiters(input);
}
