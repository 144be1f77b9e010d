#pragma once
// The external-antenna settings as the antenna screens stage them: a chosen antenna's radius,
// measure-point height and phase-centre offsets written into them, a user antenna built back from
// them, and the free name and Id proposed for a new user antenna. GUI thread.

#include <optional>
#include <string>
#include <vector>

#include "AntennaData/UserAntenna.h"

namespace AntennaScreens {

inline constexpr const char* kIdSetting = "Stng/Antenna/external/id";
inline constexpr const char* kNameSetting = "Stng/Antenna/external/name";
inline constexpr const char* kNameOriginalSetting = "Stng/Antenna/external/name_original";
inline constexpr const char* kRadiusSetting = "Stng/Antenna/external/radius";
inline constexpr const char* kHeightSetting = "Stng/Antenna/external/mph";
inline constexpr const char* kAntennaTypeSetting = "Stng/Antenna/Type";

// "Stng/Antenna/external/L1offset/DegAll/North" and so on; band 0 L1, 1 L2, 2 L5; component
// "North", "East" or "Up".
std::string OffsetSetting(int band, const char* component);

// Radius and height with one decimal (what the user typed), offsets with 17 digits; deferred
// until the screen's transaction is committed.
void StageUserAntenna(const UserAntenna& antenna);
// The database antenna of the Id from the program folder's "antennas.db3": radius, height and
// offsets with 17 digits. False, nothing written, when the file is missing or holds no antenna
// of that Id.
bool StageDatabaseAntenna(const std::wstring& id);

// The record of the staged settings: Id and Name as they stand, every band present; north and
// east offsets from their settings only when `withNorthEast` (else 0). Empty with the name of
// the first setting that is not a number.
struct BuiltAntenna {
  std::optional<UserAntenna> antenna;
  std::string badSetting;
};
BuiltAntenna BuildStagedAntenna(bool withNorthEast);

bool IsNameUsed(const std::vector<UserAntenna>& antennas, const std::wstring& name);
// The first free pair "User Antenna" / "USER_ANTENNA_0", "User Antenna 1" / "USER_ANTENNA_1", ...
// up to 99 whose name and Id no antenna has; false when all are taken.
bool ProposeName(const std::vector<UserAntenna>& antennas, std::wstring& name, std::wstring& id);

}  // namespace AntennaScreens
