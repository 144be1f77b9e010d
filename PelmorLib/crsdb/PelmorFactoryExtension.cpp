#include "crsdb/PelmorFactoryExtension.h"

#include <sqlite3.h>

namespace SpacialReferencing {
namespace {

template <typename Adapter, typename Record>
void appendAll(Adapter& adapter, std::vector<Record>& list) {
  Record record;
  while (adapter.fetch(record)) {
    list.push_back(record);
    record = Record();
  }
}

}  // namespace

PelmorFactoryExtension::PelmorFactoryExtension(const char* utf8Path) {
  if (utf8Path == nullptr) return;
  // Read-only and without SQLITE_OPEN_CREATE: a wrong path must not leave an empty catalogue
  // behind that later hides the real one.
  if (sqlite3_open_v2(utf8Path, &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    database = nullptr;
    return;
  }
  localizedNames.prepare(database);
  geoidsAll.prepare(database);
  geoidsByVerticalSystem.prepare(database);
  coordinateSystemById.prepare(database);
  transformationFromTo.prepare(database);
  transformationFrom.prepare(database);
  transformationTo.prepare(database);
  transformationById.prepare(database);
  ellipsoidById.prepare(database);
  primeMeridianById.prepare(database);
  parametersByModelId.prepare(database);
  valueByParameterId.prepare(database);
}

PelmorFactoryExtension::~PelmorFactoryExtension() {
  // Every statement is finalized before the connection closes.
  localizedNames.finalize();
  geoidsAll.finalize();
  geoidsByVerticalSystem.finalize();
  coordinateSystemById.finalize();
  transformationFromTo.finalize();
  transformationFrom.finalize();
  transformationTo.finalize();
  transformationById.finalize();
  ellipsoidById.finalize();
  primeMeridianById.finalize();
  parametersByModelId.finalize();
  valueByParameterId.finalize();
  if (database != nullptr) sqlite3_close(database);
}

CrsAdapters::CoordinateSystemRecord PelmorFactoryExtension::findCoordinateSystem(std::string_view systemId,
                                                                                 std::string_view systemZn) {
  CrsAdapters::CoordinateSystemRecord record;
  coordinateSystemById.bind(systemId, systemZn);
  coordinateSystemById.fetch(record);
  coordinateSystemById.reset();
  return record;
}

CrsAdapters::EllipsoidRecord PelmorFactoryExtension::findEllipsoid(std::string_view ellipsoidId) {
  CrsAdapters::EllipsoidRecord record;
  ellipsoidById.bind(ellipsoidId);
  ellipsoidById.fetch(record);
  ellipsoidById.reset();
  return record;
}

CrsAdapters::PrimeMeridianRecord PelmorFactoryExtension::findPrimeMeridian(std::string_view primeMeridianId) {
  CrsAdapters::PrimeMeridianRecord record;
  primeMeridianById.bind(primeMeridianId);
  primeMeridianById.fetch(record);
  primeMeridianById.reset();
  return record;
}

CrsAdapters::TransformationRecord PelmorFactoryExtension::findTransformation(
    std::string_view transformationId) {
  CrsAdapters::TransformationRecord record;
  transformationById.bind(transformationId);
  transformationById.fetch(record);
  transformationById.reset();
  return record;
}

void PelmorFactoryExtension::listTransformationsFrom(std::string_view systemId, std::string_view systemZn,
                                                     std::string_view verticalId, std::string_view verticalZn,
                                                     std::vector<CrsAdapters::TransformationRecord>& list) {
  if (!transformationFrom.bind(systemId, systemZn, verticalId, verticalZn)) return;
  appendAll(transformationFrom, list);
  transformationFrom.reset();
}

void PelmorFactoryExtension::listTransformationsTo(std::string_view systemId, std::string_view systemZn,
                                                   std::string_view verticalId, std::string_view verticalZn,
                                                   std::vector<CrsAdapters::TransformationRecord>& list) {
  if (!transformationTo.bind(systemId, systemZn, verticalId, verticalZn)) return;
  appendAll(transformationTo, list);
  transformationTo.reset();
}

void PelmorFactoryExtension::listTransformationsBetween(
    std::string_view sourceId, std::string_view sourceZn, std::string_view sourceVerticalId,
    std::string_view sourceVerticalZn, std::string_view targetId, std::string_view targetZn,
    std::string_view targetVerticalId, std::string_view targetVerticalZn,
    std::vector<CrsAdapters::TransformationRecord>& list) {
  if (!transformationFromTo.bind(sourceId, sourceZn, sourceVerticalId, sourceVerticalZn, targetId, targetZn,
                                 targetVerticalId, targetVerticalZn)) {
    return;
  }
  appendAll(transformationFromTo, list);
  transformationFromTo.reset();
}

}  // namespace SpacialReferencing
