#pragma once
// A file stream as the writable end of a data stream (kind File). The adapter shares the stream,
// so the file stays open for as long as the adapter may write to it.

#include <boost/core/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "Utils/FileSystem/StreamIO.h"
#include "Utils/Streams/DataSource.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataDestination.h"

namespace Util {

template <>
class DataDestination<FileSystem::StreamIO> : public virtual IDataDestination, private boost::noncopyable {
 public:
  explicit DataDestination(boost::shared_ptr<FileSystem::StreamIO> stream) : stream_(std::move(stream)) {}

  // 1 when the whole block went into the file; an empty block has nothing to write and succeeds.
  int Write(const std::vector<unsigned char>& data) override {
    if (!stream_) return 0;
    if (data.empty()) return 1;
    return stream_->Write(data.data(), 1, data.size()) == data.size() ? 1 : 0;
  }
  int GetType() override { return DataStreamType::File; }

 private:
  const boost::shared_ptr<FileSystem::StreamIO> stream_;
};

}  // namespace Util
