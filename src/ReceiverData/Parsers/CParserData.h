#pragma once
// The state and behaviour that every stream parser shares: its name, the work and scratch
// buffers, the accept-unknown-ids flag, the leading and trailing separator sets and the id table
// (id -> maximum length, expected length). A parser class adds TryParse, CreateInstance and its
// own defaults.

#include <climits>
#include <map>
#include <string>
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

using IdTable = std::map<std::string, IdLimits>;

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

  // Consumes leading separators, waiting for bytes. Answers 0 when the next byte cannot be had
  // and the buffer is still open, or when a skip fails.
  int SkipLeadingSeparators(ParseBuffer* input);
  // Consumes the trailing separators already present, without waiting; 0 only when a skip fails.
  int SkipTrailingSeparators(ParseBuffer* input);

  // The table's maximum for the id; for an id outside it DefaultMaxLength() when unknown ids are
  // accepted, else 0.
  int LookupMaxLength(const std::string& id);
  // True when the id may have this length (adding the warning 2 when the table expects another);
  // otherwise stores the id in the record, adds 5004 or 5003 and answers false.
  bool CheckMessageLength(const std::string& id, int length, ParsedMessageInfo* info);

  const IdTable& GetIdTable() const { return idTable_; }
  IdTable& GetIdTable() { return idTable_; }

 protected:
  explicit CParserData(const char* name);

  std::vector<char>& WorkBuffer() { return work_; }

 private:
  std::vector<ParserSeparator>& Separators(int set) { return set != 0 ? leading_ : trailing_; }
  ParserSeparator* FindSeparator(int set, int index);
  int SkipSeparators(ParseBuffer* input, std::vector<ParserSeparator>& separators, bool wait);

  std::string name_;
  std::vector<char> work_;
  std::vector<char> scratch_;
  int acceptUnknownIds_ = 0;
  std::vector<ParserSeparator> leading_;
  std::vector<ParserSeparator> trailing_;
  std::string separatorText_;
  IdTable idTable_;
};
