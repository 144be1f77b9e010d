#pragma once
// The reader of the board's orientation messages: "MR" on a board that reports its orientation,
// "VG" otherwise, and a dummy reader that asks for nothing and knows no orientation (before the
// first start). A reader says which message it needs in the output set, listens for it on the
// command port and keeps the last valid orientation (degrees).

#include <memory>
#include <mutex>
#include <string>

#include "ReceiverData/Messages/MessageBody.h"

#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Receiver/MessageList.h"

namespace WQRM {

class OrientationReader : public IGnssMessageListener {
 public:
  // The message read; empty for the dummy reader.
  explicit OrientationReader(std::string messageId) : messageId_(std::move(messageId)) {}
  ~OrientationReader() override = default;

  static std::shared_ptr<OrientationReader> CreateMR();
  static std::shared_ptr<OrientationReader> CreateVG();
  static std::shared_ptr<OrientationReader> CreateDummy();

  const std::string& GetMessageId() const { return messageId_; }
  // The dummy reader leaves the request as it is.
  void GetMessageRequest(MessageEntry& request) const;
  int Register(const ReceiverModelPtr& model);
  void Unregister(const ReceiverModelPtr& model);
  // Switches the reader's message alone on ("em" on the port that receives the line), outside the
  // standard output set; false on an unconnected model (nothing sent), for the dummy reader, or
  // when the board refused the line.
  bool Start(const ReceiverModelPtr& model);
  // "dm" for the same message; nothing is sent to an unconnected model.
  void Stop(const ReceiverModelPtr& model);
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  // The last valid orientation; false while none is known.
  bool GetOrientation(AttitudeTriple& out);
  void Reset();

 private:
  MessageList OwnMessage() const;

  std::string messageId_;
  std::mutex lock_;
  AttitudeTriple orientation_;
  bool valid_ = false;
};

// The reader of a board that reports its orientation: "MR", bodies of at least 20 bytes.
class OrientationListenerMR final : public OrientationReader {
 public:
  OrientationListenerMR() : OrientationReader("MR") {}
};

// The heading over ground from the velocity: "VG", bodies of at least 16 bytes.
class OrientationListenerVG final : public OrientationReader {
 public:
  OrientationListenerVG() : OrientationReader("VG") {}
};

// The names the receiver's users know the reader family and its angles by.
using IOrientationReader = OrientationReader;
using OrientationAngles = AttitudeTriple;

}  // namespace WQRM
