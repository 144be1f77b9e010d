#include "ReceiverData/Parsers/RtcmParser.h"

#include <string>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/DecimalId.h"
#include "ReceiverData/Parsers/ParserErrors.h"
#include "ReceiverData/Parsers/RtcmWord.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr unsigned char kNormalPreambleByte = 0x66;    // "f"
constexpr unsigned char kInvertedPreambleByte = 0x59;  // "Y"

const unsigned char* Bytes(const std::vector<char>& buffer) {
  return reinterpret_cast<const unsigned char*>(buffer.data());
}

}  // namespace

IParserData* RtcmParser::CreateInstance() { return new TUnknown<RtcmParser>(); }

void RtcmParser::ResetOptions() {
  GetIdTable().clear();
  SetUseDefaultMaxLength(0);
}

bool RtcmParser::ReadRtcmWord(ParseBuffer* input, ParsedMessageInfo* info, std::uint32_t previous,
                              std::uint32_t& word) {
  auto& work = WorkBuffer();
  work.clear();
  for (int i = 0; i < RtcmWord::kBytesPerWord; ++i) {
    unsigned char byte = 0;
    if (!input->ReadByte(byte)) return false;
    work.push_back(static_cast<char>(byte));
    if (!RtcmWord::IsWordByte(byte)) return false;
  }
  word = RtcmWord::AssembleRtcmWord(Bytes(work));
  if (previous & 1u) word ^= RtcmWord::kDataMask;
  if (!RtcmWord::CheckGpsParity(word, (previous & 2u) != 0, (previous & 1u) != 0)) {
    info->AddError(ParserError::kParity);
    return false;
  }
  return true;
}

bool RtcmParser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  unsigned char first = 0;
  if (!input->ReadByte(first)) return false;
  if (first != kNormalPreambleByte && first != kInvertedPreambleByte) return false;
  const bool inverted = first == kInvertedPreambleByte;
  auto& work = WorkBuffer();
  work.clear();
  work.push_back(static_cast<char>(first));

  unsigned char byte = 0;
  if (!input->ReadByte(byte)) return false;
  work.push_back(static_cast<char>(byte));
  if ((byte & 0xC3) != (inverted ? 0x42 : 0x41)) return false;
  for (int i = 2; i < RtcmWord::kBytesPerWord; ++i) {
    if (!input->ReadByte(byte)) return false;
    work.push_back(static_cast<char>(byte));
    if (!RtcmWord::IsWordByte(byte)) return false;
  }

  std::uint32_t word = RtcmWord::AssembleRtcmWord(Bytes(work));
  if (inverted) word ^= RtcmWord::kDataMask;
  if (!RtcmWord::CheckGpsParity(word, false, inverted) && !RtcmWord::CheckGpsParity(word, true, inverted)) {
    info->AddError(ParserError::kParity);
    return false;
  }
  const DecimalId number((word >> 16) & 0x3F);
  const std::string_view id = number.View();
  info->SetId(id);
  if (GetMaxLength(id) == 0) return false;

  std::uint32_t previous = word;
  if (!ReadRtcmWord(input, info, previous, word)) return false;
  const int dataWords = static_cast<int>((word >> 9) & 0x1F);
  for (int i = 0; i < dataWords; ++i) {
    previous = word;
    if (!ReadRtcmWord(input, info, previous, word)) return false;
  }
  input->SetMessageRange(start, input->GetReadCount());
  info->SetFormat(Name());
  return SkipTrailingDelimiters(input);
}
