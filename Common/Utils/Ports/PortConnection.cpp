/*
 * Opens a port object matching an address's kind and forwards reads, writes and line settings to
 * it. Open stores the address and creates the port together, and later calls use the stored kind
 * to decide which concrete type to cast to, so the two must stay in step. A port may close itself
 * during a transfer while its object remains, which is why methods ask IsOpen rather than test the
 * pointer. The receiver queries at the end are built on the same write and read path.
 */
#include "Utils/Ports/PortConnection.h"

#include "Utils/Ports/CBluetoothPort.h"
#include "Utils/Ports/CSerialPort.h"
#include "Utils/Ports/CSharedMemPort.h"
#include "Utils/Ports/CTcpClientPort.h"
#include "Utils/Ports/ReplyFrame.h"

#include <boost/algorithm/string.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace Communication {
namespace {

constexpr int kReplyBufferSize = 10240;
constexpr const char* kFileSystemQuery = "%fsinit%print,/par/stat/fsinit\n";

// The casts elsewhere in the class depend on this mapping, so a change here must be matched there.
// A kind without a case, such as Usb, gives null and makes Open fail.
std::unique_ptr<CCommPort> MakePort(int kind) {
  switch (kind) {
    case PortKind::Serial:
      return std::make_unique<CSerialPort>();
    case PortKind::VirtualSerial:
    case PortKind::Bluetooth:
      return std::make_unique<CBluetoothPort>();
    case PortKind::Tcp:
    case PortKind::AcceptedTcp:
      return std::make_unique<CTcpClientPort>();
    case PortKind::SharedMemory:
      return std::make_unique<CSharedMemPort>();
    default:
      return nullptr;
  }
}

}  // namespace

PortConnection::PortConnection() = default;

PortConnection::~PortConnection() { Close(); }

bool PortConnection::Open(const PortAddress& address) {
  Close();
  // Close has just stored the old port's error text, so clearing must come after it.
  lastError_.clear();
  address_ = address;
  port_ = MakePort(address.kind);
  if (!port_) return false;
  // No socket exists yet for this kind: Open succeeds, but IsOpen stays false until AttachSocket
  // supplies one.
  if (address.kind == PortKind::AcceptedTcp) return true;

  if (!port_->open(address.deviceName)) {
    // The text must be copied before the reset destroys the port that holds it.
    lastError_ = port_->getLastError();
    port_.reset();
    return false;
  }
  if (address.kind == PortKind::Serial) {
    // The recorded rate outlives Close, so a reopened line gets the last rate that was accepted.
    // It equals baudRate_, so this call purges nothing.
    SetBaudRate(baudRate_);
    if (address.hardwareFlowControl != 0) SetHardwareFlowControl(true);
  }
  return true;
}

void PortConnection::Close() {
  if (!port_) return;
  lastError_ = port_->getLastError();
  port_->close();
  port_.reset();
}

bool PortConnection::IsOpen() const { return port_ && port_->isOpen(); }

int PortConnection::Read(void* buffer, int count) {
  if (!IsOpen()) return 0;
  // Negative limits select the port's own defaults.
  return port_->read(buffer, count, -1, -1);
}

int PortConnection::ReadWithTimeout(void* buffer, int count, int totalMs) {
  if (!IsOpen()) return 0;
  return port_->read(buffer, count, totalMs, -1);
}

int PortConnection::ReadWithTimeouts(void* buffer, int count, int totalMs, int gapMs) {
  if (!IsOpen()) return -1;
  return port_->read(buffer, count, totalMs, gapMs);
}

int PortConnection::Write(const void* buffer, int count, int timeoutMs) {
  if (!IsOpen()) return -1;
  const char* bytes = static_cast<const char*>(buffer);
  int sum = 0;
  // With a chunk size of 1024, 2500 bytes go out as 1024, 1024 and 452. The time-out applies to
  // each chunk, not to the whole. A failing chunk ends the loop and the sum so far is returned, 0
  // if the first one failed.
  while (count > 0 && IsOpen()) {
    const int chunk = std::min(count, writeChunkSize_);
    const int n = port_->write(bytes, chunk, timeoutMs);
    if (n <= 0) break;
    count -= n;
    bytes += n;
    sum += n;
  }
  return sum;
}

bool PortConnection::WriteString(const char* text) {
  if (!IsOpen() || !text) return false;
  const int length = static_cast<int>(std::strlen(text));
  return Write(text, length, -1) == length;
}

bool PortConnection::Purge(unsigned flags) { return IsOpen() && port_->purge(flags); }

bool PortConnection::SetBaudRate(int rate) {
  if (!IsOpen()) return false;
  bool result = true;
  if (address_.kind == PortKind::Serial) result = static_cast<CSerialPort*>(port_.get())->setBaudRate(rate);
  // The comparison needs the old rate, so it comes before the new one is recorded. Bytes buffered
  // under the old rate are dropped.
  if (rate != baudRate_ && IsOpen()) port_->purge(PurgeFlags::ClearTransmit | PurgeFlags::ClearReceive);
  // A rate the line refused is not recorded: the next open or compare must still see the old one.
  if (result) baudRate_ = rate;
  return result;
}

