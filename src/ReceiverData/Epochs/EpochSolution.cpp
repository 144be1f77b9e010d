#include "ReceiverData/Epochs/EpochSolution.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/Wgs84.h"

namespace WQRM {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 1.0 / kDegreesPerRadian;
constexpr double kMetresPerSecondPerKmh = 1.0 / 3.6;

bool AllNumbers(const double* v) { return !std::isnan(v[0]) && !std::isnan(v[1]) && !std::isnan(v[2]); }

}  // namespace

void PositionSolution::Clear() {
  solutionType = SOLUTION_NONE;
  position[0] = position[1] = position[2] = kNaN;
  hrms = vrms = kNaN;
  progress = 0;
  std::fill(std::begin(accuracy), std::end(accuracy), 0.0f);
}

int SolutionTypeFromGgaQuality(int quality) {
  switch (quality) {
    case 1:  // GPS fix
    case 3:  // PPS fix
      return SOLUTION_STANDALONE;
    case 2:  // differential
    case 9:  // SBAS
      return SOLUTION_DGPS;
    case 4:
      return SOLUTION_RTK_FIXED;
    case 5:
      return SOLUTION_RTK_FLOAT;
    default:  // invalid, estimated, manual input, simulated
      return SOLUTION_NONE;
  }
}

int EpochSolution::AddRef() { return owner_.AddRef(); }
int EpochSolution::Release() { return owner_.Release(); }

bool EpochSolution::HasData(int kind) const {
  if (kind == kDataPosition) return hasPosition_;
  return owner_.HasFlags(static_cast<std::uint32_t>(kind));
}

const double* EpochSolution::GetTilt() const { return owner_.GetAttitude(); }

DopRecord& EpochSolution::GetDop() { return owner_.GetDop(); }

const std::vector<DataLinkRecord>& EpochSolution::GetDataLinks() const { return owner_.GetDataLinks(); }

IEpochRecord& EpochSolution::GetRecord() { return owner_; }

int EpochSolution::GetCount() const { return owner_.GetSatelliteCount(); }

const GnssSatellite* EpochSolution::GetItem(int index) const { return owner_.GetSatelliteAt(index); }

void EpochSolution::CollectRtkSatellites(bool includeGps, bool includeGlonass,
                                         std::vector<RtkSatelliteInfo>& out) const {
  out.clear();
  for (int i = 0; i < owner_.GetSatelliteCount(); ++i) {
    const RtkSatelliteInfo info(owner_.GetSatelliteAt(i));
    const int system = info.GetSystem();
    const bool wanted = (system == kSystemGps && includeGps) || (system == kSystemGlonass && includeGlonass);
    if (wanted && info.IsUsable()) out.push_back(info);
  }
  std::sort(out.begin(), out.end());
}

void EpochSolution::Reset() {
  hasPosition_ = false;
  position_.Clear();
  time_ = SYSTEMTIME{};
  velocity_.fill(kNaN);
  gpsCount_ = 0;
  glonassCount_ = 0;
}

void EpochSolution::Summarise() {
  Reset();
  SummarisePosition();
  SummariseTime();
  SummariseVelocity();
  SummariseCounts();
}

void EpochSolution::SummarisePosition() {
  const IEpochPosition& record = owner_.GetPosition();
  const bool nmea = owner_.GetPositionSource() == PositionSource::Nmea;
  position_.solutionType = nmea ? SolutionTypeFromGgaQuality(owner_.GetGgaQuality()) : record.GetSolutionType();
  if (!nmea) position_.progress = record.GetPsByte7();
  const double* geodetic = record.GetGeodetic();
  const double* ecef = record.GetEcef();
  if (AllNumbers(geodetic)) {
    std::copy(geodetic, geodetic + 3, position_.position);
  } else if (AllNumbers(ecef)) {
    // An earth-centred solution alone (no "PG", no pole correction) still gives a position.
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
    if (Wgs84::EcefToGeodetic(ecef[0], ecef[1], ecef[2], latitude, longitude, height)) {
      position_.position[0] = latitude * kDegreesPerRadian;
      position_.position[1] = longitude * kDegreesPerRadian;
      position_.position[2] = height;
    }
  }
  position_.hrms = record.GetSgValue1();
  position_.vrms = record.GetSgValue2();
  std::memcpy(position_.accuracy, record.GetSpWords(), sizeof position_.accuracy);
  hasPosition_ = position_.solutionType != SOLUTION_NONE && AllNumbers(position_.position);
}

void EpochSolution::SummariseTime() {
  const EpochTimeRecord& time = owner_.GetTimeRecord();
  const auto has = [&time](std::uint32_t bits) { return (time.sources & bits) == bits; };
  if (has(kTimeReceiverTimeOfDay | kTimeReceiverDate)) {
    time_ = time.blocks[0];
  } else if (has(kTimeGps)) {
    time_ = time.blocks[2];
  } else if (has(kTimeNmeaTimeOfDay | kTimeNmeaDate)) {
    time_ = time.blocks[1];
  } else if (has(kTimeNmeaTimeOfDay)) {
    time_ = time.blocks[1];
  } else if (has(kTimeReceiverTimeOfDay)) {
    time_ = time.blocks[0];
  }
}

void EpochSolution::SummariseVelocity() {
  if (owner_.HasFlags(kFlagGeodeticVelocity)) {
    std::copy(owner_.GetVelocity().GetVgValues(), owner_.GetVelocity().GetVgValues() + 3, velocity_.begin());
    return;
  }
  if (owner_.HasFlags(kFlagEcefVelocity)) {
    std::copy(owner_.GetVelocity().GetEcefVelocity(), owner_.GetVelocity().GetEcefVelocity() + 3,
              velocity_.begin());
    return;
  }
  if (owner_.HasFlags(kFlagCourse)) {
    const double speed = owner_.GetCourse().GetSpeed() * kMetresPerSecondPerKmh;
    const double course = owner_.GetCourse().GetCourse() * kRadiansPerDegree;
    velocity_ = {speed * std::cos(course), speed * std::sin(course), 0.0};
  }
}

void EpochSolution::SummariseCounts() {
  gpsCount_ = owner_.GetInUseCount1();
  glonassCount_ = owner_.GetInUseCount2();
  if (gpsCount_ != 0 || glonassCount_ != 0) return;
  gpsCount_ = owner_.GetUsedBySystem(kSystemGps);
  glonassCount_ = owner_.GetUsedBySystem(kSystemGlonass);
}

}  // namespace WQRM
