#include "ReceiverData/Parsers/Rtcm3Parser.h"

#include <string>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/Crc24q.h"
#include "ReceiverData/Parsers/DecimalId.h"
#include "ReceiverData/Parsers/ParserErrors.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr unsigned char kPreamble = 0xD3;
constexpr int kHeaderLength = 3;
constexpr int kCrcLength = 3;

unsigned At(const std::vector<char>& bytes, std::size_t index) {
  return static_cast<unsigned char>(bytes[index]);
}

}  // namespace

IParserData* Rtcm3Parser::CreateInstance() { return new TUnknown<Rtcm3Parser>(); }

void Rtcm3Parser::ResetOptions() {
  GetIdTable().clear();
  SetUseDefaultMaxLength(0);
}

bool Rtcm3Parser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  unsigned char first = 0;
  if (!input->ReadByte(first) || first != kPreamble) return false;
  auto& frame = WorkBuffer();
  frame.clear();
  frame.push_back(static_cast<char>(first));
  if (input->Read(frame, 2) < 2) return false;
  const int length = static_cast<int>((At(frame, 1) & 0x03) * 256 + At(frame, 2));
  if (length < 2) {
    info->AddError(ParserError::kLengthOutOfRange);
    return false;
  }
  if (input->Read(frame, 2) < 2) return false;
  const DecimalId number(At(frame, 3) * 16 + (At(frame, 4) >> 4));
  const std::string_view id = number.View();
  if (!CheckLength(id, length, info)) return false;
  info->SetId(id);
  if (input->Read(frame, length - 2) < length - 2) return false;

  // The stored value follows the frame in the work buffer: no buffer of its own per message.
  if (input->Read(frame, kCrcLength) < kCrcLength) return false;
  const auto covered = static_cast<std::size_t>(kHeaderLength + length);
  const std::uint32_t crc = Crc24q(frame.data(), static_cast<int>(covered) * 8);
  const std::uint32_t value = At(frame, covered) << 16 | At(frame, covered + 1) << 8 | At(frame, covered + 2);
  if (value != crc) {
    info->AddError(ParserError::kChecksum);
    return false;
  }
  input->SetMessageRange(start, input->GetReadCount());
  info->SetFormat(Name());
  return SkipTrailingDelimiters(input);
}
