#pragma once
// The bytes of a port that no stream parser recognised, appended unchanged to a file in the
// program folder (a diagnostic aid). The file is opened with the first block and is bounded like
// every port log (see RawDataFileWriter).

#include <memory>
#include <string>

#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "ReceiverData/Runtime/IDropListener.h"

namespace WQRM {

class GnssDataListener : public IDropListener, public IStreamListener {
 public:
  // An empty name means "gnss_data.log".
  explicit GnssDataListener(const std::string& fileName);
  ~GnssDataListener() override = default;

  void OnData(const char* data, int length) override;
  void OnDropped(const char* data, int length) override { OnData(data, length); }
  // The full path of the file.
  const std::string& GetPath() const { return path_; }
  RawDataFileWriter& GetWriter() { return writer_; }

 private:
  std::string path_;
  bool tried_ = false;
  RawDataFileWriter writer_;
};

}  // namespace WQRM
