/*
 * Turns a scenario and a GPS instant into a complete snapshot without changing the model, so
 * epochs may be asked for in any order. The position and solution are filled first, then the
 * satellites, whose used flags depend on that solution, and last the dilutions of precision, which
 * depend on the flags. The scenario's own time drives the motion, while a separate shift alters
 * only the time that is reported. Releasing the track and setting the clock are the two calls that
 * change later results.
 */
#include "EpochModel.h"

#include "DeterministicNoise.h"
#include "GnssTime.h"
#include "HealthyLevels.h"

#include <algorithm>
#include <cmath>

namespace GnssSim {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84E2 = 6.69437999014e-3;
constexpr double kEarthRadius = 6371000.0;
constexpr double kGpsOrbitHeight = 20200000.0;
constexpr double kGlonassOrbitHeight = 19100000.0;
constexpr double kClockBiasM = 1234.5;
constexpr double kL1Hz = 1575.42e6;
constexpr double kGloL1BaseHz = 1602.0e6;
constexpr double kGloL1StepHz = 0.5625e6;
constexpr double kLight = 299792458.0;
// Elevation completes a cycle in 6 hours and azimuth in 12, so a satellite peaks twice per turn
// around the observer.
constexpr double kElevationPeriodS = 21600.0;
constexpr double kAzimuthPeriodS = 43200.0;

double Radians(double degrees) { return degrees * M_PI / 180.0; }

// Range from an observer on the sphere to a satellite at the given orbit height.
double SlantRange(double elevationDeg, double orbitHeight) {
  // Solves the triangle of earth centre, observer and satellite. At 90 degrees the cosine vanishes
  // and the result is exactly the orbit height; it grows as the satellite sinks.
  const double e = Radians(elevationDeg);
  const double r = kEarthRadius + orbitHeight;
  return std::sqrt(r * r - std::pow(kEarthRadius * std::cos(e), 2)) - kEarthRadius * std::sin(e);
}

// Inverse of a symmetric 4x4 matrix by Gauss-Jordan; false when singular.
bool Invert4(double m[4][4], double out[4][4]) {
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 8; ++j) a[i][j] = j < 4 ? m[i][j] : (j - 4 == i ? 1.0 : 0.0);
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // The largest remaining entry of the column becomes the pivot, which keeps the rounding error
    // small and avoids dividing by a zero that a row swap can remove.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-12) return false;
    for (int j = 0; j < 8; ++j) std::swap(a[col][j], a[pivot][j]);
    const double d = a[col][col];
    for (int j = 0; j < 8; ++j) a[col][j] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
    }
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out[i][j] = a[i][j + 4];
  return true;
}

// Sums the normal matrix of unit-weight line-of-sight rows (east, north, up, clock) over the used
// satellites and reads the dilutions from the diagonal of its inverse. It must run after the used
// flags are final.
void FillDop(EpochSnapshot& epoch) {
  double normal[4][4] = {};
  int used = 0;
  for (const SatelliteState& s : epoch.satellites) {
    if (!s.used) continue;
    const double el = Radians(s.elevationDeg), az = Radians(s.azimuthDeg);
    const double row[4] = {std::cos(el) * std::sin(az), std::cos(el) * std::cos(az), std::sin(el), 1.0};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) normal[i][j] += row[i] * row[j];
    ++used;
  }
  double q[4][4];
  // Four unknowns need at least four satellites, and even then their directions may not be
  // independent. Both cases report 99.9 instead of a division by nearly zero.
  if (used < 4 || !Invert4(normal, q)) {
    epoch.hdop = epoch.vdop = epoch.tdop = epoch.pdop = epoch.gdop = 99.9;
    return;
  }
  epoch.hdop = std::sqrt(q[0][0] + q[1][1]);
  epoch.vdop = std::sqrt(q[2][2]);
  epoch.tdop = std::sqrt(q[3][3]);
  epoch.pdop = std::sqrt(q[0][0] + q[1][1] + q[2][2]);
  epoch.gdop = std::sqrt(q[0][0] + q[1][1] + q[2][2] + q[3][3]);
}

