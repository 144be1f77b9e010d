/*
 * Lists the layers of a map, gives a layer a coordinate system of its own, and stores points in a
 * chosen layer. RunMapsLayerCommand picks the handler by word and argument count. Each handler
 * makes the map current through UseMap, directly or by way of FindLayer, before it runs a _CurMap
 * command, so a missing map is created. The map access must already be started, which RunMapsGroup
 * does.
 */
#include "MapsLayerCommands.h"
#include "MapsGroup.h"

#include <map>
#include <string>

#include <boost/make_shared.hpp>

#include "MapAccess/CoordSysObject.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeNames.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

namespace {

using namespace _MapAnticorruptionLayer_;
using MapAccess::ExecuteMapCommand;
using MapAccess::GetMapCommandFactory;

// Used both ways: SetLayerSystem finds the type for a word, and TypeName searches for the word of
// a type. A new type needs an entry only here for both, but ScriptFor decides on its script.
const std::map<std::string, _DB_Specs_::ECoordSysType> kSystemTypes = {
    {"geodetic", _DB_Specs_::GEODETIC}, {"grid", _DB_Specs_::GRID}, {"local", _DB_Specs_::LOCAL}};

// The returned pointer refers to a key inside the constant map and stays valid while the program
// runs. The loop binds by reference for that reason; a copied pair would leave the pointer
// dangling.
const char* TypeName(int type) {
  for (const auto& [name, value] : kSystemTypes) {
    if (value == type) return name.c_str();
  }
  return "other";
}

// Checks the pointer as well as the command's result before copying the list; layers is left
// untouched on failure.
bool ReadLayers(std::vector<LayerObject>& layers, std::ostream& err) {
  boost::shared_ptr<std::vector<LayerObject>> read;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetLayerCommands()->ReadLayerSet_CurMap(&read)) || !read) {
    err << "the layers cannot be read\n";
    return false;
  }
  layers = *read;
  return true;
}

// The layer at the position the text names, of the map made current.
bool FindLayer(const std::string& mapName, const std::string& position, LayerObject& layer, std::ostream& err) {
  // Exactly one digit is accepted, so "10" and "-1" are refused before UseMap can create a map.
  // The digit's distance from '0' is the index: "3" gives 3, which needs at least four layers.
  if (position.size() != 1 || position[0] < '0' || position[0] > '9') {
    err << "a layer is a position 0 to 9: " << position << "\n";
    return false;
  }
  std::vector<LayerObject> layers;
  if (!UseMap(mapName, err) || !ReadLayers(layers, err)) return false;
  const std::size_t index = static_cast<std::size_t>(position[0] - '0');
  if (index >= layers.size()) {
    err << "the map has no layer " << position << "\n";
    return false;
  }
  layer = layers[index];
  return true;
}

// Null means either that the layer names no system or that its system could not be read.
// ListLayers prints dashes for both.
boost::shared_ptr<CoordSysObject> SystemOf(const LayerObject& layer) {
  boost::shared_ptr<CoordSysObject> system;
  if (layer.CoordSysID.Value.is_nil()) return system;
  if (!ExecuteMapCommand(GetMapCommandFactory()->GetCoordSysCommands()->ReadCoordSys_CurMap(layer.CoordSysID.Value, &system)))
    system.reset();
  return system;
}

int ListLayers(const std::string& mapName, std::ostream& out, std::ostream& err) {
  std::vector<LayerObject> layers;
  if (!UseMap(mapName, err) || !ReadLayers(layers, err)) return 1;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    out << i << "\t" << Util::UuidToString(layers[i].ID.Value);
    if (const auto system = SystemOf(layers[i])) {
      out << "\t" << Util::WideToUtf8(system->Sys.Value) << "\t" << TypeName(system->CoordSysType.Value);
    } else {
      out << "\t-\t-";
    }
    out << "\n";
  }
  return 0;
}

// Works in one pass over the source text, so the ampersands it writes itself are not escaped
// again. The result is meant for attributes in double quotes, as in ScriptFor.
std::wstring XmlAttribute(const std::wstring& text) {
  std::wstring escaped;
  for (const wchar_t c : text) {
    if (c == L'&') escaped += L"&amp;";
    else if (c == L'<') escaped += L"&lt;";
    else if (c == L'"') escaped += L"&quot;";
    else escaped += c;
  }
  return escaped;
}

