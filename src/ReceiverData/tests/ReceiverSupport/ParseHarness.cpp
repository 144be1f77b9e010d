/*
 * Puts the bytes into a fresh, already closed buffer, lets the parser try once from the start, and
 * copies the results out of the record and buffer. The claimed bytes and the prefix are filled in
 * only when Detect succeeds, because just then is the buffer committed to a message.
 */
#include "ReceiverSupport/ParseHarness.h"

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/GnssMessage.h"

ParseOutcome ParseOnce(IParserData* parser, const std::string& bytes) {
  boost::intrusive_ptr<ParseBuffer> buffer(new ParseBuffer());
  buffer->WriteBlock(bytes.data(), static_cast<int>(bytes.size()), 0, 0);
  buffer->SetClosed(true);
  ParsedMessageInfo info;
  ParseOutcome outcome;
  {
    ParserLock lock(parser);
    outcome.result = parser->Detect(buffer.get(), &info);
  }
  outcome.id = info.GetId();
  outcome.talker = info.GetTalker();
  outcome.format = info.GetFormat();
  outcome.errors = info.GetErrors();
  // Read before Commit, so this is the count as the attempt left it, for refused input too.
  outcome.consumed = buffer->GetReadCount();
  if (outcome.result) {
    boost::intrusive_ptr<WQRM::GnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
    buffer->Commit(message.get());
    int size = 0;
    const char* data = message->GetDataPointer(size);
    outcome.claimed.assign(data, static_cast<std::size_t>(size));
    outcome.prefix = message->GetPrefixLength();
  }
  return outcome;
}
