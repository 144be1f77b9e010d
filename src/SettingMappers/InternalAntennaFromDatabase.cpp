/*
 * Copies the figures of a built-in antenna from the antenna database into the settings, stored
 * with the flag kStoreAndMap.
 */
#include "SettingMappers/InternalAntennaFromDatabase.h"

#include "AntennaData/InternalAntennaLookup.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace SettingMappers {

namespace {

void Store(const std::string& id, double value) { Settings::SetValue<double>(id, value, Settings::kStoreAndMap); }

void StoreOffset(const char* band, const AntennaDb::PhaseCenterOffset& offset) {
  // The band is joined to "offset" without a slash: "L1" gives
  // "Stng/Antenna/internal/L1offset/DegAll/North" for the first value.
  const std::string root = std::string("Stng/Antenna/internal/") + band + "offset/DegAll/";
  Store(root + "North", offset.Dn);
  Store(root + "East", offset.De);
  Store(root + "Up", offset.Du);
}

}  // namespace

bool ApplyInternalAntennaFromDatabase(const std::wstring& databasePath, const std::wstring& antennaName) {
  AntennaDb::InternalAntennaFigures figures;
  // The lookup comes before the first store, so a failed one leaves all of these settings
  // untouched.
  if (!AntennaDb::LookUpInternalAntenna(databasePath, antennaName, figures)) return false;
  Store("Stng/Antenna/internal/radius", figures.radius);
  Store("Stng/Antenna/internal/mph", figures.measurePointHeight);
  StoreOffset("L1", figures.l1);
  StoreOffset("L2", figures.l2);
  StoreOffset("L5", figures.l5);
  return true;
}

}  // namespace SettingMappers
