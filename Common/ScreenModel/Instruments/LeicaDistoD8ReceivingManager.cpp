#include "ScreenModel/Instruments/LeicaDistoD8ReceivingManager.h"

#include <vector>

#include "ScreenModel/Instruments/LaserMeterReading.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"

namespace SCREEN_MODEL {

LeicaDistoD8ReceivingManager::LeicaDistoD8ReceivingManager(std::shared_ptr<LeicaDistoD8ReceivedData> data,
                                                           InstrumentPortSource port, InstrumentTimings timings)
    : data_(std::move(data)), port_(std::move(port)), timings_(timings) {}

bool LeicaDistoD8ReceivingManager::NoteReading() {
  if (!HoldsReadingWord(data_->text)) return false;
  ++data_->readings;
  if (!data_->requested) return false;
  data_->requested = false;
  data_->requestedDistance = data_->lastValue;
  data_->requestEnded.notify_all();
  return true;
}

void LeicaDistoD8ReceivingManager::LapseExpiredRequest() {
  // A request without an answer is reported nowhere; the waiting screen shows the distance it has.
  std::lock_guard<std::mutex> guard(data_->lock);
  if (!data_->requested || Util::GetTimeMs() < data_->requestDeadlineMs) return;
  data_->requested = false;
  ++data_->lapses;
  data_->requestEnded.notify_all();
}

bool LeicaDistoD8ReceivingManager::LeaveWhenStopped() {
  std::lock_guard<std::mutex> guard(data_->lock);
  if (!data_->stopping && !Util::Thread::IsCurrentRunStopRequested()) return false;
  data_->running = false;
  data_->stopping = false;
  return true;
}

void LeicaDistoD8ReceivingManager::Run() {
  NotifyChanged();
  // Getting the port may take a while (the virtual port settles); a stop and a new start meanwhile
  // leave this run going.
  BasicPort* port = port_ ? port_() : nullptr;
  bool received = false;
  std::vector<unsigned char> bytes;
  // The stop is looked at after each read, so a run stopped at once still takes what is waiting.
  do {
    LapseExpiredRequest();
    if (ReadChunk(port, bytes, timings_.readTimeoutMs)) {
      received = true;
      bool full = false;
      {
        std::lock_guard<std::mutex> guard(data_->lock);
        // NUL bytes carry no text; the rest of the chunk is kept.
        for (unsigned char byte : bytes)
          if (byte != 0) data_->text.push_back(static_cast<char>(byte));
      }
      MapAccess::ParseDistanceReading(*data_);
      {
        std::lock_guard<std::mutex> guard(data_->lock);
        NoteReading();
        full = data_->text.size() >= kMeterReadingLength;
      }
      if (full) {
        Pause(timings_.discardPauseMs);
        std::lock_guard<std::mutex> guard(data_->lock);
        data_->text.clear();
      }
      NotifyChanged();
    } else if (received) {
      Pause(timings_.quietPauseMs);
    }
  } while (!LeaveWhenStopped());
  NotifyChanged();
}

}  // namespace SCREEN_MODEL
