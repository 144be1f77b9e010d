/*
 * Turns raw receiver messages into the latest camera pose and position record, and manages the
 * subscriptions that bring them in. A message goes from OnMessage through ConsumeMessage to the
 * listener's Consume, which decodes it and stores the result under that listener's lock, where
 * Pose and Pv copy it out. CamPoseListeners owns both listeners and looks the receiver model up
 * afresh for each operation, since it can be null at one call and present at the next. One flag
 * per listener records what is subscribed, so repeated calls add or remove only what is needed.
 */
#include "Devices/Camera/CamPoseListeners.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <string>

#include "ReceiverData/Messages/MessageBody.h"
#include "ReceiverData/Views/PvMessageView.h"

namespace {

// Built byte by byte, lowest first, so neither the host's byte order nor the alignment of body
// matters: 10 27 00 00 (hex) gives 10000.
std::uint32_t ReadU32(const char* body) {
  const auto* b = reinterpret_cast<const unsigned char*>(body);
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

template <typename Consumer>
void ConsumeMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message, Consumer consume) {
  if (!message) return;
  int length = 0;
  const char* frame = message->GetDataPointer(length);
  consume(frame, length);
}

}  // namespace

void CamMRListener::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  ConsumeMessage(message, [this](const char* frame, int length) { Consume(frame, length); });
}

void CamMRListener::Consume(const char* frame, int length) {
  if (frame == nullptr || length != kMessageLength) return;
  int bodyLength = length;
  // The 20-byte body holds the time at offset 0 and four floats at 4 to 16, so the exact length
  // check above keeps these reads inside the message.
  const char* body = WQRM::GetMessageBody(frame, bodyLength);
  const double r00 = WQRM::ReadBodyFloat(body, 4);
  const double r10 = WQRM::ReadBodyFloat(body, 8);
  const double r20 = WQRM::ReadBodyFloat(body, 12);
  const double r21 = WQRM::ReadBodyFloat(body, 16);
  // These undo the matrix built below: its r20 is -sin(pitch), hence the minus sign when theta is
  // filtered, and its r21 is cos(pitch) * sin(roll), so dividing by sqrt(1 - r20 * r20) leaves
  // sin(roll). In atan2 the common factor cos(pitch) cancels. With r20 at 1 or -1 the divisor is 0
  // and phi is not a number.
  const double theta = std::asin(r20);
  const double phi = std::asin(r21 / std::sqrt(1 - r20 * r20));
  const double psi = std::atan2(r10, r00);

  // Covers the filters as well as the pose, because Forget replaces both from outside the message
  // path.
  const ScopedLock guard(*this);
  // A sample that is not a number gives 0 for this message and leaves its filter.
  const double pitch = pitch_.Add(-theta);
  const double roll = roll_.Add(phi);
  const double yaw = yaw_.Add(psi);
  const double sp = std::sin(pitch), cp = std::cos(pitch);
  const double sr = std::sin(roll), cr = std::cos(roll);
  const double sy = std::sin(yaw), cy = std::cos(yaw);

  CameraPoseRecord next;
  next.time = ReadU32(body);
  // With yaw at 90 degrees and the other angles 0 the rows are 0 -1 0, 1 0 0 and 0 0 1.
  next.r = {cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr,
            sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr,
            -sp,     cp * sr,                cp * cr};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) next.rTransposed[3 * i + j] = next.r[3 * j + i];
  }
  pose_ = next;
}

CameraPoseRecord CamMRListener::Pose() const {
  const ScopedLock guard(*this);
  return pose_;
}

void CamMRListener::Forget() {
  const ScopedLock guard(*this);
  pose_ = CameraPoseRecord{};
  // The filters go together with the pose; samples left in them would be averaged into the first
  // poses after the reset.
  pitch_ = AngleFilter(kFilterWindow);
  roll_ = AngleFilter(kFilterWindow);
  yaw_ = AngleFilter(kFilterWindow);
}

double CamMRListener::PitchMean() const {
  const ScopedLock guard(*this);
  return pitch_.Mean();
}

double CamMRListener::RollMean() const {
  const ScopedLock guard(*this);
  return roll_.Mean();
}

void CamPVListener::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  ConsumeMessage(message, [this](const char* frame, int length) { Consume(frame, length); });
}

void CamPVListener::Consume(const char* frame, int length) {
  const WQRM::PvMessageView view(frame, length);
  // Record(0) is read only once Count has shown that it exists.
  if (view.Count() < 1) return;
  const ScopedLock guard(*this);
  std::memcpy(pv_.data(), view.Record(0), pv_.size());
}

CameraPvRecord CamPVListener::Pv() const {
  const ScopedLock guard(*this);
  return pv_;
}

CamPoseListeners::CamPoseListeners(ModelLookup lookup) : lookup_(std::move(lookup)) {}

CamPoseListeners::~CamPoseListeners() { Unsubscribe(); }

bool CamPoseListeners::Start() {
  WQRM::ReceiverModelPtr model = lookup_ ? lookup_() : nullptr;
  // The parameters are set before subscribing. Their outcome does not enter the result, which
  // tells only whether both subscriptions stand.
  if (model) {
    std::string reply;
    model->SetParameter("rtk/dbi/imu", "1", kParameterTimeoutMs, &reply);
    model->SetParameter("/par/pos/orient", "on", kParameterTimeoutMs, &reply);
  }
  return Subscribe();
}

bool CamPoseListeners::Stop() { return Unsubscribe(); }

bool CamPoseListeners::Subscribe() {
  WQRM::ReceiverModelPtr model = lookup_ ? lookup_() : nullptr;
  // Without a model the flags stay as they were, and the answer comes from them.
  if (!model) return mrSubscribed_ && pvSubscribed_;
  if (!mrSubscribed_) mrSubscribed_ = model->Subscribe(&mr_, "BWX", "MR") != 0;
  if (!pvSubscribed_) pvSubscribed_ = model->Subscribe(&pv_, "BWX", "PV") != 0;
  return mrSubscribed_ && pvSubscribed_;
}

bool CamPoseListeners::Unsubscribe() {
  WQRM::ReceiverModelPtr model = lookup_ ? lookup_() : nullptr;
  if (model) {
    if (mrSubscribed_) model->Unsubscribe(&mr_);
    if (pvSubscribed_) model->Unsubscribe(&pv_);
    mrSubscribed_ = pvSubscribed_ = false;
  }
  return !mrSubscribed_ && !pvSubscribed_;
}

bool CamPoseListeners::Hold(const void* holder) {
  // A set, so a holder that holds twice still needs only one release.
  holders_.insert(holder);
  // Each hold starts again: it subscribes what a reconnect or a failed subscription left out.
  return Start();
}

bool CamPoseListeners::Release(const void* holder) {
  // The erase test keeps a stranger's release from stopping anything. With A and B holding, A's
  // release leaves B in the set and the subscriptions stay.
  if (holders_.erase(holder) != 0 && holders_.empty()) return Stop();
  return !mrSubscribed_ && !pvSubscribed_;
}
