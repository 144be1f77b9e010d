/*
 * Translates four priority levels to stored priorities and back, and passes the remaining values
 * straight to ParserSettings, which all parsers share. Only the name and the immediate priority
 * change need the attached parser.
 */
#include "ReceiverData/Runtime/DataStreamParserSettings.h"

#include "ReceiverData/Input/ParserSettings.h"

int DataStreamParserSettings::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void DataStreamParserSettings::SetName(const char* name) {
  if (parser_) parser_->SetName(name);
}

void DataStreamParserSettings::SetPriority(int level) {
  static constexpr int kPriorityOfLevel[] = {7, 5, 3, 1};
  // The range check comes before the table is indexed: level 1 stores 5, while level 4 or -1
  // stores 3 and reads back as level 2.
  const int priority = level >= 0 && level <= 3 ? kPriorityOfLevel[level] : 3;
  ParserSettings::SetPriority(priority);
  // Must follow the store, because ApplyPriority reads the priority from ParserSettings and would
  // otherwise give the worker the old one.
  if (parser_) parser_->ApplyPriority();
}

int DataStreamParserSettings::GetPriority() const {
  switch (ParserSettings::GetPriority()) {
    case 1:
      return 3;
    case 5:
      return 1;
    case 7:
      return 0;
    // Takes in 3, the priority of level 2.
    default:
      return 2;
  }
}

void DataStreamParserSettings::SetCloneLimit(int limit) { ParserSettings::SetCloneLimit(limit); }
int DataStreamParserSettings::GetCloneLimit() const { return ParserSettings::GetCloneLimit(); }
void DataStreamParserSettings::SetChunkSize(int bytes) { ParserSettings::SetChunkSize(bytes); }
int DataStreamParserSettings::GetChunkSize() const { return ParserSettings::GetChunkSize(); }
void DataStreamParserSettings::SetReadWait(int ms) { ParserSettings::SetReadWait(ms); }
int DataStreamParserSettings::GetReadWait() const { return ParserSettings::GetReadWait(); }
void DataStreamParserSettings::SetRetries(int retries) { ParserSettings::SetRetries(retries); }
int DataStreamParserSettings::GetRetries() const { return ParserSettings::GetRetries(); }
void DataStreamParserSettings::SetIdleWait(int ms) { ParserSettings::SetIdleWait(ms); }
int DataStreamParserSettings::GetIdleWait() const { return ParserSettings::GetIdleWait(); }
