#include "crsdb/PelmorFactoryExtension.h"

#include <sqlite3.h>

namespace SpacialReferencing {
namespace {

// Every statement of the holder, in one list so that opening and closing cannot miss one.
template <typename Action>
void forEachAdapter(PelmorFactoryExtension& holder, Action action) {
  action(holder.localizedNames);
  action(holder.geoidsAll);
  action(holder.geoidsByVerticalSystem);
  action(holder.coordinateSystemById);
  action(holder.transformationFromTo);
  action(holder.transformationFrom);
  action(holder.transformationTo);
  action(holder.transformationById);
  action(holder.ellipsoidById);
  action(holder.primeMeridianById);
  action(holder.parametersByModelId);
  action(holder.valueByParameterId);
}

// The first row for the keys, or an empty record; the statement is reset for the next lookup.
template <typename Record, typename Adapter, typename... Keys>
Record fetchOne(Adapter& adapter, Keys... keys) {
  Record record;
  adapter.bind(keys...);
  adapter.fetch(record);
  adapter.reset();
  return record;
}

// Appends every row the statement gives after binding the keys. As for the finds, the rows are
// fetched whatever the bind answered: without a statement there are none.
template <typename Adapter, typename Record, typename... Keys>
void appendMatching(Adapter& adapter, std::vector<Record>& list, Keys... keys) {
  adapter.bind(keys...);
  Record record;
  while (adapter.fetch(record)) {
    list.push_back(record);
    record = Record();
  }
  adapter.reset();
}

}  // namespace

PelmorFactoryExtension::PelmorFactoryExtension(const char* utf8Path) {
  if (utf8Path == nullptr) return;
  // Opened for reading and writing, created empty when missing (its lookups then find nothing);
  // a write-protected catalogue is opened for reading only. The library itself never writes.
  opened(sqlite3_open_v2(utf8Path, &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
}

PelmorFactoryExtension::PelmorFactoryExtension(const char16_t* utf16Path) {
  if (utf16Path == nullptr) return;
  // sqlite3_open16 opens for reading and writing and creates a missing file, as above.
  opened(sqlite3_open16(utf16Path, &database));
}

void PelmorFactoryExtension::opened(int status) {
  if (status != SQLITE_OK) {
    sqlite3_close(database);
    database = nullptr;
    return;
  }
  forEachAdapter(*this, [this](auto& adapter) { adapter.prepare(database); });
}

PelmorFactoryExtension::~PelmorFactoryExtension() {
  // Every statement is finalized before the connection closes.
  forEachAdapter(*this, [](auto& adapter) { adapter.finalize(); });
  if (database != nullptr) sqlite3_close(database);
}

CrsAdapters::CoordinateSystemRecord PelmorFactoryExtension::findCoordinateSystem(std::string_view systemId,
                                                                                 std::string_view systemZn) {
  return fetchOne<CrsAdapters::CoordinateSystemRecord>(coordinateSystemById, systemId, systemZn);
}

CrsAdapters::EllipsoidRecord PelmorFactoryExtension::findEllipsoid(std::string_view ellipsoidId) {
  return fetchOne<CrsAdapters::EllipsoidRecord>(ellipsoidById, ellipsoidId);
}

CrsAdapters::PrimeMeridianRecord PelmorFactoryExtension::findPrimeMeridian(std::string_view primeMeridianId) {
  return fetchOne<CrsAdapters::PrimeMeridianRecord>(primeMeridianById, primeMeridianId);
}

CrsAdapters::TransformationRecord PelmorFactoryExtension::findTransformation(
    std::string_view transformationId) {
  return fetchOne<CrsAdapters::TransformationRecord>(transformationById, transformationId);
}

void PelmorFactoryExtension::listTransformationsFrom(std::string_view systemId, std::string_view systemZn,
                                                     std::string_view verticalId, std::string_view verticalZn,
                                                     std::vector<CrsAdapters::TransformationRecord>& list) {
  appendMatching(transformationFrom, list, systemId, systemZn, verticalId, verticalZn);
}

void PelmorFactoryExtension::listTransformationsTo(std::string_view systemId, std::string_view systemZn,
                                                   std::string_view verticalId, std::string_view verticalZn,
                                                   std::vector<CrsAdapters::TransformationRecord>& list) {
  appendMatching(transformationTo, list, systemId, systemZn, verticalId, verticalZn);
}

void PelmorFactoryExtension::listTransformationsBetween(
    std::string_view sourceId, std::string_view sourceZn, std::string_view sourceVerticalId,
    std::string_view sourceVerticalZn, std::string_view targetId, std::string_view targetZn,
    std::string_view targetVerticalId, std::string_view targetVerticalZn,
    std::vector<CrsAdapters::TransformationRecord>& list) {
  appendMatching(transformationFromTo, list, sourceId, sourceZn, sourceVerticalId, sourceVerticalZn, targetId,
                 targetZn, targetVerticalId, targetVerticalZn);
}

}  // namespace SpacialReferencing
