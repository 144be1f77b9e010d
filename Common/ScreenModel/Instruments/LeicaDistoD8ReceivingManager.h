#pragma once
// The laser meter's data and its worker. The worker reads the shared port for as long as the
// meter screen exists: every reading becomes the distance; once 16 characters have gathered it
// pauses (discard pause) and discards them, so a malformed reading or a second reading in the
// same chunk is dropped. A requested reading (ReadDistance) is served by the worker from the next
// reading, so the GUI thread never waits on the port; a request lapses after its time-out.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "MapAccess/ReceiverHelpers.h"
#include "ScreenModel/Instruments/InstrumentPortSource.h"
#include "ScreenModel/Instruments/InstrumentTimings.h"
#include "ScreenModel/Instruments/InstrumentWorker.h"

namespace SCREEN_MODEL {

// The reading record: its lock guards every member here too; the last value is the distance.
struct LeicaDistoD8ReceivedData : MapAccess::DistanceReading {
  // Signalled whenever a request is served or lapses.
  std::condition_variable requestEnded;
  // Readings taken so far: 0 while `distance` is no measurement yet.
  std::uint64_t readings = 0;
  // Set by a start, cleared by the run as it leaves; a run ends at its next turn once `stopping`
  // is set, and a start while it has not left takes it back instead of waiting for its end.
  bool running = false;
  bool stopping = false;
  // A reading asked for and not yet served; it lapses at requestDeadlineMs.
  bool requested = false;
  std::uint64_t requestDeadlineMs = 0;
  double requestedDistance = 0.0;
  // Requests that lapsed unanswered: the screen then shows the distance it has, as after a reply.
  std::uint64_t lapses = 0;
};

class LeicaDistoD8ReceivingManager : public NotifyingRunnable {
 public:
  LeicaDistoD8ReceivingManager(std::shared_ptr<LeicaDistoD8ReceivedData> data, InstrumentPortSource port,
                               InstrumentTimings timings);

  void Run() override;

 private:
  // True, with the run marked as left, when a stop holds; otherwise the run goes on.
  bool LeaveWhenStopped();
  // Under the lock, after the text was parsed: a complete reading word counts as a reading and
  // serves a pending request; true when a request was served.
  bool NoteReading();
  void LapseExpiredRequest();

  std::shared_ptr<LeicaDistoD8ReceivedData> data_;
  InstrumentPortSource port_;
  InstrumentTimings timings_;
};

}  // namespace SCREEN_MODEL