bool PortConnection::SetBaudRate(int rate, bool keepPrevious) {
  // Saved first, because the call below overwrites it: going from 115200 to 9600 with keepPrevious
  // leaves 115200 as the previous rate, without it 9600.
  const int old = baudRate_;
  const bool result = SetBaudRate(rate);
  if (result) previousBaudRate_ = keepPrevious ? old : rate;
  return result;
}

bool PortConnection::SetStopBits(int code) {
  if (!IsOpen() || address_.kind != PortKind::Serial) return false;
  return static_cast<CSerialPort*>(port_.get())->setStopBits(code);
}

bool PortConnection::SetHardwareFlowControl(bool on) {
  if (!IsOpen() || address_.kind != PortKind::Serial) return false;
  return static_cast<CSerialPort*>(port_.get())->setHardwareFlowControl(on);
}

bool PortConnection::IsHardwareFlowControl() const {
  if (!IsOpen() || address_.kind != PortKind::Serial) return false;
  return static_cast<CSerialPort*>(port_.get())->isHardwareFlowControl();
}

bool PortConnection::IsCtsOn() const {
  if (!IsOpen() || address_.kind != PortKind::Serial) return false;
  return static_cast<CSerialPort*>(port_.get())->isCtsOn();
}

int PortConnection::GetHandle() const {
  if (!IsOpen()) return -1;
  switch (address_.kind) {
    case PortKind::Serial:
    case PortKind::VirtualSerial:
    case PortKind::Bluetooth:
      // MakePort creates tty-based ports for these three kinds, which makes the cast valid.
      return static_cast<TtyPort*>(port_.get())->GetHandle();
    default:
      return -1;
  }
}

int PortConnection::GetKind() const { return IsOpen() ? address_.kind : PortKind::None; }

// The lower bound keeps the chunk in Write above zero; a zero-sized chunk would write nothing and
// end the loop.
void PortConnection::SetWriteChunkSize(int size) { writeChunkSize_ = std::max(size, 32); }

void PortConnection::AttachSocket(int socket) {
  if (!port_ || socket == -1) return;
  // The cast below needs a TCP port object. When the call returns early, the socket is not taken
  // over and stays the caller's to close.
  if (address_.kind != PortKind::Tcp && address_.kind != PortKind::AcceptedTcp) return;
  static_cast<CTcpClientPort*>(port_.get())->attachSocket(socket);
}

bool PortConnection::SendCommandAndReadReply(const char* command, std::string& tag, std::string& body) {
  tag.clear();
  body.clear();
  // A null or empty command skips the write, so the call just collects a reply.
  if (command && *command) {
    const int length = static_cast<int>(std::strlen(command));
    if (Write(command, length, -1) != length) return false;
  }
  if (!IsOpen()) return false;
  std::vector<char> buffer(kReplyBufferSize, '\0');
  // One read gathers the reply, at most 10239 bytes, and ends by the port's default time-outs.
  const int got = port_->read(buffer.data(), kReplyBufferSize - 1, -1, -1);
  if (got <= 0) return false;
  bool positive = false;
  SplitReplyLine(std::string(buffer.data(), static_cast<std::size_t>(got)), tag, body, positive);
  return true;
}

PortConnection::FsAnswer PortConnection::QueryFileSystem() {
  std::string tag;
  std::string body;
  if (!SendCommandAndReadReply(kFileSystemQuery, tag, body) || tag != "fsinit") return FsAnswer::Failed;
  // The shortest body accepted has four characters, braces included.
  if (body.size() <= 3 || body.front() != '{' || body.back() != '}') return FsAnswer::Failed;
  const std::size_t comma = body.find(',');
  if (comma == std::string::npos) return FsAnswer::Failed;
  // For "{12, 12}" the comma is at index 3: the first part is "12", the second " 12", trimmed to
  // "12", so they are equal. The parts are compared as text, not as numbers.
  const std::string first = boost::trim_copy_if(body.substr(1, comma - 1), boost::is_any_of(" \t"));
  const std::string second =
      boost::trim_copy_if(body.substr(comma + 1, body.size() - comma - 2), boost::is_any_of(" \t"));
  return first == second ? FsAnswer::Equal : FsAnswer::Different;
}

bool PortConnection::IsFileSystemInitialized() {
  if (!IsOpen()) return false;
  return QueryFileSystem() == FsAnswer::Equal;
}

bool PortConnection::WaitFileSystemInitialized() {
  if (!IsOpen()) return false;
  for (int attempt = 0; attempt < 50; ++attempt) {
    const FsAnswer answer = QueryFileSystem();
    // Only differing counts are worth another try; a failed exchange ends the wait at once. Fifty
    // rounds add up to 5 s of pauses, plus the time of the exchanges.
    if (answer != FsAnswer::Different) return answer == FsAnswer::Equal;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace Communication
