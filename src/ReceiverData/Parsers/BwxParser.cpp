#include "ReceiverData/Parsers/BwxParser.h"

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/FrameChecksums.h"
#include "ReceiverData/Parsers/IParserOptions.h"
#include "ReceiverData/Parsers/ParserErrors.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr int kMaxBodyLength = 4095;

bool IsIdByte(char c) { return c >= 0x30 && c <= 0x7E; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::uint16_t LastTwoLowFirst(const std::vector<char>& frame) {
  const auto low = static_cast<std::uint8_t>(frame[frame.size() - 2]);
  const auto high = static_cast<std::uint8_t>(frame[frame.size() - 1]);
  return static_cast<std::uint16_t>(low | (high << 8));
}

int FrameLength(const std::vector<char>& frame) { return static_cast<int>(frame.size()); }

}  // namespace

BwxParser::BwxParser() : CParserData(kName) { BwxParser::ResetOptions(); }

IParserData* BwxParser::CreateInstance() { return new TUnknown<BwxParser>(); }

IParserData* BwxParser::Clone() {
  auto* copy = static_cast<BwxParser*>(CParserData::Clone());
  copy->checksum8_ = checksum8_;
  copy->text_ = text_;
  copy->crc16_ = crc16_;
  copy->checksumHex_ = checksumHex_;
  return copy;
}

void BwxParser::ResetOptions() {
  checksum8_.clear();
  text_.clear();
  crc16_.clear();
  checksumHex_.clear();
  SetUseDefaultMaxLength(0);
  const ParserLengthLimits any{kMaxBodyLength, -1};
  for (const char* id : {"RE", "ER", "BW"}) text_.emplace(id, any);
  for (const char* id : {"PM", "DL", "MF", ">>"}) checksumHex_.emplace(id, any);
}

void BwxParser::LoadOptions(IParserOptions* description) {
  if (!description) {
    ResetOptions();
    return;
  }
  if (!description->IsLoaded()) return;
  checksum8_.clear();
  text_.clear();
  crc16_.clear();
  checksumHex_.clear();
  if (!description->SelectSection(GetName())) return;
  for (const ParserOptionItem* item = description->FirstItem(); item != nullptr; item = description->NextItem()) {
    const ParserOptionItem& message = *item;
    if (!message.hasFieldList) continue;
    const ParserLengthLimits limits{message.maxLength, message.fixedLength};
    IdTable* table = &text_;
    if (!message.fields.empty() && message.fields.back().name == "cs") {
      switch (message.fields.back().typeCode) {
        case kChecksum8Type:
          table = &checksum8_;
          break;
        case kCrc16Type:
          table = &crc16_;
          break;
        case kChecksumHexType:
          table = &checksumHex_;
          break;
        default:
          break;
      }
    }
    table->emplace(message.key, limits);
  }
}

BwxParser::Kind BwxParser::FindKind(std::string_view id, ParserLengthLimits& limits) const {
  const std::pair<const IdTable*, Kind> tables[] = {{&checksum8_, Kind::Checksum8},
                                                    {&text_, Kind::Text},
                                                    {&crc16_, Kind::Crc16},
                                                    {&checksumHex_, Kind::ChecksumHex}};
  for (const auto& [table, kind] : tables) {
    if (table->empty()) continue;
    const auto entry = table->find(id);
    if (entry != table->end()) {
      limits = entry->second;
      return kind;
    }
  }
  return Kind::Unknown;
}

bool BwxParser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  auto& frame = WorkBuffer();
  frame.clear();
  if (input->Read(frame, 2) < 2 || !IsIdByte(frame[0]) || !IsIdByte(frame[1])) return false;
  if (input->Read(frame, 3) < 3) return false;
  int length = 0;
  for (int i = 2; i < kHeaderLength; ++i) {
    const int digit = HexDigitValue(frame[static_cast<std::size_t>(i)]);
    if (digit < 0) return false;
    length = length * 16 + digit;
  }
  // A copy: the view must outlive later reads into the work buffer.
  const char idBytes[2] = {frame[0], frame[1]};
  const std::string_view id(idBytes, 2);
  info->SetId(id);

  if (length == 0) {
    // No body means no checksum: only a text frame can be empty, whichever table comes first.
    const auto text = text_.find(id);
    if (text == text_.end()) return false;
    if (text->second.fixedLength >= 0 && text->second.fixedLength != kHeaderLength) {
      info->AddError(ParserError::kLengthMismatch);
    }
    return Claim(input, info, start);
  }
  ParserLengthLimits limits;
  const Kind kind = FindKind(id, limits);
  switch (kind) {
    case Kind::Text:
      return ParseText(input, info, start, length, limits);
    case Kind::Unknown:
      return ParseUnknown(input, info, start, id, length);
    default:
      return ParseChecked(input, info, start, kind, length, limits);
  }
}