// A satellite number drawn without repetition from 1..count for position `index`.
int PickNumber(std::uint64_t seed, std::uint64_t salt, int index, int count) {
  // Rebuilds the same full shuffle on each call, since it depends on seed and salt but not on
  // index. Different indexes therefore get different numbers, and index must stay below count.
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  for (int i = count - 1; i > 0; --i) {
    const int j =
        static_cast<int>(Hash(seed, salt, static_cast<std::uint64_t>(i)) % static_cast<std::uint64_t>(i + 1));
    std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
  }
  return numbers[static_cast<std::size_t>(index)];
}

}  // namespace

void GeodeticToEcef(double latitudeDeg, double longitudeDeg, double heightM, double ecef[3]) {
  const double lat = Radians(latitudeDeg), lon = Radians(longitudeDeg);
  const double n = kWgs84A / std::sqrt(1.0 - kWgs84E2 * std::sin(lat) * std::sin(lat));
  ecef[0] = (n + heightM) * std::cos(lat) * std::cos(lon);
  ecef[1] = (n + heightM) * std::cos(lat) * std::sin(lon);
  ecef[2] = (n * (1.0 - kWgs84E2) + heightM) * std::sin(lat);
}

// The scenario is held by reference, so it must outlive the model, and later changes to it show in
// the epochs that follow.
EpochModel::EpochModel(const Scenario& scenario)
    : scenario_(scenario), startGpsMs_(GpsMsFromUtc(scenario.startUtc)) {}

std::int64_t EpochModel::FirstEpochGpsMs(int intervalMs) const {
  const std::int64_t interval = std::max(1, intervalMs);
  // Rounds up to the grid: a start at 1234 ms with a 1000 ms interval gives 2000, while a start at
  // 2000 stays at 2000.
  return (startGpsMs_ + interval - 1) / interval * interval;
}

// Needs at least one step. The last listed step already reached wins, so steps belong in time
// order; before the first one's time the first still applies.
const AccuracyStep& EpochModel::AccuracyAt(double elapsedS) const {
  const AccuracyStep* current = &scenario_.accuracy.front();
  for (const AccuracyStep& step : scenario_.accuracy)
    if (step.timeS <= elapsedS) current = &step;
  return *current;
}

