/*
 * Keeps one attitude decoded from the board's binary messages. Register subscribes the reader,
 * OnMessage decodes each message it accepts, and GetOrientation copies the result out; the angles
 * and their valid flag change together under one lock. The message id given at construction picks
 * the decoder, and an empty id makes registering, starting, stopping and decoding do nothing.
 */
#include "Devices/GnssReceiver/OrientationReader.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/RcvGnssStreamManager.h"

namespace WQRM {
namespace {
// The receiver's own binary format, ten times a second.
constexpr int kBinaryFormat = 2;
constexpr double kPeriodSeconds = 0.1;
// Held until the receiver knows its board: asks for nothing and knows no orientation.
class DummyOrientationReader final : public OrientationReader {
 public:
  DummyOrientationReader() : OrientationReader("") {}
};

}  // namespace

std::shared_ptr<OrientationReader> OrientationReader::CreateMR() { return std::make_shared<OrientationListenerMR>(); }
std::shared_ptr<OrientationReader> OrientationReader::CreateVG() { return std::make_shared<OrientationListenerVG>(); }
std::shared_ptr<OrientationReader> OrientationReader::CreateDummy() { return std::make_shared<DummyOrientationReader>(); }

void OrientationReader::GetMessageRequest(MessageEntry& request) const {
  if (messageId_.empty()) return;
  request = MessageEntry{kBinaryFormat, messageId_, kPeriodSeconds};
}

int OrientationReader::Register(const ReceiverModelPtr& model) {
  if (!model || messageId_.empty()) return 0;
  return model->Subscribe(this, "BWX", messageId_.c_str());
}

void OrientationReader::Unregister(const ReceiverModelPtr& model) {
  if (model) model->Unsubscribe(this);
}

// Start and Stop turn away an empty id before calling this. With one, GetMessageRequest would
// leave the entry as constructed and that entry would still be added to the list.
MessageList OrientationReader::OwnMessage() const {
  MessageEntry request;
  GetMessageRequest(request);
  MessageList list;
  list.Add(request);
  return list;
}

bool OrientationReader::Start(const ReceiverModelPtr& model) {
  if (!model || messageId_.empty() || !model->IsConnected()) return false;
  return MessageOutputCommand::Send(true, *model, OwnMessage(), "") == ReplyCode::Done;
}

void OrientationReader::Stop(const ReceiverModelPtr& model) {
  if (!model || messageId_.empty() || !model->IsConnected()) return;
  MessageOutputCommand::Send(false, *model, OwnMessage(), "");
}

void OrientationReader::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message || messageId_.empty()) return;
  int length = 0;
  const char* frame = message->GetDataPointer(length);
  const char* body = GetMessageBody(frame, length);
  const bool mr = messageId_ == "MR";
  // A body too short for its decoder is dropped before the lock, so a 19-byte "MR" body leaves the
  // previous orientation and its flag as they were.
  if (!body || length < (mr ? 20 : 16)) return;
  std::lock_guard<std::mutex> guard(lock_);
  // A slow "VG" clears the angles as well as the flag: no heading over ground is known then.
  valid_ = mr ? AttitudeFromRotation(body, orientation_) : HeadingFromVelocity(body, orientation_);
}

bool OrientationReader::GetOrientation(AttitudeTriple& out) {
  std::lock_guard<std::mutex> guard(lock_);
  // Written only when valid: on false the caller's own angles stay unchanged.
  if (valid_) out = orientation_;
  return valid_;
}

void OrientationReader::Reset() {
  std::lock_guard<std::mutex> guard(lock_);
  orientation_ = AttitudeTriple();
  valid_ = false;
}

}  // namespace WQRM