bool BwxParser::ReadBody(ParseBuffer* input, int length) {
  return input->Read(WorkBuffer(), length) == length;
}

int BwxParser::ParseText(ParseBuffer* input, ParsedMessageInfo* info, int start, int length,
                         const ParserLengthLimits& limits) {
  if (length > limits.maxLength) {
    info->AddError(ParserError::kLengthOutOfRange);
    return 0;
  }
  if (limits.fixedLength >= 0 && limits.fixedLength != kHeaderLength + length) {
    info->AddError(ParserError::kLengthMismatch);
  }
  // The body ends at its first non-text byte; the declared length only yields the warning.
  int textBytes = 0;
  for (int offset = 1; offset <= length; ++offset) {
    char byte = 0;
    if (!input->Peek(byte, offset, true)) {
      if (!input->IsClosed()) return 0;
      // The writer may have added the last bytes and finished the input after the peek gave up:
      // once the input reads finished, everything written before is there to look at.
      if (!input->Peek(byte, offset, false)) break;
    }
    if (!IsFrameTextByte(static_cast<unsigned char>(byte))) break;
    ++textBytes;
  }
  if (!input->Skip(textBytes)) return 0;
  if (textBytes < length) info->AddError(ParserError::kLengthMismatch);
  return Claim(input, info, start);
}

int BwxParser::ParseChecked(ParseBuffer* input, ParsedMessageInfo* info, int start, Kind kind, int length,
                            const ParserLengthLimits& limits) {
  const bool twoByteChecksum = kind != Kind::Checksum8;
  if (length > limits.maxLength || (twoByteChecksum && length < 2)) {
    info->AddError(ParserError::kLengthOutOfRange);
    return 0;
  }
  if (!ReadBody(input, length)) return 0;
  const auto& frame = WorkBuffer();
  bool good = false;
  switch (kind) {
    case Kind::Checksum8:
      good = Checksum8(frame.data(), FrameLength(frame)) == 0;
      break;
    case Kind::Crc16:
      good = Crc16Ccitt(frame.data(), FrameLength(frame) - 2) == LastTwoLowFirst(frame);
      break;
    default:
      good = Checksum8Hex(frame.data(), FrameLength(frame) - 2) == LastTwoLowFirst(frame);
      break;
  }
  if (!good) {
    info->AddError(ParserError::kChecksum);
    return 0;
  }
  if (limits.fixedLength >= 0 && limits.fixedLength != kHeaderLength + length) {
    info->AddError(ParserError::kLengthMismatch);
  }
  return Claim(input, info, start);
}

int BwxParser::ParseUnknown(ParseBuffer* input, ParsedMessageInfo* info, int start, std::string_view id,
                            int length) {
  if (!UsesDefaultMaxLength()) {
    info->AddError(ParserError::kUnknownId);
    return 0;
  }
  if (IsDigit(id[0]) && IsDigit(id[1])) return 0;
  if (length > GetDefaultMaxLength()) {
    info->AddError(ParserError::kLengthOutOfRange);
    return 0;
  }
  if (!ReadBody(input, length)) return 0;
  const auto& frame = WorkBuffer();
  if (Checksum8(frame.data(), FrameLength(frame)) == 0) return Claim(input, info, start);
  if (length < 2) return 0;
  const std::uint16_t stored = LastTwoLowFirst(frame);
  if (Crc16Ccitt(frame.data(), FrameLength(frame) - 2) == stored ||
      Checksum8Hex(frame.data(), FrameLength(frame) - 2) == stored) {
    return Claim(input, info, start);
  }
  info->AddError(ParserError::kChecksum);
  return 0;
}

int BwxParser::Claim(ParseBuffer* input, ParsedMessageInfo* info, int start) {
  input->SetMessageRange(start, input->GetReadCount());
  info->SetFormat(Name());
  return SkipTrailingDelimiters(input);
}
