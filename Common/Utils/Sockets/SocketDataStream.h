#pragma once
// A connected socket as a data stream (kind Socket on both ends). The stream holds the socket
// but does not own it: whoever accepted or connected it closes it; the stream lets go of it when
// destroyed.

#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/SocketHandle.h"
#include "Utils/Streams/DataStream.h"
#include "Utils/Text/TextConversion.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>
#include <vector>

namespace Util {

template <>
struct DataStreamKind<TCP::SocketHandle> {
  static constexpr int value = DataStreamType::Socket;
};

template <>
class DataStream<TCP::SocketHandle>
    : public IExtDataStream, public SourceTypeBridge, public DestinationTypeBridge {
 public:
  static constexpr int kReadSize = 10240;

  // Without a name the stream is named after its peer: "<host> : <port>".
  explicit DataStream(int handle) {
    socket_.Attach(handle);
    TCP::SocketAddress peer;
    if (socket_.GetPeerAddress(peer)) name_ = PeerName(peer);
  }
  DataStream(int handle, std::string name) : name_(std::move(name)) { socket_.Attach(handle); }
  ~DataStream() override { socket_.Detach(); }
  DataStream(const DataStream&) = delete;
  DataStream& operator=(const DataStream&) = delete;

  // 0 or a negative time-out waits without limit.
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    out.clear();
    char buffer[kReadSize];
    const unsigned wait = timeoutMs <= 0 ? TCP::kNoTimeout : static_cast<unsigned>(timeoutMs);
    const int got = socket_.Receive(buffer, kReadSize, nullptr, wait);
    if (got <= 0) return 0;
    out.assign(buffer, buffer + got);
    return 1;
  }
  // Sends until every byte is sent; 1 only then.
  int Write(const std::vector<unsigned char>& data) override {
    if (data.empty()) return 0;
    return socket_.SendAll(data.data(), static_cast<int>(data.size()), TCP::kNoTimeout) ? 1 : 0;
  }
  std::string GetName() override { return name_; }

  int GetSourceType() override { return DataStreamType::Socket; }
  int GetDestinationType() override { return DataStreamType::Socket; }
  void SetReader(IDataSource*) override {}
  void SetWriter(IDataDestination*, IWriterSwapHook* = nullptr) override {}

  TCP::SocketHandle& GetSocket() { return socket_; }

 protected:
  int GetSourceKind() override { return DataStreamType::Socket; }
  int GetDestinationKind() override { return DataStreamType::Socket; }

 private:
  static std::string PeerName(const TCP::SocketAddress& peer) {
    wchar_t host[64] = {};
    TCP::AddressToText(host, 64, peer);
    unsigned port = 0;
    if (peer.GetFamily() == AF_INET)
      port = ntohs(reinterpret_cast<const sockaddr_in*>(peer.Data())->sin_port);
    else if (peer.GetFamily() == AF_INET6)
      port = ntohs(reinterpret_cast<const sockaddr_in6*>(peer.Data())->sin6_port);
    return Util::WideToUtf8(host) + " : " + std::to_string(port);
  }

  TCP::SocketHandle socket_;
  std::string name_;
};

}  // namespace Util
