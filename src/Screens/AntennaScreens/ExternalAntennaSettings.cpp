/*
 * Carries antenna data between records and the external-antenna settings. Staging writes radius,
 * height and nine offsets as deferred changes, and building reads them back into a record. Both
 * directions take the offset ids from OffsetSetting, so they cannot drift apart. The name helpers
 * work on the list they are given and touch no setting.
 */
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"

#include <cmath>

#include "AntennaData/CalibratedAntenna.h"
#include "AntennaData/ExternalAntennaList.h"
#include "Coordinates/NumberTexts.h"
#include "Core/Settings/SettingAccessors.h"
#include "SqliteWrapper/Database.h"
#include "Utils/Paths/PathHelpers.h"

namespace AntennaScreens {

namespace {

// The index is the band number. The band arrays in StageOffsets and BuildStagedAntenna follow the
// same order, so a reordering has to be made in all three.
const char* const kBands[] = {"L1", "L2", "L5"};

// Does not look at Exists: all three bands are written, so offsets of the antenna staged before
// are overwritten.
void StageOffsets(const BandOffset& l1, const BandOffset& l2, const BandOffset& l5) {
  const BandOffset* bands[] = {&l1, &l2, &l5};
  for (int band = 0; band < 3; ++band) {
    Settings::SetValue<double>(OffsetSetting(band, "North"), bands[band]->Dn, Settings::kDeferChange);
    Settings::SetValue<double>(OffsetSetting(band, "East"), bands[band]->De, Settings::kDeferChange);
    Settings::SetValue<double>(OffsetSetting(band, "Up"), bands[band]->Du, Settings::kDeferChange);
  }
}

BandOffset FromOffset(const AntennaDb::PhaseCenterOffset& offset) {
  BandOffset band;
  band.Dn = offset.Dn;
  band.De = offset.De;
  band.Du = offset.Du;
  return band;
}

}  // namespace

// The band indexes the table unchecked and must be 0 to 2. Band 1 with "Up" gives
// "Stng/Antenna/external/L2offset/DegAll/Up".
std::string OffsetSetting(int band, const char* component) {
  return std::string("Stng/Antenna/external/") + kBands[band] + "offset/DegAll/" + component;
}

void StageUserAntenna(const UserAntenna& antenna) {
  Settings::SetValue<std::wstring>(kRadiusSetting, DoubleToWString(antenna.Radius, 1), Settings::kDeferChange);
  Settings::SetValue<std::wstring>(kHeightSetting, DoubleToWString(antenna.MeasurePointHeight, 1),
                                   Settings::kDeferChange);
  StageOffsets(antenna.L1, antenna.L2, antenna.L5);
}

bool StageDatabaseAntenna(const std::wstring& id) {
  const std::wstring path = AntennaDb::AntennaDatabasePath();
  if (!Util::FileExists(path.c_str())) return false;
  Database database(path);
  AntennaDb::CalibratedAntenna antenna;
  antenna.LoadByBestName(&database, id);
  // Only the antenna the list showed: a tolerant match would stage another antenna's offsets.
  if (antenna.Match != AntennaDb::CalibratedAntenna::MatchKind::ExactId) return false;
  AntennaDb::PhaseCenterOffset l1, l2, l5;
  antenna.GetAbsoluteOffsets(l1, l2, l5);
  Settings::SetValue<double>(kRadiusSetting, antenna.Antenna.Radius, Settings::kDeferChange);
  Settings::SetValue<double>(kHeightSetting, antenna.Antenna.MeasurePointHeight, Settings::kDeferChange);
  StageOffsets(FromOffset(l1), FromOffset(l2), FromOffset(l5));
  return true;
}

BuiltAntenna BuildStagedAntenna(bool withNorthEast) {
  BuiltAntenna built;
  UserAntenna antenna(Settings::GetValueTextById(kIdSetting));
  antenna.Name = Settings::GetValueTextById(kNameSetting);
  auto read = [&built](const std::string& id, double& value) {
    value = Settings::GetValueDoubleById(id);
    // Infinity is refused as well as NaN. Reading goes on after a bad value, but the first id is
    // kept: with L1 North and L2 Up both bad, L1 North is reported, or L2 Up when north and east
    // are not read.
    if (!std::isfinite(value) && built.badSetting.empty()) built.badSetting = id;
  };
  read(kRadiusSetting, antenna.Radius);
  read(kHeightSetting, antenna.MeasurePointHeight);
  BandOffset* bands[] = {&antenna.L1, &antenna.L2, &antenna.L5};
  for (int band = 0; band < 3; ++band) {
    bands[band]->Exists = true;
    read(OffsetSetting(band, "Up"), bands[band]->Du);
    if (withNorthEast) {
      read(OffsetSetting(band, "North"), bands[band]->Dn);
      read(OffsetSetting(band, "East"), bands[band]->De);
    }
  }
  if (built.badSetting.empty()) built.antenna = antenna;
  return built;
}

bool IsNameUsed(const std::vector<UserAntenna>& antennas, const std::wstring& name) {
  for (const UserAntenna& antenna : antennas)
    if (antenna.Name == name) return true;
  return false;
}

bool ProposeName(const std::vector<UserAntenna>& antennas, std::wstring& name, std::wstring& id) {
  // Name and Id share one number, and a clash in either skips both. If the antenna USER_ANTENNA_0
  // was renamed "Roof", the name "User Antenna" is free, yet the proposal is "User Antenna 1" with
  // USER_ANTENNA_1.
  for (int n = 0; n < 100; ++n) {
    const std::wstring candidateName = n == 0 ? std::wstring(L"User Antenna") : L"User Antenna " + std::to_wstring(n);
    const std::wstring candidateId = L"USER_ANTENNA_" + std::to_wstring(n);
    bool idUsed = false;
    for (const UserAntenna& antenna : antennas) idUsed = idUsed || antenna.Id == candidateId;
    if (idUsed || IsNameUsed(antennas, candidateName)) continue;
    name = candidateName;
    id = candidateId;
    return true;
  }
  // The output arguments still hold what the caller passed in.
  return false;
}

}  // namespace AntennaScreens
