#pragma once
// A file stream as the writable end of a data stream (kind File).

#include "Utils/FileSystem/StreamIO.h"
#include "Utils/Streams/DataSource.h"
#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataDestination.h"

namespace Util {

template <>
class DataDestination<FileSystem::StreamIO> : public IDataDestination {
 public:
  // The stream is not owned and must outlive the adapter.
  explicit DataDestination(FileSystem::StreamIO* stream) : stream_(stream) {}

  // 1 when the whole block went into the file; an empty block has nothing to write and succeeds.
  int Write(const std::vector<unsigned char>& data) override {
    if (!stream_) return 0;
    if (data.empty()) return 1;
    return stream_->Write(data.data(), 1, data.size()) == data.size() ? 1 : 0;
  }
  int GetType() override { return DataStreamType::File; }

 private:
  FileSystem::StreamIO* const stream_;
};

}  // namespace Util