void EpochModel::FillPosition(double elapsedS, std::uint64_t noiseIndex, EpochSnapshot& epoch) const {
  const auto& track = scenario_.track;
  TrackPoint a = track.front(), b = track.front();
  // Leaves the last segment whose start has been reached. Before the first point both ends stay at
  // the front point, so the position rests there.
  for (std::size_t i = 0; i + 1 < track.size(); ++i) {
    if (elapsedS >= track[i].timeS) {
      a = track[i];
      b = track[i + 1];
    }
  }
  // Past the end both ends coincide, which makes the span zero: the position stays on the last
  // point and the velocity keeps its zero default.
  if (elapsedS >= track.back().timeS) a = b = track.back();
  const double span = b.timeS - a.timeS;
  const double f = span > 0 ? std::clamp((elapsedS - a.timeS) / span, 0.0, 1.0) : 0.0;
  double lat = a.latitudeDeg + f * (b.latitudeDeg - a.latitudeDeg);
  double lon = a.longitudeDeg + f * (b.longitudeDeg - a.longitudeDeg);
  double h = a.heightM + f * (b.heightM - a.heightM);

  const double latRad = Radians(lat);
  const double metresPerDegLat = M_PI / 180.0 * kWgs84A * (1 - kWgs84E2) /
                                 std::pow(1 - kWgs84E2 * std::sin(latRad) * std::sin(latRad), 1.5);
  const double metresPerDegLon = M_PI / 180.0 * kWgs84A * std::cos(latRad) /
                                 std::sqrt(1 - kWgs84E2 * std::sin(latRad) * std::sin(latRad));
  // The velocity comes from the track's slope, before noise is added, so it stays constant along a
  // segment. Down is positive, hence the sign change on height.
  if (span > 0 && a.timeS != b.timeS) {
    epoch.velocityNed[0] = (b.latitudeDeg - a.latitudeDeg) * metresPerDegLat / span;
    epoch.velocityNed[1] = (b.longitudeDeg - a.longitudeDeg) * metresPerDegLon / span;
    epoch.velocityNed[2] = -(b.heightM - a.heightM) / span;
  }
  const double speed = std::hypot(epoch.velocityNed[0], epoch.velocityNed[1]);
  // At or below this speed the direction of motion is not used and the heading keeps the
  // snapshot's default of 0. Above it, due west gives -90 and is wrapped to 270.
  if (speed > 0.13) {
    epoch.headingDeg = std::atan2(epoch.velocityNed[1], epoch.velocityNed[0]) * 180.0 / M_PI;
    if (epoch.headingDeg < 0) epoch.headingDeg += 360.0;
  }
  AttitudeAt(scenario_.attitude, elapsedS, epoch.headingDeg, epoch.pitchDeg, epoch.rollDeg);

  const AccuracyStep& accuracy = AccuracyAt(elapsedS);
  epoch.solution = accuracy.solution;
  epoch.sigmaHorizontalM = accuracy.sigmaHorizontalM;
  epoch.sigmaVerticalM = accuracy.sigmaVerticalM;
  const std::uint64_t seed = scenario_.seed;
  // The horizontal sigma covers both axes together, so each gets its share divided by the square
  // root of two: 0.02 m becomes about 0.014 m north and east. Components 1, 2 and 3 keep the three
  // draws independent.
  lat += Gaussian(seed, noiseIndex, 1) * accuracy.sigmaHorizontalM / std::sqrt(2.0) / metresPerDegLat;
  lon += Gaussian(seed, noiseIndex, 2) * accuracy.sigmaHorizontalM / std::sqrt(2.0) / metresPerDegLon;
  h += Gaussian(seed, noiseIndex, 3) * accuracy.sigmaVerticalM;
  epoch.latitudeDeg = lat;
  epoch.longitudeDeg = lon;
  epoch.heightM = h;
  epoch.geoidSeparationM = scenario_.geoidSeparationM;
  GeodeticToEcef(lat, lon, h, epoch.ecef);

  const double sinLat = std::sin(latRad), cosLat = std::cos(latRad);
  const double lonRad = Radians(lon);
  const double sinLon = std::sin(lonRad), cosLon = std::cos(lonRad);
  const double n = epoch.velocityNed[0], e = epoch.velocityNed[1], d = epoch.velocityNed[2];
  // Rotates north, east and down into earth-centred axes, so this vector and velocityNed describe
  // the same motion.
  epoch.velocityEcef[0] = -sinLat * cosLon * n - sinLon * e - cosLat * cosLon * d;
  epoch.velocityEcef[1] = -sinLat * sinLon * n + cosLon * e - cosLat * sinLon * d;
  epoch.velocityEcef[2] = cosLat * n - sinLat * d;

  // Without corrections these fields keep their defaults, notably an age of -1, which the writer
  // reads as no data link.
  if (HasCorrections(epoch.solution)) {
    epoch.correctionAgeS = scenario_.correctionAgeS;
    epoch.baseStationId = scenario_.base.present ? scenario_.base.stationId : scenario_.station.stationId;
    epoch.linkQualityPercent = scenario_.linkQualityPercent;
    // One message per epoch since the solution last went without corrections.
    const double since = elapsedS - CorrectedSince(elapsedS);
    const int interval = std::max(1, scenario_.epochIntervalMs);
    epoch.correctionMessages = static_cast<int>(std::floor(since * 1000.0 / interval + 1e-9)) + 1;
  }
  // Floating for 3.2 s gives 32 and for 15 s the cap of 99, counted from the start of the current
  // accuracy step. Other solutions stay at 0.
  if (epoch.solution == SolutionType::Fixed) {
    epoch.fixProgressPercent = 100;
  } else if (epoch.solution == SolutionType::Float) {
    // The search gains ten points a second of floating and never claims a fix by itself.
    epoch.fixProgressPercent = std::min(99, static_cast<int>(std::floor((elapsedS - accuracy.timeS) * 10.0 + 1e-9)));
  }
}

