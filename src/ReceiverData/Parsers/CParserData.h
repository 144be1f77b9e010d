#pragma once
// The state and behaviour that every stream parser shares: its name, the work and scratch
// buffers, the accept-unknown-ids flag, the leading and trailing separator sets and the id table
// (id -> maximum length, expected length). A parser class adds TryParse, CreateInstance and its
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

struct ParserSeparator {
  static constexpr unsigned kNoLimit = UINT_MAX;

  std::vector<char> bytes;
  unsigned useCount = 0;
  // A limit of n allows n + 1 matches per skip; kNoLimit allows any number.
  unsigned repeatLimit = kNoLimit;
  int enabled = 1;
};

struct IdLimits {
  int maxLength = 0;
  int expectedLength = -1;  // negative: any length
};

// The bytes that begin an enabled separator of one set, so that a skip settles the usual case (no
// separator) with one peek and one bit test.
struct SeparatorStarts {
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

using IdTable = std::map<std::string, IdLimits, IdLess>;

class CParserData : public IParserData, public CSynch {
 public:
  static constexpr int kLeadingSet = 1;
  static constexpr int kTrailingSet = 0;

  void Lock() override { EnterLock(); }
  void Unlock() override { LeaveLock(); }
  IParserData* Clone() override;
  const char* GetName() override { return name_.c_str(); }
  void Configure(const IMessageDescription* description) override;
  void SetAcceptUnknownIds(int value) override { acceptUnknownIds_ = value; }
  bool AcceptsUnknownIds() override { return acceptUnknownIds_ != 0; }
  void SetSeparatorCount(int set, int count) override;
  void AddSeparator(int set, const char* text, unsigned repeatLimit, int enabled) override;
  void SetSeparatorEnabled(int set, int index, int value) override;
  void SetSeparatorText(int set, int index, const char* text) override;
  void SetSeparatorMaxRepeats(int set, int index, unsigned value) override;
  int GetSeparatorCount(int set) override { return static_cast<int>(Separators(set).size()); }
  bool IsSeparatorEnabled(int set, int index) override;
  const char* GetSeparatorText(int set, int index) override;
  int GetSeparatorMaxRepeats(int set, int index) override;
  void ResetOptions() override {}
  int GetOption() override { return 0; }
  bool SetOption(const char*, const char*, const char*) override { return false; }
  void LoadDefaults() override {}
  int DefaultMaxLength() override { return 1024; }

  // A separator from raw bytes, taken as they are (no escapes); a null pointer or a length of 0
  // gives an empty separator. For the constructors of concrete detectors.
  void AddSeparatorBytes(int set, const std::uint8_t* bytes, int length, unsigned repeatLimit, bool enabled);
  // Empties `out`, then copies the separator's bytes into it; false for an index out of range.
  bool CopySeparatorBytes(int set, int index, std::vector<std::uint8_t>& out);

  // Consumes leading separators, waiting for bytes. Answers 0 when the next byte cannot be had
  // and the buffer is still open, or when a skip fails.
  int SkipLeadingSeparators(ParseBuffer* input);
  // Consumes the trailing separators already present, without waiting; 0 only when a skip fails.
  int SkipTrailingSeparators(ParseBuffer* input);

  // The table's maximum for the id; for an id outside it DefaultMaxLength() when unknown ids are
  // accepted, else 0.
  int LookupMaxLength(std::string_view id);
  // True when the id may have this length (adding the warning 2 when the table expects another);
  // otherwise stores the id in the record, adds 5004 or 5003 and answers false.
  bool CheckMessageLength(std::string_view id, int length, ParsedMessageInfo* info);

  const IdTable& GetIdTable() const { return idTable_; }
  IdTable& GetIdTable() { return idTable_; }

 protected:
  explicit CParserData(const char* name);

  std::vector<char>& WorkBuffer() { return work_; }
  // The name as the record takes it, without measuring it again per message.
  const std::string& Name() const { return name_; }

 private:
  std::vector<ParserSeparator>& Separators(int set) { return set != 0 ? leading_ : trailing_; }
  ParserSeparator* FindSeparator(int set, int index);
  // After every change of a set's separators.
  void RefreshStarts(int set);
  int SkipSeparators(ParseBuffer* input, std::vector<ParserSeparator>& separators,
                     const SeparatorStarts& starts, bool wait);

  std::string name_;
  std::vector<char> work_;
  std::vector<char> scratch_;
  int acceptUnknownIds_ = 0;
  std::vector<ParserSeparator> leading_;
  std::vector<ParserSeparator> trailing_;
  SeparatorStarts leadingStarts_;
  SeparatorStarts trailingStarts_;
  std::string separatorText_;
  IdTable idTable_;
};
