#pragma once
// The waits of the instrument workers, injectable so that tests run in milliseconds.

namespace SCREEN_MODEL {

struct InstrumentTimings {
  // One port read's wait; also the silence after data that ends a total-station transmission.
  int readTimeoutMs = 300;
  // The laser meter's pause before it discards a complete reading's text.
  int discardPauseMs = 200;
  // The laser meter's pause after an empty read once data has come.
  int quietPauseMs = 100;
  // How long a requested laser-meter reading is awaited before the request lapses.
  int meterRequestTimeoutMs = 10000;
};

}  // namespace SCREEN_MODEL
