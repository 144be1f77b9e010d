#pragma once
// The bytes of a port that no stream parser recognised, appended unchanged to a file in the
// program folder (a diagnostic aid). The file is opened with the first block and is bounded like
// every port log (see RawDataFileWriter). A file that could not be opened, or was lost when the
// writer reopened it, is tried again once a minute: a card briefly out costs only the blocks
// that came while it was out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "ReceiverData/Runtime/IDropListener.h"

namespace WQRM {

class GnssDataListener : public IDropListener, public IStreamListener {
 public:
  // An empty name means "gnss_data.log". `nowMs` empty: the program's monotonic clock.
  explicit GnssDataListener(const std::string& fileName, std::function<std::int64_t()> nowMs = {});
  ~GnssDataListener() override = default;

  void OnData(const char* data, int length) override;
  void OnDropped(const char* data, int length) override { OnData(data, length); }
  // The full path of the file.
  const std::string& GetPath() const { return path_; }
  RawDataFileWriter& GetWriter() { return writer_; }

 private:
  std::function<std::int64_t()> nowMs_;
  std::string path_;
  bool tried_ = false;
  std::int64_t lastOpenAttempt_ = 0;
  RawDataFileWriter writer_;
};

}  // namespace WQRM
