#pragma once
// The one object through which the program talks to a byte port of any kind: it takes a parsed
// port address, makes the port object of its kind, opens it, and offers reads with time-outs,
// chunked writes, purging, the line rate, stop bits and hardware flow control, plus two receiver
// exchanges that need nothing but a port. It has no lock: its owner (BasicPort, the receiver port
// channel) serialises every call.

#include "Utils/Ports/CCommPort.h"
#include "Utils/Ports/PortAddress.h"

#include <memory>
#include <string>

namespace Communication {

class PortConnection {
 public:
  PortConnection();
  ~PortConnection();
  PortConnection(const PortConnection&) = delete;
  PortConnection& operator=(const PortConnection&) = delete;

  // True when the port is open (kind 7: created, waiting for AttachSocket). A failure leaves the
  // port's error text in GetLastErrorText and no port object; the address is kept either way.
  bool Open(const PortAddress& address);
  void Close();
  bool IsOpen() const;

  // Reads with the kind's default time-outs / the given total / total and gap. Without an open
  // port Read and ReadWithTimeout give 0, ReadWithTimeouts -1 (BasicPort pauses on it).
  int Read(void* buffer, int count);
  int ReadWithTimeout(void* buffer, int count, int totalMs);
  int ReadWithTimeouts(void* buffer, int count, int totalMs, int gapMs);
  // Writes in chunks of at most the chunk size until every byte is written or a chunk writes
  // nothing; the bytes written (-1 without an open port).
  int Write(const void* buffer, int count, int timeoutMs);
  // True when the whole text (without its terminator) was written.
  bool WriteString(const char* text);
  bool Purge(unsigned flags);

  // The rate is recorded only when the line took it (other kinds always take it); a changed rate
  // purges both buffers first. With keepPrevious the old rate becomes the previous rate,
  // otherwise both become `rate`.
  bool SetBaudRate(int rate);
  bool SetBaudRate(int rate, bool keepPrevious);
  int GetBaudRate() const { return baudRate_; }
  int GetPreviousBaudRate() const { return previousBaudRate_; }

  // Serial lines only (kind 2); false for every other kind.
  bool SetStopBits(int code);
  bool SetHardwareFlowControl(bool on);
  bool IsHardwareFlowControl() const;
  bool IsCtsOn() const;

  // The descriptor of an open tty port (kinds 2, 3, 6), else -1.
  int GetHandle() const;
  // The address kind while a port is open, else 0.
  int GetKind() const;
  void SetWriteChunkSize(int size);
  int GetWriteChunkSize() const { return writeChunkSize_; }
  const PortAddress& GetAddress() const { return address_; }
  std::wstring GetLastErrorText() const { return lastError_; }
  // The port object, for callers that need the operations of its own kind.
  CCommPort* GetPortObject() const { return port_.get(); }

  // Hands an accepted socket to a kind-7 port; -1 or no port object changes nothing.
  void AttachSocket(int socket);
  void SetHandle(int handle) { AttachSocket(handle); }

  // Writes the command, reads once with the default time-outs and splits a "RE"/"ER" reply into
  // tag and body up to the line end (SplitReplyLine; an unrecognised reply: empty tag, the whole
  // text as body). False when the command was not written whole, no port is open, or nothing was
  // read.
  bool SendCommandAndReadReply(const char* command, std::string& tag, std::string& body);
  // Asks the receiver whether its file system is ready (both counts of the reply agree).
  bool IsFileSystemInitialized();
  // Asks up to 50 times, 100 ms apart, while the counts differ.
  bool WaitFileSystemInitialized();

 private:
  enum class FsAnswer { Failed, Different, Equal };
  FsAnswer QueryFileSystem();

  int baudRate_ = 115200;
  int previousBaudRate_ = 115200;
  PortAddress address_;
  int writeChunkSize_ = 1024;
  std::unique_ptr<CCommPort> port_;
  std::wstring lastError_;
};

}  // namespace Communication
