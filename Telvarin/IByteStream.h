#pragma once
// The one byte stream the library talks over: a TCP socket after the upgrade handshake, a local
// port, or a stream that the host hands in.

namespace Telvarin {

class IByteStream {
 public:
  virtual ~IByteStream() = default;
  // Ends the connection; a Read blocked in another thread returns with a failure.
  virtual void Close() = 0;
  // Bytes written, or -1 when there is no connection or the write failed.
  virtual int Write(const char* data, int length) = 0;
  // Bytes read (at least 1), or 0 or a negative value when the connection failed or was closed.
  virtual int Read(char* buffer, int size) = 0;
};

}  // namespace Telvarin
