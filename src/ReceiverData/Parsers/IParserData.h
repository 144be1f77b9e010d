#pragma once
// The contract of every stream parser: given the input of a data-stream parser, recognise one
// whole message at the current position and mark it, or refuse.
//
// Detect is called with the parser locked and a cleared record. The parser skips its leading
// delimiters, remembers the read count as the message start, reads and checks the message and
// fills the record (id, talker, format = its name). To claim it marks the range from the start
// to the current read count, skips trailing delimiters already present and answers true. To
// refuse it answers false wherever the read stopped; the caller rewinds. A refusal may add an
// error code (ParserErrors.h).
//
// The channel argument selects the leading delimiters when not 0 and the trailing ones when 0.

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Parsers/ITUnknown.h"

class IParserOptions;
class ParseBuffer;
class ParsedMessageInfo;

class IParserData : public ITUnknown {
 public:
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // A new parser of the same class with the same configuration, count 0.
  virtual IParserData* Clone() = 0;
  virtual const char* GetName() = 0;
  // Loads the id tables from the description; null means the built-in defaults.
  virtual void LoadOptions(IParserOptions* description) = 0;
  virtual void SetUseDefaultMaxLength(int value) = 0;
  virtual bool UsesDefaultMaxLength() = 0;
  virtual void SetDelimiterCount(int channel, int count) = 0;
  virtual void AddDelimiter(int channel, const char* text, int limit, bool enabled) = 0;
  virtual void SetDelimiterEnabled(int channel, int index, int value) = 0;
  virtual void SetDelimiterText(int channel, int index, const char* text) = 0;
  virtual void SetDelimiterLimit(int channel, int index, int limit) = 0;
  virtual int GetDelimiterCount(int channel) = 0;
  virtual bool IsDelimiterEnabled(int channel, int index) = 0;
  // Escaped text; null for an index out of range.
  virtual const char* GetDelimiterText(int channel, int index) = 0;
  virtual int GetDelimiterLimit(int channel, int index) = 0;
  virtual void ClearOptions() = 0;
  virtual int OptionQuery() = 0;
  virtual bool SetOption(const char* name, const char* key, const char* value) = 0;
  virtual bool Detect(ParseBuffer* input, ParsedMessageInfo* info) = 0;
  virtual void ResetOptions() = 0;
  // A freshly constructed parser of the class, count 0.
  virtual IParserData* CreateInstance() = 0;
  // The maximum length for ids outside the table when unknown ids are accepted.
  virtual int GetDefaultMaxLength() = 0;

 protected:
  ~IParserData() override = default;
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
