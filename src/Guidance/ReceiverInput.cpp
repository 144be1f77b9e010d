/*
 * Keeps the latest position, rotation and time records from the receiver and hands them out on
 * demand. Each listener checks the body's length and copies it under its own lock; the position
 * and rotation listeners also refill a counter of permitted reads. The takes spend these counters,
 * so when messages stop they run dry after a few reads instead of repeating the last record for
 * good. TakePosition and TakePositionAndRotation draw on the same position counter, so calls to
 * one shorten the supply of the other.
 */
#include "Guidance/ReceiverInput.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Guidance/CappedLog.h"
#include "Guidance/EngineParameters.h"

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverData/Messages/MessageBody.h"

namespace Guidance {

namespace {

constexpr float kTwoPiF = 6.2831855f;
constexpr double kPi = 3.141592653589793;

// The body of a message's frame; null for a message without one.
const char* BodyOf(const boost::intrusive_ptr<WQRM::IGnssMessage>& message, int& length) {
  if (!message) return nullptr;
  int size = 0;
  const char* frame = message->GetDataPointer(size);
  // The length is left untouched on both early returns, which is why callers start it at 0.
  if (size < 6) return nullptr;
  length = size;
  return WQRM::GetMessageBody(frame, length);
}

}  // namespace

// When mean and angle lie more than pi apart, the mean first moves a whole turn towards the angle,
// so the average does not cut through the far side of the circle. With count 10, mean 6.2 and
// angle 0.1, the mean becomes -0.083 and the result (9 * -0.083 + 0.1) / 10 = -0.065. Results can
// thus be negative; TakeHeading wraps them.
double SmoothAngle(AngleSmoother& s, double x) {
  // At count 1 the old mean has weight 0, so the first angle is taken as it is. Once the window is
  // full, a new angle weighs 1 / window.
  if (s.count < s.window) ++s.count;
  const double d = s.mean - x;
  if (d > kPi)
    s.mean -= static_cast<double>(kTwoPiF);
  else if (d < -kPi)
    s.mean += static_cast<double>(kTwoPiF);
  s.mean = ((static_cast<double>(s.count) - 1) * s.mean + x) / static_cast<double>(s.count);
  return s.mean;
}

ReceiverInput& ReceiverInput::Instance() {
  static ReceiverInput input;
  return input;
}

void ReceiverInput::PVListener::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  int length = 0;
  const char* body = BodyOf(message, length);
  // A longer body is accepted and its tail ignored, while the MR listener demands the exact size.
  if (body == nullptr || length < static_cast<int>(sizeof(PvBody))) return;
  std::lock_guard<std::mutex> guard(lock);
  std::memcpy(&this->body, body, sizeof(PvBody));
  // One message serves at most ten takes; a new one resets the counter and does not add to it.
  fresh = 10;
}

void ReceiverInput::MRListener::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  int length = 0;
  const char* body = BodyOf(message, length);
  if (body == nullptr || length != static_cast<int>(sizeof(MrBody))) return;
  std::lock_guard<std::mutex> guard(lock);
  std::memcpy(&this->body, body, sizeof(MrBody));
  fresh = 4;
}

