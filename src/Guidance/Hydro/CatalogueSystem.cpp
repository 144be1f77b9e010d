/*
 * Turns a system's id or English name into a coordinate system reached from WGS 84. SQL resolves
 * the name to an id, the id is checked for the projected prefix, the factory lists the
 * transformations between the two systems, and the selected one is built. A step that yields
 * nothing sets its own error and ends the call.
 */
#include "Guidance/Hydro/CatalogueSystem.h"

#include <filesystem>

#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/TransformList.h"
#include "PelmorLib/PelmorFactory.h"
#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

namespace {

using SpacialReferencing::PelmorFactory;

// Hands the factory's string back through freeString on every way out of the scope, early returns
// included. A copy would release the same text twice.
struct LibraryText {
  wchar_t* text;
  ~LibraryText() { PelmorFactory::freeString(text); }
};

// The id of a system named by its id or by its English name; empty when the catalogue has
// neither.
std::wstring SystemId(const std::string& cataloguePath, const std::wstring& system) {
  Database database(Util::Utf8ToWide(cataloguePath));
  Query query(database);
  const std::wstring name = L"'" + Database::EscapeSql(system) + L"'";
  // The last condition drops names that belong to other kinds of catalogue objects.
  const wchar_t* id = query.QueryText(
      L"select CoordinateSystemID from CoordinateSystems where CoordinateSystemID = " + name + L" union "
      L"select ObjectID from LocalizedNames where LocalizedName = " + name + L" and LanguageID = 'en-US' "
      L"and ObjectID in (select CoordinateSystemID from CoordinateSystems) limit 1");
  return id != nullptr ? std::wstring(id) : std::wstring();
}

}  // namespace

bool MakeCatalogueSystem(const std::string& cataloguePath, const std::string& system, CoordinateSystem& out,
                         std::string& error) {
  std::error_code failed;
  // The error_code overload reports a bad path as false instead of throwing.
  if (!std::filesystem::is_regular_file(cataloguePath, failed)) {
    error = "no catalogue at \"" + cataloguePath + "\"";
    return false;
  }
  const std::wstring id = SystemId(cataloguePath, Util::Utf8ToWide(system));
  if (id.empty()) {
    error = "the catalogue has no system \"" + system + "\"";
    return false;
  }
  // Grid metres only: the engine's geometry is planar.
  if (id.rfind(L"CSP_", 0) != 0) {
    // rfind from position 0 matches only a leading prefix, so a geographic id such as CSG_WGS_84
    // ends here.
    error = "\"" + system + "\" is not a projected system";
    return false;
  }
  PelmorFactory factory(cataloguePath.c_str());
  LibraryText list{factory.fetchTransList(L"CSG_WGS_84", L"", L"", L"", L"", id.c_str(), L"", L"", L"", L"", L"en-US")};
  TransformEntryList entries;
  if (list.text != nullptr) ParseTransformList(list.text, entries);
  if (entries.empty()) {
    error = "no transformation list for \"" + system + "\"";
    return false;
  }
  const TransformEntry selected = GetSelectedTransform(entries);
  // Built in a local so that a failure leaves out untouched.
  CoordinateSystem made;
  if (CS::HasNoTransformationModel(selected.script) ||
      !CoordinateSystemsManager::CreateTransformation(selected.script, CS::kGridSystemType, selected.name,
                                                      CS::NullSystemId, made)) {
    error = "no transformation to \"" + system + "\"";
    return false;
  }
  out = made;
  return true;
}

}  // namespace HydroGuidance
