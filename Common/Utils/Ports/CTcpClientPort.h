#pragma once
// A TCP line (address kinds 4 and 7) that behaves for its users like a serial line: reads end on
// a total time-out or a gap without data, writes wait for the socket to take data. Kind 4 connects
// to "host:port"; kind 7 adopts a socket the TCP server accepted (attachSocket). The port owns its
// socket and closes it once.

#include "Utils/Ports/CCommPort.h"

#include <string>

namespace Communication {

struct TcpAddress {
  std::wstring host;
  int port = 0;
  // Pieces split at ":" (empty ones dropped): host, then the port's leading digits (a piece
  // without leading digits leaves the port unchanged).
  void Parse(const std::wstring& text);
};

class CTcpClientPort : public CCommPort {
 public:
  ~CTcpClientPort() override;

  bool isOpen() const override { return socket_ != -1; }
  // False without a host, with a port outside 1..65535, or when the connection is refused or
  // fails (the connect waits for the system's own answer; no time-out of the port's).
  bool open(const std::wstring& name) override;
  void close() override;
  // Defaults: total 10 000 ms; gap 0 for a single byte, else 500 ms. Each gap is waited in full,
  // the total looked at after it (TcpReadLoop.h): at most the total plus one gap. A failure or
  // the peer closing closes the port and gives the bytes received so far.
  int read(void* buffer, int count, int totalMs, int gapMs) override;
  // Waits up to 10 s for the socket to take data (0 when it does not), then one send.
  int write(const void* buffer, int count, int timeoutMs) override;
  // Flag 8 drains pending input for at most about 1 s; always true.
  bool purge(unsigned flags) override;
  void attachSocket(int socket);
  int GetSocket() const { return socket_; }

 private:
  int socket_ = -1;
  TcpAddress address_;
};

}  // namespace Communication
