#pragma once
// The callback interfaces through which a receiver connection hands out what it reads and writes:
// raw bytes, written bytes, decoded messages and tagged replies.

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/IGnssMessage.h"

namespace WQRM {

// Raw bytes read from the port, on the reading thread; valid only during the call.
class IStreamListener {
 public:
  virtual void OnData(const char* data, int length) = 0;

 protected:
  virtual ~IStreamListener() = default;
};
using IDataListener = IStreamListener;

// Bytes just written to the port, on the writing thread.
class IWriteListener {
 public:
  virtual void OnWrite(const char* data, int length) = 0;

 protected:
  virtual ~IWriteListener() = default;
};

// Decoded messages of a subscribed (format, id).
class IGnssMessageListener {
 public:
  virtual void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) = 0;

 protected:
  virtual ~IGnssMessageListener() = default;
};

// Complete tagged replies, the parts of a reply still being assembled, and the end of the
// connection. Every listener sees every reply and picks its own tag.
class IReplyListener {
 public:
  virtual void OnReply(const char* tag, bool ok, const char* text, int length) = 0;
  virtual void OnReplyProgress(const char* tag) = 0;
  virtual void OnDisconnected() = 0;
  // The names the other half of the program uses.
  void OnReplyPart(const char* tag) { OnReplyProgress(tag); }
  void OnDisconnect() { OnDisconnected(); }

 protected:
  virtual ~IReplyListener() = default;
};

}  // namespace WQRM
