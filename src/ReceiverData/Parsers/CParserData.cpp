#include "ReceiverData/Parsers/CParserData.h"

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/EscapedText.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/IParserOptions.h"
#include "ReceiverData/Parsers/ParserErrors.h"

CParserData::CParserData(const char* name) : name_(name) {
  // Carriage return and line feed between messages, trailing first, then leading.
  for (int channel : {kTrailingChannel, kLeadingChannel}) {
    AddDelimiter(channel, "\\r", ParserDelimiter::kNoLimit, true);
    AddDelimiter(channel, "\\n", ParserDelimiter::kNoLimit, true);
  }
}

IParserData* CParserData::Clone() {
  auto* copy = static_cast<CParserData*>(CreateInstance());
  copy->idTable_ = idTable_;
  copy->useDefaultMaxLength_ = useDefaultMaxLength_;
  copy->leading_ = leading_;
  copy->trailing_ = trailing_;
  copy->leadingStarts_ = leadingStarts_;
  copy->trailingStarts_ = trailingStarts_;
  return copy;
}

void CParserData::LoadOptions(IParserOptions* source) {
  if (!source) {
    ResetOptions();
    return;
  }
  if (!source->IsLoaded()) return;
  idTable_.clear();
  if (!source->SelectSection(name_.c_str())) return;
  // The first item of a key counts.
  for (const ParserOptionItem* item = source->FirstItem(); item != nullptr; item = source->NextItem())
    idTable_.emplace(item->key, ParserLengthLimits{item->maxLength, item->fixedLength});
}

void CParserData::SetDelimiterCount(int channel, int count) {
  auto& delimiters = Delimiters(channel);
  if (count < 0) count = 0;
  delimiters.resize(static_cast<std::size_t>(count));
  RefreshStarts(channel);
}

void CParserData::RefreshStarts(int channel) {
  DelimiterStarts starts;
  for (const auto& delimiter : Delimiters(channel)) {
    if (!delimiter.enabled || delimiter.bytes.empty()) continue;
    const auto first = static_cast<unsigned char>(delimiter.bytes[0]);
    starts.bits[first >> 6] |= std::uint64_t{1} << (first & 63);
    starts.any = true;
  }
  (channel != 0 ? leadingStarts_ : trailingStarts_) = starts;
}

void CParserData::AddDelimiter(int channel, const char* text, int limit, bool enabled) {
  ParserDelimiter delimiter;
  WQRM::UnescapeText(text, delimiter.bytes);
  delimiter.limit = limit;
  delimiter.enabled = enabled ? 1 : 0;
  Delimiters(channel).push_back(std::move(delimiter));
  RefreshStarts(channel);
}

void CParserData::AddDelimiterBytes(int channel, const std::uint8_t* bytes, int length, int limit,
                                    bool enabled) {
  ParserDelimiter delimiter;
  if (bytes && length > 0) delimiter.bytes.assign(bytes, bytes + length);
  delimiter.limit = limit;
  delimiter.enabled = enabled ? 1 : 0;
  Delimiters(channel).push_back(std::move(delimiter));
  RefreshStarts(channel);
}

bool CParserData::CopyDelimiterBytes(int channel, int index, std::vector<std::uint8_t>& out) {
  out.clear();
  const ParserDelimiter* delimiter = FindDelimiter(channel, index);
  if (!delimiter) return false;
  out.assign(delimiter->bytes.begin(), delimiter->bytes.end());
  return true;
}

ParserDelimiter* CParserData::FindDelimiter(int channel, int index) {
  auto& delimiters = Delimiters(channel);
  if (index < 0 || index >= static_cast<int>(delimiters.size())) return nullptr;
  return &delimiters[static_cast<std::size_t>(index)];
}

void CParserData::SetDelimiterEnabled(int channel, int index, int value) {
  if (auto* delimiter = FindDelimiter(channel, index)) delimiter->enabled = value;
  RefreshStarts(channel);
}

void CParserData::SetDelimiterText(int channel, int index, const char* text) {
  if (auto* delimiter = FindDelimiter(channel, index)) WQRM::UnescapeText(text, delimiter->bytes);
  RefreshStarts(channel);
}

