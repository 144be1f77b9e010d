#pragma once
// The records the NMEA sentence decoders fill, one per sentence type. Latitudes and longitudes
// are unsigned degrees with their hemisphere characters beside them; an empty real field is NaN.

#include <cstdint>
#include <vector>

#include "Utils/Time/SystemTime.h"

namespace WQRM {

struct NmeaGgaData {
  SYSTEMTIME time{};
  double latitude = 0.0;
  double longitude = 0.0;
  double hdop = 0.0;
  double altitude = 0.0;
  double geoidSeparation = 0.0;
  double correctionAge = 0.0;  // seconds
  std::int32_t stationId = 0;
  std::int32_t fixQuality = 0;
  std::int32_t satellitesUsed = 0;
  char altitudeUnit = 0;
  char separationUnit = 0;
  char latitudeHemisphere = 0;
  char longitudeHemisphere = 0;
};

struct NmeaGllData {
  SYSTEMTIME time{};
  double latitude = 0.0;
  double longitude = 0.0;
  char longitudeHemisphere = 0;
  char latitudeHemisphere = 0;
  char status = 0;
  char mode = 0;
};

struct NmeaGsaData {
  std::vector<std::int32_t> satellites;
  double pdop = 0.0;
  double hdop = 0.0;
  double vdop = 0.0;
  char selectionMode = 0;
  std::uint8_t fixType = 0;
};

// One satellite block of a GSV sentence: number, elevation and azimuth in degrees, SNR in dB-Hz.
struct GsvSatellite {
  std::int32_t number = 0;
  std::int32_t elevation = 0;
  std::int32_t azimuth = 0;
  std::int32_t snr = 0;
};

struct NmeaGsvData {
  std::vector<GsvSatellite> satellites;
  std::int32_t sentenceCount = 0;
  std::int32_t sentenceNumber = 0;
  std::int32_t satellitesInView = 0;
};

struct NmeaRmcData {
  SYSTEMTIME time{};
  double latitude = 0.0;
  double longitude = 0.0;
  double speed = 0.0;   // knots
  double course = 0.0;  // degrees
  double magneticVariation = 0.0;
  char longitudeHemisphere = 0;
  char latitudeHemisphere = 0;
  char status = 0;
  char variationDirection = 0;
  char mode = 0;
};

struct NmeaVtgData {
  double trueCourse = 0.0;
  double magneticCourse = 0.0;
  double speedKnots = 0.0;
  double speedKmh = 0.0;
  char knotsUnit = 0;
  char magneticReference = 0;
  char trueReference = 0;
  char kmhUnit = 0;
  char mode = 0;
};

struct NmeaZdaData {
  SYSTEMTIME time{};
  std::int32_t zoneHours = 0;
  std::int32_t zoneMinutes = 0;
};

}  // namespace WQRM
