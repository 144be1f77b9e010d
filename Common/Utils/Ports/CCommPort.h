#pragma once
// The port interface behind a PortConnection: one open endpoint of any kind. Time-outs are
// milliseconds; a negative time-out asks for the kind's default. Ports have no locks: the
// connection's owner serialises every call.

#include <string>

namespace Communication {

// Purge flags (callers combine them: 3, 4, 8, 12).
namespace PurgeFlags {
constexpr unsigned AbortTransmit = 1;
constexpr unsigned AbortReceive = 2;
constexpr unsigned ClearTransmit = 4;
constexpr unsigned ClearReceive = 8;
}  // namespace PurgeFlags

class CCommPort {
 public:
  CCommPort();
  virtual ~CCommPort();
  CCommPort(const CCommPort&) = delete;
  CCommPort& operator=(const CCommPort&) = delete;

  virtual bool isOpen() const = 0;
  virtual bool open(const std::wstring& name) = 0;
  virtual void close() = 0;
  // Bytes read (0 when the time-outs expired first), -1 when not open or failed. The read ends when
  // `count` bytes arrived, when no byte followed the previous one within the gap, or at the total.
  virtual int read(void* buffer, int count, int totalMs, int gapMs) = 0;
  // Bytes written, -1 when not open or failed.
  virtual int write(const void* buffer, int count, int timeoutMs) = 0;
  virtual bool purge(unsigned flags) = 0;
  std::wstring getLastError() const { return lastError_; }

 protected:
  void SetLastErrorText(const std::wstring& text) { lastError_ = text; }
  // The text of the errno value of the call that just failed.
  void SetLastErrorFromErrno();

 private:
  std::wstring lastError_;
};

// The system's message text for an errno value.
std::wstring GetSystemErrorText(int errnoValue);

}  // namespace Communication
