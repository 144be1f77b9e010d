#pragma once
// What the total-station worker has received, shared by the worker thread and the GUI thread:
// every member is read and written under `lock`.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "ScreenModel/Instruments/ReceivedLineBuffer.h"

namespace SCREEN_MODEL {

struct ReceivedPoint {
  std::wstring name;
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  std::wstring code;
};

struct TotalStationReceivedData {
  // The end-of-transmission marker (Ctrl-Z) when it is all that is left after the last line.
  static constexpr char kEndMarker = '\x1A';

  std::mutex lock;
  bool running = false;
  std::vector<ReceivedPoint> points;
  // Bytes not yet consumed: an incomplete last line, or the end marker.
  ReceivedLineBuffer text;
};

}  // namespace SCREEN_MODEL
