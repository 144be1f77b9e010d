#pragma once
// A byte buffer as the readable or writable end of a data stream. The source hands out everything
// the buffer holds at once (the read limit does not apply) and always succeeds; the destination
// appends. The buffer is not owned and must outlive the adapters.

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "Utils/Buffers/IBuffer.h"
#include "Utils/Streams/DataSource.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataDestination.h"
#include "Utils/Streams/IDataSource.h"

namespace Util {

template <>
class DataSource<IBuffer> : public virtual IDataSource, private boost::noncopyable {
 public:
  explicit DataSource(IBuffer* buffer) : buffer_(buffer) {}
  int Read(std::vector<unsigned char>& out, int /*limit*/) override {
    return buffer_->TakeAll(out, kReplace) == 0 ? 1 : 0;
  }
  int GetType() override { return DataStreamType::Buffer; }

 private:
  IBuffer* const buffer_;
};

template <>
class DataDestination<IBuffer> : public virtual IDataDestination, private boost::noncopyable {
 public:
  explicit DataDestination(IBuffer* buffer) : buffer_(buffer) {}
  int Write(const std::vector<unsigned char>& data) override {
    return buffer_->Put(data, kAppend) == 0 ? 1 : 0;
  }
  // A buffer destination has always reported the port kind; readers of the kind rely on it.
  int GetType() override { return DataStreamType::Port; }

 private:
  IBuffer* const buffer_;
};

boost::shared_ptr<IDataSource> CreateDataSource(IBuffer* buffer);
boost::shared_ptr<IDataDestination> CreateDataDestination(IBuffer* buffer);

}  // namespace Util
