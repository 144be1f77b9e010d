#pragma once
// Writes the messages of one epoch that are due on a port, in the order the port's output list
// holds them: the board's own frames ("~~" ... "::"), NMEA sentences and RTCM 3 messages.

#include "EpochSnapshot.h"
#include "MessageSpec.h"
#include "Rtcm3Encoder.h"

#include <functional>
#include <string>
#include <vector>

namespace GnssSim {

struct EpochWriterOptions {
  bool glonassTimeReference = false;  // "raw/time/ref" = "glo": epoch stamps in GLONASS time
  bool hasL5 = true;                  // boards of type 3 track no L5 / L2C signals
  StationInfo station;
  int rtkEngines = 1;                 // "pos/pd/numeng": the engine records of "mu"
  // The "sP" bodies due in this epoch (SpectrumScenario.h); none when unset.
  std::function<std::vector<std::string>()> spectrumBodies;
};

class EpochWriter {
 public:
  // `corruptNext` is asked once per frame and answers whether its check value is to be spoiled.
  EpochWriter(const EpochWriterOptions& options, std::function<bool()> corruptNext);

  std::string Write(const EpochSnapshot& epoch, const std::vector<MessageItem>& due);
  // One message; empty for a message the board does not know. `moreObservationsFollow` marks an
  // RTCM 3 observation message after which another one of the same epoch is written.
  std::string WriteMessage(const EpochSnapshot& epoch, const MessageItem& item, bool moreObservationsFollow = false);

 private:
  std::string Binary(const EpochSnapshot& epoch, const std::string& id);
  std::string Frame(const std::string& id, const std::string& body);
  std::string TextList(const std::string& id, const std::string& body);

  EpochWriterOptions options_;
  std::function<bool()> corruptNext_;
};

// The two-character frame id of a message name ("RT" is "~~", "ET" is "::", ...).
std::string FrameIdOf(const std::string& name);

// The messages "/msg/def" stands for.
std::vector<MessageItem> DefaultMessageSet();

}  // namespace GnssSim
