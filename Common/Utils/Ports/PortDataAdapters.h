#pragma once
// A BasicPort as the readable or the writable end of a data stream (kind Port on both).

#include <boost/core/noncopyable.hpp>

#include "Utils/Ports/BasicPort.h"
#include "Utils/Streams/DataSource.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataDestination.h"
#include "Utils/Streams/IDataSource.h"

namespace Util {

template <>
class DataSource<BasicPort> : public virtual IDataSource, private boost::noncopyable {
 public:
  // The port is not owned and must outlive the adapter.
  explicit DataSource(BasicPort* port) : port_(port) {}
  int Read(std::vector<unsigned char>& out, int timeoutMs) override { return port_->Read(out, timeoutMs); }
  int GetType() override { return DataStreamType::Port; }

 private:
  BasicPort* const port_;
};

template <>
class DataDestination<BasicPort> : public virtual IDataDestination, private boost::noncopyable {
 public:
  explicit DataDestination(BasicPort* port) : port_(port) {}
  int Write(const std::vector<unsigned char>& data) override { return data.empty() ? 0 : port_->Write(data); }
  int GetType() override { return DataStreamType::Port; }

 private:
  BasicPort* const port_;
};

}  // namespace Util
