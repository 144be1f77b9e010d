/*
 * Sends parameter batches through the installed receiver services and turns a distance meter's
 * word into a number under the reading's lock.
 */
#include "MapAccess/ReceiverHelpers.h"

#include "MapAccess/ReceiverServices.h"

namespace MapAccess {

void ApplyReceiverParameterBatch(const ReceiverParameterBatch& batch) {
  for (const auto& parameter : batch) {
    // Looked up per pair: the receiver may go away while a long batch is being sent.
    IReceiverServices* receiver = GetReceiverServices();
    if (receiver == nullptr) return;
    receiver->SetParameter(parameter.first, parameter.second);
  }
}

void ParseDistanceReading(DistanceReading& reading) {
  constexpr std::size_t kWordLength = 16;
  constexpr std::size_t kSign = 6;
  constexpr std::size_t kFirstDigit = 7;
  constexpr std::size_t kDigits = 8;
  std::lock_guard<std::mutex> guard(reading.lock);
  const std::string& text = reading.text;
  if (text.size() < kWordLength) return;
  long long magnitude = 0;
  for (std::size_t i = kFirstDigit; i < kFirstDigit + kDigits; ++i) {
    const char c = text[i];
    // Leaves before lastValue is touched, so a partly read number is not stored.
    if (c < '0' || c > '9') return;
    magnitude = magnitude * 10 + (c - '0');
  }
  // With "-" at position 6 and "00012345" after it the value becomes -12345.0; eight digits fit a
  // double exactly.
  reading.lastValue = static_cast<double>(text[kSign] == '-' ? -magnitude : magnitude);
}

}  // namespace MapAccess
