/*
 * Captures YUYV frames from a V4L2 node through memory-mapped buffers and keeps the sensor
 * registers in a map in memory. Start opens the node of the selected sensor and sizes the stream
 * from that map; Grab polls for a filled buffer, copies it out and queues it again; Stop releases
 * the buffers. One mutex guards the node, the buffers and the map. The overridden calls other than
 * Grab take it through ControlLock, whose counter and eventfd make a polling Grab give it up.
 */
#include "Camera/V4l2CameraDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <linux/videodev2.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace CameraDriver {
namespace {

// One byte for each 16-bit address, so an entry's low 16 bits always index inside the map.
constexpr std::size_t kRegisterCount = 0x10000;
constexpr unsigned kBufferCount = 4;
// A node that stops delivering must not hold the caller (and the camera lock) for ever.
constexpr int kFrameTimeoutMs = 1000;
constexpr std::uint16_t kBrightnessRegister = 0x335E;
constexpr std::uint16_t kBrightnessSignRegister = 0x3354;
constexpr std::uint8_t kBrightnessSignBit = 0x08;
constexpr std::uint16_t kContrastRegister = 0x335C;
constexpr std::uint16_t kSaturationRegister = 0x3358;

// A signal can interrupt an ioctl before it has done its work; that case is retried, and other
// errors reach the caller with errno intact.
int Ioctl(int fd, unsigned long request, void* argument) {
  int result;
  do {
    result = ::ioctl(fd, request, argument);
  } while (result == -1 && errno == EINTR);
  return result;
}

}  // namespace

// High bytes 0x04 and 0x03 over zeroed low bytes give 0x0400 x 0x0300, that is 1024 x 768.
V4l2CameraDriver::V4l2CameraDriver(std::string first, std::string second)
    : nodes_{std::move(first), std::move(second)}, registers_(kRegisterCount, 0) {
  // The photo size until a mode list says otherwise.
  registers_[0x3088] = 0x04;
  registers_[0x308A] = 0x03;
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

V4l2CameraDriver::~V4l2CameraDriver() {
  std::lock_guard<std::mutex> lock(mutex_);
  CloseNode();
  if (wake_ >= 0) ::close(wake_);
}

V4l2CameraDriver::ControlLock::ControlLock(V4l2CameraDriver& driver) : driver_(driver) {
  // Counted before the wake, so that a grab that drains the wake still sees the count.
  driver_.controlsWaiting_.fetch_add(1);
  if (driver_.wake_ >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(driver_.wake_, &one, sizeof one);
  }
  // The count drops only once the mutex is held, so a grab cannot find it at zero and go back to
  // polling before this call has had its turn.
  lock_ = std::unique_lock<std::mutex>(driver_.mutex_);
  driver_.controlsWaiting_.fetch_sub(1);
}

// Unlocks before notifying, so that a grab woken here can take the mutex straight away.
V4l2CameraDriver::ControlLock::~ControlLock() {
  lock_.unlock();
  driver_.controlDone_.notify_all();
}

std::string V4l2CameraDriver::DriverName(const std::string& node) {
  const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0) return {};
  v4l2_capability capability{};
  std::string name;
  if (Ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0) name = reinterpret_cast<const char*>(capability.driver);
  ::close(fd);
  return name;
}

bool V4l2CameraDriver::OpenNode(int sensor) {
  const bool twoNodes = !nodes_[1].empty();
  const int node = twoNodes ? sensor : 0;
  // openSensor_ holds a node index, which stays 0 when there is only one node.
  if (fd_ >= 0 && openSensor_ == node) return true;
  CloseNode();
  fd_ = ::open(nodes_[node].c_str(), O_RDWR);
  if (fd_ < 0) return false;
  openSensor_ = node;
  if (!twoNodes) {
    int input = sensor;
    // A node that refuses input selection can still serve sensor 0; for sensor 1 the refusal is an
    // error.
    if (Ioctl(fd_, VIDIOC_S_INPUT, &input) != 0 && sensor != 0) return false;
  }
  return true;
}

void V4l2CameraDriver::CloseNode() {
  StopStreaming();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  openSensor_ = -1;
}