bool EpochModel::HasCorrections(SolutionType solution) {
  return solution == SolutionType::Dgps || solution == SolutionType::Float || solution == SolutionType::Fixed;
}

// Walks the steps backwards, skipping those still to come, until one without corrections ends the
// run. With Standalone at 0 s, Dgps at 10 s and Fixed at 20 s, asking at 25 s gives 10. If the
// current step has no corrections, the result is elapsedS itself.
double EpochModel::CorrectedSince(double elapsedS) const {
  double since = elapsedS;
  for (auto step = scenario_.accuracy.rbegin(); step != scenario_.accuracy.rend(); ++step) {
    if (step->timeS > elapsedS) continue;
    if (!HasCorrections(step->solution)) break;
    since = step->timeS;
  }
  return std::max(0.0, since);
}

void EpochModel::FillSatellites(double elapsedS, EpochSnapshot& epoch) const {
  const std::uint64_t seed = scenario_.seed;
  const int total = scenario_.gpsSatellites + scenario_.glonassSatellites;
  for (int i = 0; i < total; ++i) {
    const bool gps = i < scenario_.gpsSatellites;
    const int index = gps ? i : i - scenario_.gpsSatellites;
    const int count = gps ? scenario_.gpsSatellites : scenario_.glonassSatellites;
    SatelliteState s;
    s.system = gps ? SatelliteSystem::Gps : SatelliteSystem::Glonass;
    s.prn = PickNumber(seed, gps ? 11 : 12, index, gps ? 32 : 24);
    // Maps the slot into -7..6. Slots 14 apart share a channel: 1 and 15 both get -2.
    s.frequencyChannel = gps ? 0 : (s.prn * 5) % 14 - 7;
    // Spreads the satellites of one system evenly over the elevation cycle, each shifted by less
    // than one slot. With 8 satellites a slot is 45 degrees of phase, so some are high while
    // others are low.
    const double phase = 2.0 * M_PI * (index + Uniform(seed, 21, static_cast<std::uint64_t>(i))) / count;
    auto elevationAt = [&](double t) {
      return 3.0 + 82.0 * (0.5 + 0.5 * std::sin(phase + 2.0 * M_PI * t / kElevationPeriodS));
    };
    s.elevationDeg = elevationAt(elapsedS);
    s.azimuthDeg = std::fmod(
        360.0 * Uniform(seed, 22, static_cast<std::uint64_t>(i)) + 360.0 * elapsedS / kAzimuthPeriodS, 360.0);
    const double orbit = gps ? kGpsOrbitHeight : kGlonassOrbitHeight;
    s.rangeM = SlantRange(s.elevationDeg, orbit) + kClockBiasM;
    // Forward difference over one second. The clock bias is constant and drops out, and an
    // approaching satellite has a negative rate, which gives a positive Doppler.
    const double rangeRate =
        SlantRange(elevationAt(elapsedS + 1.0), orbit) - SlantRange(s.elevationDeg, orbit);
    const double carrier = gps ? kL1Hz : kGloL1BaseHz + s.frequencyChannel * kGloL1StepHz;
    s.dopplerHz = -rangeRate * carrier / kLight;
    // Signal noise changes once per whole second, so faster epochs within it share their draw. The
    // clamp matters because converting a negative double to an unsigned type is undefined.
    const std::uint64_t second = static_cast<std::uint64_t>(std::max(0.0, elapsedS));
    const double noise = Gaussian(seed, second, 30, static_cast<std::uint64_t>(i));
    const double civil = HealthyLevel(kCivilCurve, s.elevationDeg) + noise;
    s.cn0L1 = civil;
    s.cn0L2C = civil;
    s.cn0L5 = civil;
    // One noise draw serves all signals of the satellite, so their levels rise and fall together
    // and only the curves differ.
    if (gps) {
      s.cn0L1P = HealthyLevel(kGpsPCodeCurve, s.elevationDeg) + noise;
      s.cn0L2 = s.cn0L1P;
    } else {
      s.cn0L1P = civil;
      s.cn0L2 = civil - kGlonassL2Drop;
    }
    s.lockSeconds = static_cast<int>(std::min(elapsedS, 1000.0));
    s.lockCounterL1 = LockCounterAt(scenario_.slips, gps ? 1 : 2, s.prn, 1, elapsedS);
    s.lockCounterL2 = LockCounterAt(scenario_.slips, gps ? 1 : 2, s.prn, 2, elapsedS);
    // Reads the solution FillPosition has stored, so the satellites cannot be filled first.
    s.used = epoch.solution != SolutionType::None && s.elevationDeg >= scenario_.elevationMaskDeg;
    epoch.satellites.push_back(s);
  }
}

