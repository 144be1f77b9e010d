#pragma once
// A named stream over one transport object T that is not owned (a BasicPort). T offers
// Read(byte vector&, int timeoutMs) and Write(const byte vector&) with the meanings of the stream.
// Reads always pass the stream's own read time-out (0), so a read returns at once with what the
// transport holds. The ends cannot be replaced. The socket stream is a specialisation of its own
// (Utils/Sockets/SocketDataStream.h).

#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IExtDataStream.h"

#include <string>
#include <vector>

namespace Util {

// The kind code both ends report for a transport type; ports unless specialised.
template <class T>
struct DataStreamKind {
  static constexpr int value = DataStreamType::Port;
};

template <class T>
class DataStream : public IExtDataStream, public SourceTypeBridge, public DestinationTypeBridge {
 public:
  DataStream(T* transport, std::string name) : transport_(transport), name_(std::move(name)) {}
  DataStream(const DataStream&) = delete;
  DataStream& operator=(const DataStream&) = delete;

  int Read(std::vector<unsigned char>& out, int /*timeoutMs*/) override {
    return transport_->Read(out, readTimeoutMs_);
  }
  int Write(const std::vector<unsigned char>& data) override {
    if (data.empty()) return 0;
    return transport_->Write(data);
  }
  std::string GetName() override { return name_; }

  int GetSourceType() override { return DataStreamKind<T>::value; }
  int GetDestinationType() override { return DataStreamKind<T>::value; }
  void SetReader(IDataSource*) override {}
  void SetWriter(IDataDestination*, IWriterSwapHook* = nullptr) override {}

 protected:
  int GetSourceKind() override { return DataStreamKind<T>::value; }
  int GetDestinationKind() override { return DataStreamKind<T>::value; }

 private:
  T* const transport_;
  const std::string name_;
  const int readTimeoutMs_ = 0;
};

}  // namespace Util
