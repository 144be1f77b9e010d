#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crsdb/CoordinateSystemsAdapter.h"
#include "crsdb/GeodeticConstantsAdapters.h"
#include "crsdb/LocalizedNamesAdapter.h"
#include "crsdb/ParameterAdapters.h"
#include "crsdb/TransformationsAdapter.h"

struct sqlite3;

namespace SpacialReferencing {

// The database holder of a factory: one connection to the coordinate-system catalogue, opened
// for reading and writing (a missing file is created empty), and one prepared statement per
// lookup the library makes. A file that is not a catalogue, or an empty one, leaves the adapters
// without statements and every lookup finds nothing; a path that cannot be opened leaves no
// connection. Used by one thread at a time.
class PelmorFactoryExtension {
 public:
  explicit PelmorFactoryExtension(const char* utf8Path);
  // The same on a UTF-16 path, through SQLite's UTF-16 interface (a database it creates there
  // takes UTF-16 as its text encoding; the texts read are the same).
  explicit PelmorFactoryExtension(const char16_t* utf16Path);
  virtual ~PelmorFactoryExtension();
  PelmorFactoryExtension(const PelmorFactoryExtension&) = delete;
  PelmorFactoryExtension& operator=(const PelmorFactoryExtension&) = delete;

  bool isOpen() const { return database != nullptr; }

  CrsAdapters::CoordinateSystemRecord findCoordinateSystem(std::string_view systemId,
                                                           std::string_view systemZn);
  CrsAdapters::EllipsoidRecord findEllipsoid(std::string_view ellipsoidId);
  CrsAdapters::PrimeMeridianRecord findPrimeMeridian(std::string_view primeMeridianId);
  CrsAdapters::TransformationRecord findTransformation(std::string_view transformationId);

  // Append every matching row, preferable rows first, then newer RevisionDate first.
  void listTransformationsFrom(std::string_view systemId, std::string_view systemZn,
                               std::string_view verticalId, std::string_view verticalZn,
                               std::vector<CrsAdapters::TransformationRecord>& list);
  void listTransformationsTo(std::string_view systemId, std::string_view systemZn,
                             std::string_view verticalId, std::string_view verticalZn,
                             std::vector<CrsAdapters::TransformationRecord>& list);
  void listTransformationsBetween(std::string_view sourceId, std::string_view sourceZn,
                                  std::string_view sourceVerticalId, std::string_view sourceVerticalZn,
                                  std::string_view targetId, std::string_view targetZn,
                                  std::string_view targetVerticalId, std::string_view targetVerticalZn,
                                  std::vector<CrsAdapters::TransformationRecord>& list);

  std::string getName(std::string_view objectId, std::string_view languageId) {
    return localizedNames.getName(objectId, languageId);
  }

  sqlite3* database = nullptr;
  CrsAdapters::LocalizedNamesAdapter localizedNames;
  CrsAdapters::GeoidsAllAdapter geoidsAll;
  CrsAdapters::GeoidsByVerticalSystemAdapter geoidsByVerticalSystem;
  CrsAdapters::CoordinateSystemByIDAdapter coordinateSystemById;
  CrsAdapters::TransformationFromToAdapter transformationFromTo;
  CrsAdapters::TransformationFromAdapter transformationFrom;
  CrsAdapters::TransformationToAdapter transformationTo;
  CrsAdapters::TransformationByIDAdapter transformationById;
  CrsAdapters::EllipsoidByIDAdapter ellipsoidById;
  CrsAdapters::PrimeMeridianByIDAdapter primeMeridianById;
  CrsAdapters::TransformationParametersByTransformationModelIDAdapter parametersByModelId;
  CrsAdapters::TransformationValueByParameterIDAdapter valueByParameterId;

 private:
  // Keeps the connection and prepares every statement when the open succeeded.
  void opened(int status);
};

}  // namespace SpacialReferencing
