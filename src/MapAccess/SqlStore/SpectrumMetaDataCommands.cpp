#include "MapAccess/SqlStore/SpectrumMetaDataCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

bool ReadSpectrumTestsCommand::Execute() {
  *out_ = boost::make_shared<std::vector<SpectrumTestObject>>();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::ShapeListFilter filter = BuildShapeListFilter(*filter_);
  filter.layerMask = 0;
  std::vector<MapsDb::MapsDbRecord> rows;
  if (store->ReadObjectsAcrossMaps(filter, rows) != MapsDb::Result::Ok) return false;
  (*out_)->resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (**out_)[i]);
  return true;
}

bool ReadSpectrumTestCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapsDbSpectrumTestRecord record;
  // The test comes with its measurements, each without its channel rows (its own read has them).
  if (store->CurrentMap().GetSpectrumTest(StoreKey(*id_), record) != MapsDb::Result::Ok) return false;
  auto test = boost::make_shared<SpectrumTestObject>();
  RecordToObject(record, *test);
  *out_ = test;
  return true;
}

bool ReadSpectrumMeasCommand_CurMap::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapsDbSpectrumMeasRecord record;
  if (store->CurrentMap().GetSpectrumMeas(StoreKey(*id_), record) != MapsDb::Result::Ok) return false;
  auto measurement = boost::make_shared<SpectrumMeas>();
  RecordToObject(record, *measurement);
  *out_ = measurement;
  return true;
}

bool AddSpectrumMeasCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapsDbSpectrumMeasRecord record;
  ObjectToRecord(*measurement_, record);
  return store->CurrentMap().AddSpectrumMeas(record.testId, record, true) == MapsDb::Result::Ok;
}

bool AddSpectrumTestCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapsDbSpectrumTestRecord record;
  ObjectToRecord(*test_, record);
  return store->CurrentMap().AddSpectrumTest(record, true) == MapsDb::Result::Ok;
}

bool SetMetaDataCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  const int rc = store->CurrentMap().SetTextParam(name_, value_, MapsDb::Guid{});
  // The general database keeps the value too, and every map that becomes the current one takes
  // the values from there: the start-up sets them before any map is open, and without this they
  // never reached a map. The result stays that of the current map's row.
  store->General().SetTextParam(name_, value_, MapsDb::Guid{});
  return rc == MapsDb::Result::Ok;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