void ReceiverInput::RTListener::OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) {
  int length = 0;
  const char* body = BodyOf(message, length);
  if (body == nullptr || length < 4) return;
  const auto* b = reinterpret_cast<const unsigned char*>(body);
  std::lock_guard<std::mutex> guard(lock);
  // Assembled byte by byte, lowest first, so neither alignment nor the host's byte order matters:
  // 10 27 00 00 in hex gives 10000.
  time = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

bool ReceiverInput::SubscribeListeners(WQRM::IReceiverModel* model) {
  if (model == nullptr) return false;
  model->Subscribe(&time_, "BWX", "~~");
  model->Subscribe(&pv_, "BWX", "PV");
  model->Subscribe(&mr_, "BWX", "MR");
  return true;
}

std::uint32_t ReceiverInput::ReceiverTime() {
  std::lock_guard<std::mutex> guard(time_.lock);
  return time_.time;
}

bool ReceiverInput::TakePosition(std::array<double, 3>& position, std::array<float, 3>& velocity,
                                 int& solutionType, bool useOnlyFixed) {
  PvBody copy{};
  {
    std::lock_guard<std::mutex> guard(pv_.lock);
    solutionType = pv_.body.solutionType;
    // A record without a solution is refused before the counter is spent.
    if (pv_.fresh <= 0 || solutionType == 0) {
      solutionType = 0;
      return false;
    }
    --pv_.fresh;
    copy = pv_.body;
  }
  const std::array<double, 3> p{copy.x, copy.y, copy.z};
  const std::array<float, 3> v{copy.vx, copy.vy, copy.vz};
  // Compares values only, so a repeated record costs a read but is not delivered again. The caller
  // still gets its solution type.
  if (p == lastPosition_ && v == lastVelocity_) return false;
  lastPosition_ = p;
  lastVelocity_ = v;
  if (Tracing()) {
    char line[160];
    std::snprintf(line, sizeof line, "%d %.3lf %.3lf %.3lf  %.3f %.3f %.3f %d",
                  static_cast<int>(ReceiverTime()), p[0], p[1], p[2],
                  static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2]), solutionType);
    traceFile_->Line(line);
  }
  // The record is already remembered as the last one here, so a position refused by this filter is
  // not offered again until its values change.
  if (useOnlyFixed && solutionType != 4) return false;
  position = p;
  velocity = v;
  return true;
}

void ReceiverInput::TakePositionAndRotation(int& solutionType, std::array<double, 3>& position,
                                           std::array<double, 3>& velocity, int& rotationValid,
                                           std::array<double, 4>& rotation) {
  solutionType = 0;
  rotationValid = 0;
  {
    std::lock_guard<std::mutex> guard(pv_.lock);
    // Returning here leaves the rotation counter unspent as well.
    if (pv_.fresh <= 0 || pv_.body.solutionType == 0) return;
    --pv_.fresh;
    position = {pv_.body.x, pv_.body.y, pv_.body.z};
    velocity = {pv_.body.vx, pv_.body.vy, pv_.body.vz};
    solutionType = pv_.body.solutionType;
  }
  // The position lock was released with the block above, so no take holds two locks at once.
  std::lock_guard<std::mutex> guard(mr_.lock);
  if (mr_.fresh <= 0) return;
  --mr_.fresh;
  rotation = {mr_.body.q00, mr_.body.q01, mr_.body.q02, mr_.body.q12};
  rotationValid = 1;
}

bool ReceiverInput::TakeHeading(std::array<float, 4>& rotation, float& heading) {
  MrBody copy{};
  {
    std::lock_guard<std::mutex> guard(mr_.lock);
    if (mr_.fresh <= 0) return false;
    --mr_.fresh;
    copy = mr_.body;
  }
  rotation = {copy.q00, copy.q01, copy.q02, copy.q12};
  // atan2 answers within -pi..pi, and negative angles move up a turn: q00 = 0 and q01 = -1 give
  // -1.571, then 4.712.
  float h = static_cast<float>(std::atan2(static_cast<double>(copy.q01), static_cast<double>(copy.q00)));
  if (h < 0) h += kTwoPiF;
  h = static_cast<float>(SmoothAngle(smoother_, h));
  if (h < 0)
    h += kTwoPiF;
  else if (h > kTwoPiF)
    h -= kTwoPiF;
  heading = h;
  if (Tracing()) {
    char line[128];
    std::snprintf(line, sizeof line, "RotMatrix: q00 01 02 12: %.3f  %.3lf %.3lf %.3f", static_cast<double>(copy.q00),
                  static_cast<double>(copy.q01), static_cast<double>(copy.q02), static_cast<double>(copy.q12));
    traceFile_->Line(line);
    std::snprintf(line, sizeof line, "head_smooth: %.3f", static_cast<double>(h));
    traceFile_->Line(line);
  }
  return true;
}

bool ReceiverInput::Tracing() const {
  return traceFile_ != nullptr && traceFile_->IsOpen() && traceParameters_ != nullptr && traceParameters_->logging &&
         traceParameters_->traceActive;
}

}  // namespace Guidance