// The script a stored system carries, as the program stores one: a system without a script
// builds no transformation and so converts nothing, not even onto itself. A geodetic stand-in is
// WGS-84 itself (the identical transformation); a grid or local one has no transformation, as
// the map's own records of systems without one have.
std::wstring ScriptFor(const std::wstring& key, _DB_Specs_::ECoordSysType type) {
  // The key is free text from the command line, so it is escaped before it goes into the script,
  // where it serves as both name and id of the target.
  const std::wstring target = XmlAttribute(key);
  const bool geodetic = type == _DB_Specs_::GEODETIC;
  return L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
         L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
         L"TARGET_COORDINATE_SYSTEM_NAME=\"" + target + L"\" TARGET_COORDINATE_SYSTEM_ID=\"" + target +
         L"\" TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
         L"LANGUAGE_ID=\"en-US\">" +
         (geodetic ? L"<TRANSFORM NAME=\"Identical Transformation\" selected=\"true\"><MDL_IDENTICAL /></TRANSFORM>"
                   : L"<TRANSFORM NAME=\"No transformation\" selected=\"true\"><MDL_NONE /></TRANSFORM>") +
         L"</TRANSFORM_LIST>";
}

int SetLayerSystem(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto type = kSystemTypes.find(args[4]);
  const std::wstring key = Util::Utf8ToWide(args[3]);
  // Checked before FindLayer, which may create the map, so a bad type or an empty key changes
  // nothing.
  if (type == kSystemTypes.end() || key.empty()) {
    err << "a system needs a key and geodetic, grid or local\n";
    return 2;
  }
  LayerObject layer;
  if (!FindLayer(args[1], args[2], layer, err)) return 1;
  auto record = boost::make_shared<CoordSysObject>();
  record->Name.Set(key);
  record->Sys.Set(key);
  record->Zone.Set(std::wstring());
  record->VSys.Set(std::wstring());
  record->VZone.Set(std::wstring());
  record->CoordSysType.Set(type->second);
  record->Transform.Set(ScriptFor(key, type->second));
  const auto commands = GetMapCommandFactory();
  boost::uuids::uuid id{};
  // The system is stored first because the layer refers to it by the id this call returns.
  if (!ExecuteMapCommand(commands->GetCoordSysCommands()->AddCoordSys_CurMap(record, &id))) {
    err << "the system was not stored\n";
    return 1;
  }
  // The layer is the full record FindLayer read, so the update writes its other fields back as
  // they were and changes only the system.
  layer.CoordSysID.Set(id);
  if (!ExecuteMapCommand(commands->GetLayerCommands()->UpdateLayer_CurMap(layer))) {
    err << "the layer was not updated\n";
    return 1;
  }
  out << Util::UuidToString(id) << "\n";
  return 0;
}

// Like AddPoint, but the point goes into the chosen layer and carries that layer's system instead
// of the map's. The arguments are checked first for the same reason, and a layer without a system
// is refused.
int AddLayerPoint(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::wstring name;
  double position[3] = {};
  if (const int refused = ParsePointArguments(args, 3, name, position, err)) return refused;
  LayerObject layer;
  if (!FindLayer(args[1], args[2], layer, err)) return 1;
  if (layer.CoordSysID.Value.is_nil()) {
    err << "layer " << args[2] << " has no coordinate system\n";
    return 1;
  }
  return StoreSurveyedPoint(name, layer.ID.Value, layer.CoordSysID.Value, position, out, err);
}

}  // namespace

// args must not be empty. A known word with the wrong count gives 2 without a message, and the
// caller prints the usage text. The counts also guard the indexes the handlers read, up to args[4]
// for layer-cs and args[6] for layer-point.
int RunMapsLayerCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args[0] == "layers" && args.size() == 2) return ListLayers(args[1], out, err);
  if (args[0] == "layer-cs" && args.size() == 5) return SetLayerSystem(args, out, err);
  if (args[0] == "layer-point" && args.size() == 7) return AddLayerPoint(args, out, err);
  return 2;
}

}  // namespace YqTool
