#pragma once
// Where a data-stream parser hands its messages: both operations run on the parser's worker.

class ParsedMessageInfo;
namespace WQRM {
class IGnssMessage;
}

class IParsedMessageSink {
 public:
  virtual ~IParsedMessageSink() = default;

  // Called after every successful parse: a message built from the record (status and texts;
  // WQRM::GnssMessage::Create does that), or null.
  virtual WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) = 0;
  // Passes the message, now holding its bytes, to the listeners. Always answers 1.
  virtual int Dispatch(WQRM::IGnssMessage* message) = 0;
};
