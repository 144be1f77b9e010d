/*
 * Runs the receive loop on the worker thread: read a chunk, append it under the lock, cut it into
 * records, then look for the end marker. The `running` flag in the shared data is raised before
 * the first read and lowered after the loop, whichever way it ended.
 */
#include "ScreenModel/Instruments/TotalStationReceivingManager.h"

#include <vector>

#include "ScreenModel/Instruments/TotalStationPointImport.h"
#include "Utils/Threads/Thread.h"

namespace SCREEN_MODEL {

TotalStationReceivingManager::TotalStationReceivingManager(std::shared_ptr<TotalStationReceivedData> data,
                                                           InstrumentPortSource port, InstrumentTimings timings)
    : data_(std::move(data)), port_(std::move(port)), timings_(timings) {}

void TotalStationReceivingManager::Run() {
  SetRunning(*data_, true);
  BasicPort* port = port_ ? port_() : nullptr;
  bool received = false;
  std::vector<unsigned char> bytes;
  // The stop is looked at after each read, so a run stopped at once still takes what is waiting.
  for (;;) {
    if (ReadChunk(port, bytes, timings_.readTimeoutMs)) {
      received = true;
      {
        std::lock_guard<std::mutex> guard(data_->lock);
        data_->text.Append(bytes.data(), bytes.size());
      }
      // Stands outside the locked block above because it takes the same non-recursive mutex
      // itself.
      ParseReceivedLines(*data_);
      // Has to follow the parsing, since the marker is recognised only once the lines before it
      // have left the buffer.
      if (IsEndOfTransmission(*data_)) {
        std::lock_guard<std::mutex> guard(data_->lock);
        data_->text.Clear();
        break;
      }
      NotifyChanged();
    } else if (received) {
      break;
    }
    if (Util::Thread::IsCurrentRunStopRequested()) break;
  }
  SetRunning(*data_, false);
}

}  // namespace SCREEN_MODEL