bool EpochModel::ReleaseTrack(double elapsedS) {
  if (!scenario_.trackHeld || trackReleasedAtS_ >= 0) return false;
  // A negative value means still held, so the release time is clamped to 0; otherwise an early
  // release would leave the track standing.
  trackReleasedAtS_ = std::max(0.0, elapsedS);
  return true;
}

void EpochModel::SetClock(std::int64_t gpsMs, const CalendarTime& utc) {
  const std::int64_t shift = GpsMsFromUtc(utc) - gpsMs;
  // Integer division truncates towards zero, so half a second is added away from zero first to
  // round to the nearest: 1499 becomes 1000, 1500 becomes 2000 and -1600 becomes -2000.
  clockShiftMs_ = (shift >= 0 ? shift + 500 : shift - 500) / 1000 * 1000;
  clockSet_ = true;
}

EpochSnapshot EpochModel::At(std::int64_t gpsMs) const {
  EpochSnapshot epoch;
  // Only the reported time takes the clock shift; the scene below is computed from the unshifted
  // instant.
  FillEpochTime(gpsMs + clockShiftMs_, epoch);
  epoch.timeKnown = clockSet_ || !scenario_.clockUnset;
  // A held epoch keeps everything the scenario describes, its noise included, at that second.
  const bool held = scenario_.heldEpochS >= 0;
  const std::int64_t sceneMs = held ? startGpsMs_ + std::llround(scenario_.heldEpochS * 1000.0) : gpsMs;
  const double elapsedS = static_cast<double>(sceneMs - startGpsMs_) / 1000.0;
  // Position, attitude, accuracy and corrections follow this track time, while the satellites
  // follow elapsedS and keep moving over a held track.
  const double trackS = !scenario_.trackHeld ? elapsedS
                        : trackReleasedAtS_ < 0 ? 0.0
                                                : std::max(0.0, elapsedS - trackReleasedAtS_);
  FillPosition(trackS, static_cast<std::uint64_t>(sceneMs), epoch);
  FillSatellites(elapsedS, epoch);
  // Elevations or the mask may leave too few satellites for the solution the scenario asks for. It
  // is then withdrawn and all used flags are cleared, so the solution and the satellite list agree
  // before the dilutions are computed.
  if (epoch.UsedCount() < 4) {
    epoch.solution = SolutionType::None;
    for (SatelliteState& s : epoch.satellites) s.used = false;
  }
  FillDop(epoch);
  epoch.clockDrift = 0.0123f;
  return epoch;
}

}  // namespace GnssSim
