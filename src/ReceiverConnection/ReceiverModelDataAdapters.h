#pragma once
// A receiver model as the readable and the writable end of a data stream (kind Receiver): what
// the port received since the last read, and bytes sent out of the port. Each adapter keeps the
// model alive as long as it lives.

#include <boost/core/noncopyable.hpp>

#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Streams/DataSource.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataDestination.h"
#include "Utils/Streams/IDataSource.h"

namespace Util {

template <>
class DataSource<WQRM::ReceiverModelPtr> : public virtual IDataSource, private boost::noncopyable {
 public:
  explicit DataSource(WQRM::ReceiverModelPtr model) : model_(std::move(model)) {}
  // 1 while connected (the buffer then holds what came since the last read, maybe nothing).
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    std::vector<char> bytes;
    if (!model_->Read(bytes, timeoutMs)) return 0;
    out.assign(bytes.begin(), bytes.end());
    return 1;
  }
  int GetType() override { return DataStreamType::Receiver; }

 private:
  WQRM::ReceiverModelPtr model_;
};

template <>
class DataDestination<WQRM::ReceiverModelPtr> : public virtual IDataDestination, private boost::noncopyable {
 public:
  explicit DataDestination(WQRM::ReceiverModelPtr model) : model_(std::move(model)) {}
  int Write(const std::vector<unsigned char>& data) override {
    if (data.empty()) return 0;
    return model_->Write(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())) ? 1 : 0;
  }
  int GetType() override { return DataStreamType::Receiver; }

 private:
  WQRM::ReceiverModelPtr model_;
};

}  // namespace Util
