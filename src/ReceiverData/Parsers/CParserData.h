#pragma once
// The state and behaviour that every stream parser shares: its name, the work and scratch
// buffers, the use-default-maximum flag, the leading and trailing delimiter lists and the id table
// (id -> maximum length, expected length). A parser class adds Detect, CreateInstance and its
// own defaults.

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ReceiverData/Parsers/CSynch.h"
#include "ReceiverData/Parsers/IParserData.h"

struct ParserDelimiter {
  static constexpr int kNoLimit = -1;

  std::vector<char> bytes;
  int matchCount = 0;
  // A limit of n allows n + 1 matches per skip, compared unsigned: kNoLimit allows any number.
  int limit = kNoLimit;
  // Any non-zero value takes part in matching; only 1 reports as enabled.
  int enabled = 1;
};

struct ParserLengthLimits {
  int maxLength = 0;
  int fixedLength = -1;  // negative: any length
};

// The bytes that begin an enabled delimiter of one list, so that a skip settles the usual case (no
// delimiter) with one peek and one bit test.
struct DelimiterStarts {
  std::array<std::uint64_t, 4> bits{};
  bool any = false;
  bool Has(unsigned char byte) const { return (bits[byte >> 6] >> (byte & 63)) & 1u; }
};

// Orders ids as std::string does; transparent, so ids are looked up as views without building a
// string, and compared in place (ids are a few characters; a call to memcmp per step cost more).
struct IdLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
      if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
  }
};

using IdTable = std::map<std::string, ParserLengthLimits, IdLess>;

class CParserData : public IParserData, public CSynch {
 public:
  static constexpr int kLeadingChannel = 1;
  static constexpr int kTrailingChannel = 0;

  void Lock() override { EnterLock(); }
  void Unlock() override { LeaveLock(); }
  IParserData* Clone() override;
  const char* GetName() override { return name_.c_str(); }
  void LoadOptions(IParserOptions* description) override;
  void SetUseDefaultMaxLength(int value) override { useDefaultMaxLength_ = value; }
  bool UsesDefaultMaxLength() override { return useDefaultMaxLength_ != 0; }
  void SetDelimiterCount(int channel, int count) override;
  void AddDelimiter(int channel, const char* text, int limit, bool enabled) override;
  void SetDelimiterEnabled(int channel, int index, int value) override;
  void SetDelimiterText(int channel, int index, const char* text) override;
  void SetDelimiterLimit(int channel, int index, int limit) override;
  int GetDelimiterCount(int channel) override { return static_cast<int>(Delimiters(channel).size()); }
  bool IsDelimiterEnabled(int channel, int index) override;
  const char* GetDelimiterText(int channel, int index) override;
  int GetDelimiterLimit(int channel, int index) override;
  void ClearOptions() override {}
  int OptionQuery() override { return 0; }
  bool SetOption(const char*, const char*, const char*) override { return false; }
  void ResetOptions() override {}
  int GetDefaultMaxLength() override { return 1024; }

  // A delimiter from raw bytes, taken as they are (no escapes); a null pointer or a length of 0
  // gives an empty delimiter. For the constructors of concrete detectors.
  void AddDelimiterBytes(int channel, const std::uint8_t* bytes, int length, int limit, bool enabled);
  // Empties `out`, then copies the delimiter's bytes into it; false for an index out of range.
  bool CopyDelimiterBytes(int channel, int index, std::vector<std::uint8_t>& out);

  // Consumes leading delimiters, waiting for bytes. False when the next byte cannot be had
  // and the buffer is still open, or when a skip fails.
  bool SkipLeadingDelimiters(ParseBuffer* input);
  // Consumes the trailing delimiters already present, without waiting; false only when a skip fails.
  bool SkipTrailingDelimiters(ParseBuffer* input);

  // The table's maximum for the id; for an id outside it GetDefaultMaxLength() when the default
  // maximum is in use, else 0.
  int GetMaxLength(std::string_view id);
  // True when the id may have this length (adding the warning 2 when the table expects another);
  // otherwise stores the id in the record, adds 5004 or 5003 and answers false.
  bool CheckLength(std::string_view id, int length, ParsedMessageInfo* info);

  const IdTable& GetIdTable() const { return idTable_; }
  IdTable& GetIdTable() { return idTable_; }

 protected:
  explicit CParserData(const char* name);

  std::vector<char>& WorkBuffer() { return work_; }
  // The name as the record takes it, without measuring it again per message.
  const std::string& Name() const { return name_; }

 private:
  std::vector<ParserDelimiter>& Delimiters(int channel) { return channel != 0 ? leading_ : trailing_; }
  ParserDelimiter* FindDelimiter(int channel, int index);
  // After every change of a list's delimiters.
  void RefreshStarts(int channel);
  bool SkipDelimiters(ParseBuffer* input, std::vector<ParserDelimiter>& delimiters,
                      const DelimiterStarts& starts, bool wait);

  std::string name_;
  std::vector<char> work_;
  std::vector<char> scratch_;
  int useDefaultMaxLength_ = 0;
  std::vector<ParserDelimiter> leading_;
  std::vector<ParserDelimiter> trailing_;
  DelimiterStarts leadingStarts_;
  DelimiterStarts trailingStarts_;
  std::string delimiterText_;
  IdTable idTable_;
};
