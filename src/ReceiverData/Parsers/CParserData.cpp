#include "ReceiverData/Parsers/CParserData.h"

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/EscapedText.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/IMessageDescription.h"
#include "ReceiverData/Parsers/ParserErrors.h"

CParserData::CParserData(const char* name) : name_(name) {
  // Carriage return and line feed between messages, trailing first, then leading.
  for (int set : {kTrailingSet, kLeadingSet}) {
    AddSeparator(set, "\\r", ParserSeparator::kNoLimit, 1);
    AddSeparator(set, "\\n", ParserSeparator::kNoLimit, 1);
  }
}

IParserData* CParserData::Clone() {
  auto* copy = static_cast<CParserData*>(CreateInstance());
  copy->idTable_ = idTable_;
  copy->acceptUnknownIds_ = acceptUnknownIds_;
  copy->leading_ = leading_;
  copy->trailing_ = trailing_;
  copy->leadingStarts_ = leadingStarts_;
  copy->trailingStarts_ = trailingStarts_;
  return copy;
}

void CParserData::Configure(const IMessageDescription* description) {
  if (!description) {
    LoadDefaults();
    return;
  }
  if (!description->IsUsable()) return;
  idTable_.clear();
  std::vector<MessageDescriptionEntry> messages;
  if (!description->SelectFormat(name_, messages)) return;
  for (const auto& message : messages) {
    idTable_.emplace(message.id, IdLimits{message.maxLength, message.expectedLength});
  }
}

void CParserData::SetSeparatorCount(int set, int count) {
  auto& separators = Separators(set);
  if (count < 0) count = 0;
  separators.resize(static_cast<std::size_t>(count));
  RefreshStarts(set);
}

void CParserData::RefreshStarts(int set) {
  SeparatorStarts starts;
  for (const auto& separator : Separators(set)) {
    if (!separator.enabled || separator.bytes.empty()) continue;
    const auto first = static_cast<unsigned char>(separator.bytes[0]);
    starts.bits[first >> 6] |= std::uint64_t{1} << (first & 63);
    starts.any = true;
  }
  (set != 0 ? leadingStarts_ : trailingStarts_) = starts;
}

void CParserData::AddSeparator(int set, const char* text, unsigned repeatLimit, int enabled) {
  ParserSeparator separator;
  WQRM::UnescapeText(text, separator.bytes);
  separator.repeatLimit = repeatLimit;
  separator.enabled = enabled;
  Separators(set).push_back(std::move(separator));
  RefreshStarts(set);
}

void CParserData::AddSeparatorBytes(int set, const std::uint8_t* bytes, int length, unsigned repeatLimit,
                                    bool enabled) {
  ParserSeparator separator;
  if (bytes && length > 0) separator.bytes.assign(bytes, bytes + length);
  separator.repeatLimit = repeatLimit;
  separator.enabled = enabled ? 1 : 0;
  Separators(set).push_back(std::move(separator));
  RefreshStarts(set);
}

bool CParserData::CopySeparatorBytes(int set, int index, std::vector<std::uint8_t>& out) {
  out.clear();
  const ParserSeparator* separator = FindSeparator(set, index);
  if (!separator) return false;
  out.assign(separator->bytes.begin(), separator->bytes.end());
  return true;
}

ParserSeparator* CParserData::FindSeparator(int set, int index) {
  auto& separators = Separators(set);
  if (index < 0 || index >= static_cast<int>(separators.size())) return nullptr;
  return &separators[static_cast<std::size_t>(index)];
}

void CParserData::SetSeparatorEnabled(int set, int index, int value) {
  if (auto* separator = FindSeparator(set, index)) separator->enabled = value;
  RefreshStarts(set);
}

void CParserData::SetSeparatorText(int set, int index, const char* text) {
  if (auto* separator = FindSeparator(set, index)) WQRM::UnescapeText(text, separator->bytes);
  RefreshStarts(set);
}

void CParserData::SetSeparatorMaxRepeats(int set, int index, unsigned value) {
  if (auto* separator = FindSeparator(set, index)) separator->repeatLimit = value;
}

bool CParserData::IsSeparatorEnabled(int set, int index) {
  const auto* separator = FindSeparator(set, index);
  return separator && separator->enabled == 1;
}

const char* CParserData::GetSeparatorText(int set, int index) {
  const auto* separator = FindSeparator(set, index);
  if (!separator) return nullptr;
  WQRM::EscapeBytes(separator->bytes.data(), static_cast<int>(separator->bytes.size()), separatorText_);
  return separatorText_.c_str();
}

int CParserData::GetSeparatorMaxRepeats(int set, int index) {
  const auto* separator = FindSeparator(set, index);
  return separator ? static_cast<int>(separator->repeatLimit) : 0;
}

int CParserData::SkipLeadingSeparators(ParseBuffer* input) {
  return SkipSeparators(input, leading_, leadingStarts_, true);
}

int CParserData::SkipTrailingSeparators(ParseBuffer* input) {
  return SkipSeparators(input, trailing_, trailingStarts_, false);
}

int CParserData::SkipSeparators(ParseBuffer* input, std::vector<ParserSeparator>& separators,
                                const SeparatorStarts& starts, bool wait) {
  if (!starts.any) return 1;
  // Most attempts start on a byte that begins no separator: one peek settles them.
  char first = 0;
  if (!input->Peek(first, 1, wait)) return wait && !input->IsClosed() ? 0 : 1;
  if (!starts.Has(static_cast<unsigned char>(first))) return 1;
  for (auto& separator : separators) separator.useCount = 0;
  scratch_.clear();
  for (;;) {
    ParserSeparator* matched = nullptr;
    for (auto& separator : separators) {
      if (!separator.enabled || separator.useCount > separator.repeatLimit || separator.bytes.empty())
        continue;
      bool matches = true;
      for (std::size_t i = 0; i < separator.bytes.size() && matches; ++i) {
        if (i >= scratch_.size()) {
          char next = 0;
          if (!input->Peek(next, static_cast<int>(i) + 1, wait)) {
            if (wait) return input->IsClosed() ? 1 : 0;
            matches = false;
            break;
          }
          scratch_.push_back(next);
        }
        matches = scratch_[i] == separator.bytes[i];
      }
      if (matches) {
        matched = &separator;
        break;
      }
    }
    if (!matched) return 1;
    if (!input->Skip(static_cast<int>(matched->bytes.size()))) return 0;
    ++matched->useCount;
    scratch_.clear();
  }
}

int CParserData::LookupMaxLength(std::string_view id) {
  if (idTable_.empty()) return AcceptsUnknownIds() ? DefaultMaxLength() : 0;
  const auto entry = idTable_.find(id);
  if (entry != idTable_.end()) return entry->second.maxLength;
  return AcceptsUnknownIds() ? DefaultMaxLength() : 0;
}

bool CParserData::CheckMessageLength(std::string_view id, int length, ParsedMessageInfo* info) {
  const int max = LookupMaxLength(id);
  if (max != 0 && length <= max) {
    const auto entry = idTable_.find(id);
    if (entry != idTable_.end() && entry->second.expectedLength >= 0 &&
        entry->second.expectedLength != length) {
      info->AddError(ParserError::kLengthMismatch);
    }
    return true;
  }
  if (id.data() != info->GetId()) info->SetId(id);
  info->AddError(max == 0 ? ParserError::kUnknownId : ParserError::kLengthOutOfRange);
  return false;
}