void CParserData::SetDelimiterLimit(int channel, int index, int limit) {
  if (auto* delimiter = FindDelimiter(channel, index)) delimiter->limit = limit;
}

bool CParserData::IsDelimiterEnabled(int channel, int index) {
  const auto* delimiter = FindDelimiter(channel, index);
  return delimiter && delimiter->enabled == 1;
}

const char* CParserData::GetDelimiterText(int channel, int index) {
  const auto* delimiter = FindDelimiter(channel, index);
  if (!delimiter) return nullptr;
  WQRM::EscapeBytes(delimiter->bytes.data(), static_cast<int>(delimiter->bytes.size()), delimiterText_);
  return delimiterText_.c_str();
}

int CParserData::GetDelimiterLimit(int channel, int index) {
  const auto* delimiter = FindDelimiter(channel, index);
  return delimiter ? delimiter->limit : 0;
}

bool CParserData::SkipLeadingDelimiters(ParseBuffer* input) {
  return SkipDelimiters(input, leading_, leadingStarts_, true);
}

bool CParserData::SkipTrailingDelimiters(ParseBuffer* input) {
  return SkipDelimiters(input, trailing_, trailingStarts_, false);
}

bool CParserData::SkipDelimiters(ParseBuffer* input, std::vector<ParserDelimiter>& delimiters,
                                 const DelimiterStarts& starts, bool wait) {
  if (!starts.any) return true;
  // A waiting peek that gives up ends the pass: the caller reads on when the input is finished and
  // offers the bytes again otherwise.
  const auto peek = [input, wait](char& out, int offset) { return input->Peek(out, offset, wait); };
  // Most attempts start on a byte that begins no delimiter: one peek settles them.
  char first = 0;
  if (!peek(first, 1)) return !wait || input->IsClosed();
  if (!starts.Has(static_cast<unsigned char>(first))) return true;
  for (auto& delimiter : delimiters) delimiter.matchCount = 0;
  scratch_.clear();
  for (;;) {
    ParserDelimiter* matched = nullptr;
    for (auto& delimiter : delimiters) {
      // Compared unsigned, a limit of -1 never stops a delimiter.
      const bool spent = static_cast<unsigned>(delimiter.matchCount) > static_cast<unsigned>(delimiter.limit);
      if (!delimiter.enabled || spent || delimiter.bytes.empty()) continue;
      bool matches = true;
      for (std::size_t i = 0; i < delimiter.bytes.size() && matches; ++i) {
        if (i >= scratch_.size()) {
          char next = 0;
          if (!peek(next, static_cast<int>(i) + 1)) {
            if (wait) return input->IsClosed();
            matches = false;
            break;
          }
          scratch_.push_back(next);
        }
        matches = scratch_[i] == delimiter.bytes[i];
      }
      if (matches) {
        matched = &delimiter;
        break;
      }
    }
    if (!matched) return true;
    if (!input->Skip(static_cast<int>(matched->bytes.size()))) return false;
    ++matched->matchCount;
    scratch_.clear();
  }
}

int CParserData::GetMaxLength(std::string_view id) {
  if (idTable_.empty()) return UsesDefaultMaxLength() ? GetDefaultMaxLength() : 0;
  const auto entry = idTable_.find(id);
  if (entry != idTable_.end()) return entry->second.maxLength;
  return UsesDefaultMaxLength() ? GetDefaultMaxLength() : 0;
}

bool CParserData::CheckLength(std::string_view id, int length, ParsedMessageInfo* info) {
  const int max = GetMaxLength(id);
  if (max != 0 && length <= max) {
    const auto entry = idTable_.find(id);
    if (entry != idTable_.end() && entry->second.fixedLength >= 0 &&
        entry->second.fixedLength != length) {
      info->AddError(ParserError::kLengthMismatch);
    }
    return true;
  }
  if (id.data() != info->GetId()) info->SetId(id);
  info->AddError(max == 0 ? ParserError::kUnknownId : ParserError::kLengthOutOfRange);
  return false;
}
