#include "Devices/GnssReceiver/GnssDataListener.h"

#include "Devices/GnssReceiver/ReceiverHost.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {

GnssDataListener::GnssDataListener(const std::string& fileName, std::function<std::int64_t()> nowMs)
    : nowMs_(ClockOrProgramClock(std::move(nowMs))),
      path_(Util::WideToUtf8(Util::GetProgramDirectory()) + "/" + (fileName.empty() ? "gnss_data.log" : fileName)),
      writer_(nowMs_) {}

void GnssDataListener::OnData(const char* data, int length) {
  // The first block opens the file, an empty one too. While there is no file (it could not be
  // opened, or the writer's reopen failed) the blocks are lost, and the open is tried again once
  // the writer's reopen period has passed since the last try.
  if (!writer_.IsOpen()) {
    const std::int64_t now = nowMs_();
    if (!tried_ || now - lastOpenAttempt_ >= RawDataFileWriter::kReopenPeriodMs) {
      tried_ = true;
      lastOpenAttempt_ = now;
      writer_.Open(path_, false);
    }
  }
  if (!data || length <= 0) return;
  writer_.OnData(data, length);
}

}  // namespace WQRM
