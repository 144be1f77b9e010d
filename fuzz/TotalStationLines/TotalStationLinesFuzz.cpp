// Any bytes a total station sends, in two reads split where the input says, through the line
// buffer and the point-line parser: every point taken has finite coordinates and a code within
// the instrument's length, and no line gives more than one point.
#include "../FuzzCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ScreenModel/Instruments/TotalStationPointImport.h"
#include "ScreenModel/Instruments/TotalStationReceivedData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SCREEN_MODEL::TotalStationReceivedData received;
  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
  received.text.Append(data, split);
  SCREEN_MODEL::ParseReceivedLines(received);
  received.text.Append(data + split, size - split);
  SCREEN_MODEL::ParseReceivedLines(received);
  for (const SCREEN_MODEL::ReceivedPoint& point : received.points) {
    FUZZ_CHECK(std::isfinite(point.X) && std::isfinite(point.Y) && std::isfinite(point.Z));
    FUZZ_CHECK(point.code.size() <= SCREEN_MODEL::kMaxReceivedCodeLength);
  }
  // NUL bytes are dropped on arrival, so a CR and LF they part still end a line.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  std::size_t lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  FUZZ_CHECK(received.points.size() <= lines);
  SCREEN_MODEL::IsEndOfTransmission(received);
  return 0;
}
