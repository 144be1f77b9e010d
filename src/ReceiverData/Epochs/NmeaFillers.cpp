#include "ReceiverData/Epochs/NmeaFillers.h"

#include <cmath>

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/MessageSet.h"
#include "ReceiverData/Epochs/NmeaSatelliteNumbering.h"

namespace WQRM {
namespace {

constexpr double kKmhPerKnot = 1.852;

double Signed(double value, char hemisphere, char positive) {
  return hemisphere == positive ? value : -value;
}

}  // namespace

int FillNmeaTime(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const NmeaGgaData* gga = set.GetGga();
  const NmeaZdaData* zda = set.GetZda();
  EpochTimeRecord& time = record.TimeRecord();
  SYSTEMTIME& block = time.blocks[1];
  if (gga) {
    block = gga->time;
    time.sources |= kTimeNmeaTimeOfDay;
    record.SetFlags(kFlagTimeOfDay);
    if (zda) {
      block.wYear = zda->time.wYear;
      block.wMonth = zda->time.wMonth;
      block.wDay = zda->time.wDay;
      time.sources |= kTimeNmeaDate;
      record.SetFlags(kFlagDate);
    }
    return 1;
  }
  if (!zda) return 0;
  block = zda->time;
  time.sources |= kTimeNmeaTimeOfDay | kTimeNmeaDate;
  record.SetFlags(kFlagDateAndTime);
  return 1;
}

int FillNmeaPosition(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const NmeaGgaData* gga = set.GetGga();
  if (!gga) return 0;
  auto& geodetic = record.PositionRecord().geodetic;
  geodetic[0] = Signed(gga->latitude, gga->latitudeHemisphere, 'N');
  geodetic[1] = Signed(gga->longitude, gga->longitudeHemisphere, 'E');
  geodetic[2] = gga->altitude + gga->geoidSeparation;
  record.SetCorrectionAge(gga->correctionAge);
  record.SetBaseStationId(gga->stationId);
  record.SetPositionSource(PositionSource::Nmea);
  if (!std::isnan(geodetic[0]) && !std::isnan(geodetic[1]) && !std::isnan(geodetic[2])) {
    record.SetFlags(kFlagGeodeticPosition);
  }
  return 1;
}

int FillNmeaFixQuality(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const NmeaGgaData* gga = set.GetGga();
  if (!gga) return 0;
  record.SetGgaQuality(gga->fixQuality);
  record.SetFlags(kFlagGgaQuality);
  return 1;
}

int FillNmeaDop(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  EpochDopRecord& dop = record.DopRecordImpl();
  if (const NmeaGsaData* gsa = set.GetGsa()) {
    dop.SetPdop(gsa->pdop);
    dop.hdop = gsa->hdop;
    dop.vdop = gsa->vdop;
  } else if (const NmeaGgaData* gga = set.GetGga()) {
    dop.hdop = gga->hdop;
  } else {
    return 0;
  }
  record.SetFlags(kFlagDop);
  return 1;
}

int FillNmeaCourse(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const NmeaRmcData* rmc = set.GetRmc();
  if (!rmc) return 0;
  auto& values = record.CourseRecord().values;
  values[0] = rmc->speed * kKmhPerKnot;
  values[1] = rmc->course;
  values[2] = Signed(rmc->magneticVariation, rmc->variationDirection, 'E');
  record.SetFlags(kFlagCourse);
  return 1;
}

int FillNmeaMagneticCourse(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  const NmeaVtgData* vtg = set.GetVtg();
  if (!vtg) return 0;
  record.CourseRecord().values[3] = vtg->magneticCourse;
  record.SetFlags(kFlagMagneticCourse);
  return 1;
}

int FillNmeaSatellites(Epoch& /*epoch*/, MessageSet& set, EpochRecord& record) {
  record.Counts()[0] = set.GetSatellitesInView();
  if (const NmeaGgaData* gga = set.GetGga()) record.Counts()[2] = gga->satellitesUsed;
  for (const auto& entry : set.GetGsvSatellites()) {
    const GsvSatellite& gsv = entry.second;
    SatellitePtr satellite = SatelliteRecord::Acquire();
    if (!satellite) break;
    satellite->SetAzimuth(static_cast<std::uint16_t>(gsv.azimuth));
    satellite->SetElevation(static_cast<std::int8_t>(gsv.elevation));
    satellite->SetCn0(0, static_cast<std::uint8_t>(gsv.snr));
    SetNmeaSatelliteNumber(*satellite, gsv.number);
    record.AddSatellite(satellite);
  }
  record.SetFlags(kFlagSatellites);
  return 1;
}

}  // namespace WQRM