bool V4l2CameraDriver::InitSensor() {
  const ControlLock lock(*this);
  if (!OpenNode(sensor_)) return false;
  v4l2_capability capability{};
  if (Ioctl(fd_, VIDIOC_QUERYCAP, &capability) != 0) return false;
  // capabilities describes the whole physical device, device_caps this one node, so the latter
  // decides when the driver fills it in.
  const std::uint32_t caps =
      (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? capability.device_caps : capability.capabilities;
  return (caps & V4L2_CAP_VIDEO_CAPTURE) != 0 && (caps & V4L2_CAP_STREAMING) != 0;
}

bool V4l2CameraDriver::StartStreaming() {
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  format.fmt.pix.width = static_cast<std::uint32_t>((registers_[0x3088] << 8) | registers_[0x3089]);
  format.fmt.pix.height = static_cast<std::uint32_t>((registers_[0x308A] << 8) | registers_[0x308B]);
  format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
  format.fmt.pix.field = V4L2_FIELD_NONE;
  // A driver may succeed here yet substitute another pixel format, hence the second test. A
  // changed size is accepted; Grab reports the byte count that results.
  if (Ioctl(fd_, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) return false;
  v4l2_requestbuffers request{};
  request.count = kBufferCount;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  // The driver may grant a different number of buffers than asked for, so the loop below runs on
  // the count it returned.
  if (Ioctl(fd_, VIDIOC_REQBUFS, &request) != 0 || request.count == 0) return false;
  for (unsigned i = 0; i < request.count; ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = i;
    if (Ioctl(fd_, VIDIOC_QUERYBUF, &buffer) != 0) return false;
    void* start = ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buffer.m.offset);
    if (start == MAP_FAILED) return false;
    // Pushed in index order, because Grab uses the driver's buffer index directly on this list.
    // Pushed before queueing, so that StopStreaming also unmaps it if the next call fails.
    buffers_.push_back({start, buffer.length});
    if (Ioctl(fd_, VIDIOC_QBUF, &buffer) != 0) return false;
  }
  int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (Ioctl(fd_, VIDIOC_STREAMON, &type) != 0) return false;
  streaming_ = true;
  return true;
}

// Also clears up after a start that failed halfway: it unmaps whatever was mapped, streaming or
// not, and does nothing harmful when called twice. The mappings go before the final request, whose
// count of zero frees the driver's buffers, since a driver may refuse to free mapped ones.
void V4l2CameraDriver::StopStreaming() {
  if (fd_ >= 0 && streaming_) {
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Ioctl(fd_, VIDIOC_STREAMOFF, &type);
  }
  streaming_ = false;
  for (const Mapped& m : buffers_) ::munmap(m.start, m.length);
  buffers_.clear();
  if (fd_ >= 0) {
    v4l2_requestbuffers release{};
    release.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    release.memory = V4L2_MEMORY_MMAP;
    Ioctl(fd_, VIDIOC_REQBUFS, &release);
  }
}

// Restarts a running stream, so output size registers written since the last start take effect
// here. A failed start is undone at once, leaving no mapped buffers behind.
bool V4l2CameraDriver::Start(std::uint32_t /*flag*/) {
  const ControlLock lock(*this);
  if (!OpenNode(sensor_)) return false;
  StopStreaming();
  if (StartStreaming()) return true;
  StopStreaming();
  return false;
}

bool V4l2CameraDriver::Stop() {
  const ControlLock lock(*this);
  StopStreaming();
  return true;
}

bool V4l2CameraDriver::SelectSensor(std::uint32_t value) {
  const ControlLock lock(*this);
  const int wanted = value != 0 ? 1 : 0;
  if (wanted == sensor_) return true;
  // Read before OpenNode: with two nodes, switching closes the old one and that clears streaming_.
  const bool wasStreaming = streaming_;
  sensor_ = wanted;
  if (!OpenNode(sensor_)) return false;
  return !wasStreaming || StartStreaming();
}

// Waits in a loop, because a wake from a control call ends the poll without a frame. The deadline
// is fixed once, so repeated interruptions do not stretch the polling time. Returns false when not
// streaming, on timeout and on a device error.
bool V4l2CameraDriver::Grab(std::uint8_t* out, std::size_t size, GrabReport& report) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFrameTimeoutMs);
  for (;;) {
    // A call that wants the node goes first; the wait for the frame goes on after it.
    controlDone_.wait(lock, [this] { return controlsWaiting_.load() == 0; });
    // The wait above releases the mutex, so a Stop may have run meanwhile; streaming_ and fd_ have
    // to be read afresh on each round.
    if (!streaming_) return false;
    std::uint64_t drained = 0;
    // Reading resets the eventfd, and as it is non-blocking the loop ends when it is empty. A
    // stale wake left in it would make every poll return at once.
    if (wake_ >= 0) while (::read(wake_, &drained, sizeof drained) > 0) {}
    // The drain may have swallowed the wake of a call that is now waiting for the mutex; its count
    // still shows it, so go round and let it in.
    if (controlsWaiting_.load() > 0) continue;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd ready[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
    const int count = ::poll(ready, wake_ >= 0 ? 2 : 1, static_cast<int>(left));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    // A ready frame wins over a wake. With only the wake set, both tests fail and the loop starts
    // again.
    if ((ready[0].revents & POLLIN) != 0) break;
    if ((ready[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
  }
  v4l2_buffer buffer{};
  buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  buffer.memory = V4L2_MEMORY_MMAP;
  if (Ioctl(fd_, VIDIOC_DQBUF, &buffer) != 0 || buffer.index >= buffers_.size()) return false;
  // The report carries the full size even when the copy is cut to the caller's buffer, so the
  // caller can tell that a frame did not fit. A null out drops the frame.
  const std::size_t used = buffer.bytesused;
  report.bytes = used;
  report.frameNumber = static_cast<int>(buffer.sequence);
  report.sensorIndex = sensor_;
  if (out != nullptr) std::memcpy(out, buffers_[buffer.index].start, std::min(used, size));
  // Queued again only after the copy, since the driver may overwrite the buffer from then on.
  return Ioctl(fd_, VIDIOC_QBUF, &buffer) == 0;
}

bool V4l2CameraDriver::SetWindow(const WindowBlock& window) {
  // The preview is composed by the screens from the latest frame; the node only needs the size,
  // which the output registers already carry.
  const ControlLock lock(*this);
  window_ = window;
  return true;
}

bool V4l2CameraDriver::ReadRegister(std::uint32_t entry, std::uint8_t& value) {
  const ControlLock lock(*this);
  value = registers_[entry & 0xFFFFu];
  return true;
}

// For example, 0x00423403 stores 0x42 at address 0x3403. The result reports the stored value, not
// whether the node accepted a picture control.
bool V4l2CameraDriver::WriteRegister(std::uint32_t entry) {
  const ControlLock lock(*this);
  const auto address = static_cast<std::uint16_t>(entry & 0xFFFFu);
  registers_[address] = static_cast<std::uint8_t>((entry >> 16) & 0xFFu);
  ApplyPictureControl(address);
  return true;
}

void V4l2CameraDriver::ApplyPictureControl(std::uint16_t address) {
  if (fd_ < 0) return;
  // Brightness is a magnitude plus a sign bit in another register. A write to either recomputes
  // both: magnitude 0x40 with the sign bit set gives -64.
  if (address == kBrightnessRegister || address == kBrightnessSignRegister) {
    const int magnitude = registers_[kBrightnessRegister];
    const bool negative = (registers_[kBrightnessSignRegister] & kBrightnessSignBit) != 0;
    SetControl(V4L2_CID_BRIGHTNESS, negative ? -magnitude : magnitude, -255, 255);
  } else if (address == kContrastRegister) {
    SetControl(V4L2_CID_CONTRAST, registers_[kContrastRegister], 0, 255);
  } else if (address == kSaturationRegister) {
    SetControl(V4L2_CID_SATURATION, registers_[kSaturationRegister], 0, 255);
  }
}

// Scales value linearly from low..high to the node's own range; low must be below high. Contrast
// 51 of 0..255 on a node ranging -100..100 becomes -100 + 51 * 200 / 255 = -60. The product is
// formed in long long so that a wide control range cannot overflow it.
bool V4l2CameraDriver::SetControl(std::uint32_t id, int value, int low, int high) {
  v4l2_queryctrl query{};
  query.id = id;
  if (Ioctl(fd_, VIDIOC_QUERYCTRL, &query) != 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED) != 0) return false;
  // The sensor's register range onto the node's control range.
  const long long span = static_cast<long long>(query.maximum) - query.minimum;
  v4l2_control control{};
  control.id = id;
  control.value = static_cast<int>(query.minimum + (static_cast<long long>(value) - low) * span / (high - low));
  return Ioctl(fd_, VIDIOC_S_CTRL, &control) == 0;
}

}  // namespace CameraDriver
