/*
 * Supplies the sub-folder lists, the table for an object type code and four fixed coordinate
 * system identifiers. The lists and identifiers are built on the first call and returned by
 * reference for the rest of the run.
 */
#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

const std::vector<std::wstring>& MapSubFolders() {
  static const std::vector<std::wstring> folders = {kRawDataFolder, kPicturesFolder, kMediaFolder,
                                                    kDefaultFolder};
  return folders;
}

const std::vector<std::wstring>& GeneralSubFolders() {
  // The leading $ keeps these apart from map folders, since IsValidMapName refuses a name that
  // starts with it.
  static const std::vector<std::wstring> folders = {L"$Raw Data", L"$Pictures", L"$Media", L"$Default"};
  return folders;
}

// Several codes share a table (7 to 10 all give Resources), so a query on the table alone does not
// select one type. Callers must test for nullptr before they build SQL with the result.
const char* TableOfType(int typeCode) {
  switch (typeCode) {
    case 1:
    case 5:
    case 6:
    case 15:
    case 18:
    case 19:
    case 20:
      return "GeometryObjects";
    case 2:
      return "Layers";
    case 3:
      return "CoordSystems";
    case 4:
      return "Coords";
    case 7:
    case 8:
    case 9:
    case 10:
      return "Resources";
    case 11:
      return "CoordsData";
    case 12:
      return "Styles";
    case 13:
      return "GeodeticTypes";
    case 14:
      return "GeodeticObjects";
    case 16:
      return "SpectrumTests";
    case 17:
      return "SpectrumTestMeas";
    default:
      return nullptr;
  }
}

const Guid& Wgs84GeodeticId() {
  static const Guid id = Guid::Parse("{9C61CD09-7B40-0E4E-B02E-195FC33C803D}");
  return id;
}

const Guid& Wgs84EcefId() {
  static const Guid id = Guid::Parse("{EC3184F1-BC7F-054B-8E7D-D54C54A07AED}");
  return id;
}

const Guid& Itrf2005Id() {
  static const Guid id = Guid::Parse("{B3091703-7B9F-436F-9FEF-DED2CF2512E4}");
  return id;
}

const Guid& Nad83Nsrs2007Id() {
  static const Guid id = Guid::Parse("{35523FA5-5894-40F6-A50E-641AE97A2E03}");
  return id;
}

}  // namespace MapsDb
