#pragma once
// The contract of every stream parser: given the input of a data-stream parser, recognise one
// whole message at the current position and mark it, or refuse.
//
// TryParse is called with the parser locked and a cleared record. The parser skips its leading
// separators, remembers the read count as the message start, reads and checks the message and
// fills the record (id, talker, format = its name). To claim it marks the range from the start
// to the current read count, skips trailing separators already present and answers nonzero. To
// refuse it answers 0 wherever the read stopped; the caller rewinds. A refusal may add an error
// code (ParserErrors.h).
//
// The separator set argument selects the leading set when not 0 and the trailing set when 0.

#include <boost/intrusive_ptr.hpp>

class IMessageDescription;
class ParseBuffer;
class ParsedMessageInfo;

class IParserData {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // A new parser of the same class with the same configuration, count 0.
  virtual IParserData* Clone() = 0;
  virtual const char* GetName() = 0;
  // Loads the id tables from the description; null means the built-in defaults.
  virtual void Configure(const IMessageDescription* description) = 0;
  virtual void SetAcceptUnknownIds(int value) = 0;
  virtual bool AcceptsUnknownIds() = 0;
  virtual void SetSeparatorCount(int set, int count) = 0;
  virtual void AddSeparator(int set, const char* text, unsigned repeatLimit, int enabled) = 0;
  virtual void SetSeparatorEnabled(int set, int index, int value) = 0;
  virtual void SetSeparatorText(int set, int index, const char* text) = 0;
  virtual void SetSeparatorMaxRepeats(int set, int index, unsigned value) = 0;
  virtual int GetSeparatorCount(int set) = 0;
  virtual bool IsSeparatorEnabled(int set, int index) = 0;
  // Escaped text; null for an index out of range.
  virtual const char* GetSeparatorText(int set, int index) = 0;
  virtual int GetSeparatorMaxRepeats(int set, int index) = 0;
  virtual void ResetOptions() = 0;
  virtual int GetOption() = 0;
  virtual bool SetOption(const char* name, const char* key, const char* value) = 0;
  virtual int TryParse(ParseBuffer* input, ParsedMessageInfo* info) = 0;
  virtual void LoadDefaults() = 0;
  // A freshly constructed parser of the class, count 0.
  virtual IParserData* CreateInstance() = 0;
  // The maximum length for ids outside the table when unknown ids are accepted.
  virtual int DefaultMaxLength() = 0;

 protected:
  virtual ~IParserData() = default;
};

inline void intrusive_ptr_add_ref(IParserData* parser) { parser->AddRef(); }
inline void intrusive_ptr_release(IParserData* parser) { parser->Release(); }

using ParserDataPtr = boost::intrusive_ptr<IParserData>;

// Holds a parser's lock for a scope.
class ParserLock {
 public:
  explicit ParserLock(IParserData* parser) : parser_(parser) { parser_->Lock(); }
  ~ParserLock() { parser_->Unlock(); }
  ParserLock(const ParserLock&) = delete;
  ParserLock& operator=(const ParserLock&) = delete;

 private:
  IParserData* parser_;
};
