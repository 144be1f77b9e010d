#pragma once
// The byte stream of a 10 Hz receiver with raw data, as the simulated board writes its epochs:
// many short receiver frames of all four checksum kinds, NMEA sentences, RTCM 3 observations
// (about three quarters of the bytes) and a little garbage. The benchmark measures on it and
// the parser tests cut it at random places.

#include <cstddef>
#include <string>

namespace RealisticStreams {

struct Stream {
  std::string bytes;
  std::size_t garbageBytes = 0;
  std::size_t rtcm3Bytes = 0;
};

// Whole epochs until the stream holds at least minBytes.
Stream Make(std::size_t minBytes);

}  // namespace RealisticStreams
