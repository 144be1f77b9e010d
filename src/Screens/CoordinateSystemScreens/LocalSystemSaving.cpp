/*
 * Turns the parameters of a localization into a transformation script and files it as a favourite
 * local system. The parameters live in the shared localization model; one table maps them to the
 * settings for both reading and writing, with the change of units. Saving reads the local layer to
 * decide which system keys to use, builds the script, enters it in the manager and then gives the
 * system to the layer. A script that can't be built ends the save before anything is stored.
 */
#include "Screens/CoordinateSystemScreens/LocalSystemSaving.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include <boost/shared_ptr.hpp>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Formats/NumberParsing.h"

namespace Localizing {

namespace {

using SCREEN_MODEL::LocalizationModel;
using namespace _MapAnticorruptionLayer_;

// Factors from degrees to radians and from radians to degrees.
constexpr double kDegree = 0.017453292519943295;
constexpr double kRadian = 57.29577951308232;
constexpr const char* kLocalSystemName = "Stng/Maps/LocalSystemName";

// Ties a setting to one element of the model's parameters: the model's value is setting * toModel
// + offset.
struct ParameterSetting {
  const char* id;
  int element;
  double toModel;  // factor from the setting's unit to the model's
  double offset;   // added after the factor
};

// Angles are degrees in the settings and radians in the model, so 90 becomes about 1.5708. The
// scale is a full factor in the settings but its difference from one in the model: 1.00002 becomes
// 0.00002.
const ParameterSetting kSettings[] = {
    {"Stng/Common/Localization/dN", SCREEN_MODEL::kShiftNorth, 1.0, 0.0},
    {"Stng/Common/Localization/dE", SCREEN_MODEL::kShiftEast, 1.0, 0.0},
    {"Stng/Common/Localization/Angle", SCREEN_MODEL::kRotation, kDegree, 0.0},
    {"Stng/Common/Localization/Scale", SCREEN_MODEL::kScaleMinusOne, 1.0, -1.0},
    {"Stng/Common/Localization/Ah", SCREEN_MODEL::kHeightShift, 1.0, 0.0},
    {"Stng/Common/Localization/Bh", SCREEN_MODEL::kTiltNorth, 1.0, 0.0},
    {"Stng/Common/Localization/Ch", SCREEN_MODEL::kTiltEast, 1.0, 0.0},
    {"Stng/Common/Localization/Lat_origin_", SCREEN_MODEL::kOriginLatitude, kDegree, 0.0},
    {"Stng/Common/Localization/Lon_origin_", SCREEN_MODEL::kOriginLongitude, kDegree, 0.0},
};

std::wstring Fixed(double value, int decimals) {
  std::wostringstream out;
  // The classic locale keeps the point as decimal sign and adds no digit grouping, whatever locale
  // the program runs under.
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

// Writes the value as it is, so text that may hold quotes or markup characters must be escaped by
// the caller. The trailing blank separates it from the next attribute.
std::wstring Attribute(const wchar_t* name, const std::wstring& value) {
  return std::wstring(name) + L"=\"" + value + L"\" ";
}

// The local system's name inside its double quotes.
std::wstring EscapedName(const std::wstring& name) {
  std::wstring escaped;
  // Working character by character over the original name keeps the ampersands of inserted
  // entities from being escaped again.
  for (const wchar_t c : name) {
    switch (c) {
      case L'&': escaped += L"&amp;"; break;
      case L'<': escaped += L"&lt;"; break;
      case L'>': escaped += L"&gt;"; break;
      case L'"': escaped += L"&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The keys of the system the local layer refers to; new keys for a layer that does not exist,
// whose system cannot be read, or whose system is the bare placeholder of an unnamed local grid.
CS::KeyPair TargetKeys(CommandFactoryX* factory, const boost::shared_ptr<LayerObject>& layer) {
  if (!factory || !layer) return MakeNewLocalSystemKeys();
  boost::shared_ptr<CoordSysObject> system;
  // The order of the tests matters: the pointer is checked before the system's fields are read.
  if (!MapAccess::ExecuteMapCommand(
          factory->GetCoordSysCommands()->ReadCoordSys_CurMap(layer->CoordSysID.Value, &system)) ||
      !system || system->Sys.Value.empty() ||
      CS::MakeSystemKey(system->Sys.Value, system->Zone.Value) == CS::LocalSystemKey)
    return MakeNewLocalSystemKeys();
  // Reusing the layer's keys makes a repeated save update the same favourite instead of adding
  // another.
  return {CS::MakeSystemKey(system->Sys.Value, system->Zone.Value),
          CS::MakeSystemKey(system->VSys.Value, system->VZone.Value)};
}

// The part after the first dollar sign, so "A$12" gives "12"; a key without one has no zone.
std::wstring ZoneOfKey(const std::wstring& key) {
  const std::size_t dollar = key.find(L'$');
  return dollar == std::wstring::npos ? std::wstring() : key.substr(dollar + 1);
}

}  // namespace

void ReadLocalizationSettings() {
  LocalizationModel& model = SCREEN_MODEL::GetLocalizationModel();
  for (const ParameterSetting& setting : kSettings) {
    const double value = WStringToDouble(Settings::GetObjectById(setting.id)->GetValue());
    model.localization.parameters[static_cast<std::size_t>(setting.element)] = value * setting.toModel + setting.offset;
  }
}

void WriteLocalizationSettings() {
  const LocalizationModel& model = SCREEN_MODEL::GetLocalizationModel();
  // Parameters that are not valid leave the stored settings untouched.
  if (!model.localization.parametersValid) return;
  for (const ParameterSetting& setting : kSettings) {
    const double value = model.localization.parameters[static_cast<std::size_t>(setting.element)];
    // Undoes the reading. A factor of 1.0 marks a value that isn't an angle, so only its offset is
    // taken off: a scale of 0.00002 goes back to 1.00002. The other rows are angles with offset 0.
    // A new row with another factor, or an angle with an offset, would need its own inverse here.
    const double shown = setting.toModel == 1.0 ? value - setting.offset : value * kRadian;
    Settings::SetValueByKey(setting.id, shown, 0);
  }
}

// Each call makes a new id, so keep the returned pair to refer to the same system again. The
// vertical key is empty.
CS::KeyPair MakeNewLocalSystemKeys() {
  return {CS::MakeSystemKey(L"CSL_LOCAL_" + CoordinateSystemsManager::NewGuidText(), L""), CS::EmptyKey};
}

std::wstring BuildLocalizationScript(const std::wstring& name, const CS::KeyPair& source, const CS::KeyPair& target,
                                     const SCREEN_MODEL::LocalizationRecord::Parameters& p) {
  // A parameter that is infinite or not a number would be printed as text that is no number; the
  // empty result tells the caller that no script could be made.
  for (int i = 0; i <= SCREEN_MODEL::kOriginLongitude; ++i)
    if (!std::isfinite(p[static_cast<std::size_t>(i)])) return std::wstring();
  // Fifteen decimals also serve the scale difference and the tilts, which are small: with six,
  // 0.0000004 would be written as zero. Six decimals of a metre are enough for lengths.
  const auto angle = [&p](int element) { return Fixed(p[static_cast<std::size_t>(element)], 15); };
  const auto metres = [&p](int element) { return Fixed(p[static_cast<std::size_t>(element)], 6); };
  std::wstring script = L"<TRANSFORM_LIST ";
  script += Attribute(L"SOURCE_COORDINATE_SYSTEM_NAME", L"WGS 84");
  script += Attribute(L"SOURCE_COORDINATE_SYSTEM_ID", CS::SystemIdOfKey(source.first));
  script += Attribute(L"SOURCE_COORDINATE_SYSTEM_ZN", ZoneOfKey(source.first));
  script += Attribute(L"SOURCE_VERTICAL_SYSTEM_ID", L"");
  script += Attribute(L"SOURCE_VERTICAL_SYSTEM_ZN", L"");
  // The name is free text from a setting, so it is escaped before it goes between the quotes.
  script += Attribute(L"TARGET_COORDINATE_SYSTEM_NAME", EscapedName(name));
  script += Attribute(L"TARGET_COORDINATE_SYSTEM_ID", CS::SystemIdOfKey(target.first));
  script += Attribute(L"TARGET_COORDINATE_SYSTEM_ZN", ZoneOfKey(target.first));
  script += Attribute(L"TARGET_VERTICAL_SYSTEM_ID", L"");
  script += Attribute(L"TARGET_VERTICAL_SYSTEM_ZN", L"");
  // A start tag closes right after its last attribute; one blank leads to the next tag.
  script += L"LANGUAGE_ID=\"en-US\"> <TRANSFORM NAME=\"WGS to Local\" selected=\"true\"> <MDL_GEODETIC_LOCALIZATION  ";
  // The angles go out in radians, as the model holds them.
  script += Attribute(L"PAR_LATITUDE_OFFSET", angle(SCREEN_MODEL::kOriginLatitude));
  script += Attribute(L"PAR_LONGITUDE_OFFSET", angle(SCREEN_MODEL::kOriginLongitude));
  script += Attribute(L"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES", angle(SCREEN_MODEL::kRotation));
  script += Attribute(L"PAR_SCALE_DIFFERENCE", angle(SCREEN_MODEL::kScaleMinusOne));
  script += Attribute(L"PAR_ORDINATE_1_OF_EVALUATION_POINT", metres(SCREEN_MODEL::kShiftNorth));
  script += Attribute(L"PAR_ORDINATE_2_OF_EVALUATION_POINT", metres(SCREEN_MODEL::kShiftEast));
  script += Attribute(L"PAR_VERTICAL_OFFSET", metres(SCREEN_MODEL::kHeightShift));
  script += Attribute(L"PAR_INCLINATION_IN_NORTHING", angle(SCREEN_MODEL::kTiltNorth));
  script += Attribute(L"PAR_INCLINATION_IN_EASTING", angle(SCREEN_MODEL::kTiltEast));
  // The source values describe the WGS 84 ellipsoid, matching the source system named above; its
  // flattening is 1 / 298.257223563.
  script +=
      L"PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378137.0\" PAR_FLATTENING_SOURCE=\"0.0033528106647474807198455286185206\" "
      L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE=\"0\" PAR_SEMI_MAJOR_AXIS_TARGET=\"-1\" "
      L"PAR_FLATTENING_TARGET=\"-1\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET=\"0\" forward=\"true\" /> "
      L"</TRANSFORM> </TRANSFORM_LIST>";
  return script;
}

// Returns false only when no script could be built.
bool SaveLocalSystem() {
  const LocalizationModel& model = SCREEN_MODEL::GetLocalizationModel();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<_MapAnticorruptionLayer_::LayerObject> layer;
  // A failed read is treated like a missing layer: the system gets new keys, and the assignment at
  // the end is skipped.
  if (factory && !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayer(model.localLayerId, &layer)))
    layer.reset();
  const CS::KeyPair target = TargetKeys(factory.get(), layer);
  const std::wstring name = Settings::GetObjectById(kLocalSystemName)->GetValue();
  const std::wstring script =
      BuildLocalizationScript(name, {CS::Wgs84SystemKey, CS::EmptyKey}, target, model.localization.parameters);
  if (script.empty()) return false;
  CoordinateSystemsManager* manager = CoordSystemScreens::GetManager();
  if (!manager) return true;
  // The target's vertical key is used here only; the script leaves its vertical ids empty.
  manager->AddOrUpdateFavorite(CS::SystemIdOfKey(target.first), ZoneOfKey(target.first),
                               CS::SystemIdOfKey(target.second), ZoneOfKey(target.second), name, L"LOCAL", script,
                               true);
  // Must follow the favourite's entry, which makes the new system the selected one; earlier, the
  // layer would get the system selected before.
  if (layer) _MapAnticorruptionLayer_::AssignSelectedCoordSysToLayer(*manager, layer.get());
  return true;
}

}  // namespace Localizing
