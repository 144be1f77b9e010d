#pragma once
// Two small receiver services of the screen models: sending a batch of receiver parameters, and
// reading the distance value out of the laser distance meter's reading word.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace MapAccess {

// Parameter path and value, in sending order.
using ReceiverParameterBatch = std::vector<std::pair<std::string, std::string>>;

// Every pair in order; a refused or unanswered parameter does not stop the batch. Nothing is sent
// without a receiver.
void ApplyReceiverParameterBatch(const ReceiverParameterBatch& batch);

// The reading record of the distance meter's connection; its worker appends what it receives to
// `text` and empties it, always under `lock`.
struct DistanceReading {
  std::mutex lock;
  double lastValue = 0.0;
  std::string text;
};

// A reading word: at least 16 characters, the sign at position 6 ("-" negative, anything else
// positive), eight decimal digits at 7 to 14. A complete word replaces the last value; anything
// else leaves it. The text is not changed.
void ParseDistanceReading(DistanceReading& reading);

}  // namespace MapAccess
