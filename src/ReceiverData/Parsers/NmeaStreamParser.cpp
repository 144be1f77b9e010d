#include "ReceiverData/Parsers/NmeaStreamParser.h"

#include <algorithm>
#include <cstring>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/ParserErrors.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

constexpr int kAddressLength = 5;

bool IsAddressChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBodyChar(unsigned char c) { return c >= 0x20 && c <= 0x7D; }

}  // namespace

IParserData* NmeaStreamParser::CreateInstance() { return new TUnknown<NmeaStreamParser>(); }

void NmeaStreamParser::ResetOptions() {
  GetIdTable().clear();
  SetUseDefaultMaxLength(0);
}

bool NmeaStreamParser::ReadProprietaryId(ParseBuffer* input, std::string& id) {
  auto& work = WorkBuffer();
  char c = 0;
  if (!input->ReadByte(c) || c != ',') return false;
  work.push_back(c);
  id.clear();
  for (;;) {
    if (!input->ReadByte(c)) return false;
    work.push_back(c);
    if (c == ',') return true;
    id += c;
  }
}

bool NmeaStreamParser::ScanBodyInPlace(ParseBuffer* input, int max, unsigned char& sum, char (&digits)[2]) {
  const char* view = nullptr;
  const int available = input->ViewUnread(view);
  const int limit = std::min(available, max - 2);
  unsigned char body = 0;
  for (int i = 0; i < limit; ++i) {
    const char c = view[i];
    if (c == '*') {
      if (i + 3 > available) return false;
      digits[0] = view[i + 1];
      digits[1] = view[i + 2];
      sum ^= body;
      input->Skip(i + 3);  // inside the bytes at hand: never short
      return true;
    }
    if (!IsBodyChar(static_cast<unsigned char>(c))) return false;
    body ^= static_cast<unsigned char>(c);
  }
  return false;
}

bool NmeaStreamParser::Detect(ParseBuffer* input, ParsedMessageInfo* info) {
  if (!SkipLeadingDelimiters(input)) return false;
  const int start = input->GetReadCount();
  char c = 0;
  if (!input->ReadByte(c) || c != '$') return false;
  auto& work = WorkBuffer();
  work.clear();
  if (input->Read(work, kAddressLength) < kAddressLength) return false;
  for (char a : work) {
    if (!IsAddressChar(a)) return false;
  }
  std::string id;
  if (std::memcmp(work.data(), kProprietaryAddress, kAddressLength) != 0) {
    info->SetTalker(std::string_view(work.data(), 2));
    id.assign(work.data() + 2, 3);
  } else {
    if (!ReadProprietaryId(input, id)) return false;
    info->SetTalker("");
  }
  info->SetId(id);
  info->SetFormat(Name());

  const int max = GetMaxLength(id);
  if (max == 0) {
    info->AddError(ParserError::kUnknownId);
    return false;
  }
  unsigned char sum = 0;
  for (char b : work) sum ^= static_cast<unsigned char>(b);
  char digits[2];
  if (!ScanBodyInPlace(input, max, sum, digits)) {
    // The "*" counts among the max - 2 bytes; when it has not come by then, the next two bytes
    // are taken as the checksum, so a longer sentence is refused.
    for (int i = 0; i < max - 2; ++i) {
      if (!input->ReadByte(c)) return false;
      if (c == '*') break;
      if (!IsBodyChar(static_cast<unsigned char>(c))) return false;
      sum ^= static_cast<unsigned char>(c);
    }
    for (char& digit : digits) {
      if (!input->ReadByte(digit)) return false;
    }
  }
  if (HexDigitValue(digits[0]) < 0 || HexDigitValue(digits[1]) < 0) return false;
  if (HexDigitValue(digits[0]) * 16 + HexDigitValue(digits[1]) != sum) {
    info->AddError(ParserError::kChecksum);
    return false;
  }
  input->SetMessageRange(start, input->GetReadCount());
  return SkipTrailingDelimiters(input);
}
