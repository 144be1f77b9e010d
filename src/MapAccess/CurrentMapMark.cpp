/*
 * Runs a command that reads the current map's file path, epoch, change count and count of foreign
 * commits into the caller's mark. The mark is filled only once both counts are known, so a failed
 * read leaves the defaults set beforehand.
 */
#include "MapAccess/CurrentMapMark.h"

#include <boost/make_shared.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace {

using _MapAnticorruptionLayer_::SqlStore::GetStoreWithCurrentMap;

class ReadCurrentMapMarkCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  explicit ReadCurrentMapMarkCommand(MapAccess::CurrentMapMark* mark) : mark_(mark) {}

  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

  bool Execute() override {
    auto store = GetStoreWithCurrentMap(context_);
    if (!store) return false;
    MapsDb::MapDb& map = store->CurrentMap();
    const MapsDb::SqlDb::KnownState state = map.CurrentState();
    const std::int64_t others = map.OtherCommits();
    // A negative count means no usable answer; nothing has been written to the mark yet.
    if (state.changes < 0 || others < 0) return false;
    mark_->file = map.FilePath();
    mark_->epoch = state.epoch;
    mark_->changes = state.changes;
    mark_->otherCommits = others;
    return true;
  }

 private:
  MapAccess::CurrentMapMark* mark_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

}  // namespace

namespace MapAccess {

bool ReadCurrentMapMark(CurrentMapMark& mark) {
  // Clears values from an earlier read. Two failed marks compare equal, so callers must test the
  // result before comparing.
  mark = CurrentMapMark{};
  return ExecuteMapCommand(boost::make_shared<ReadCurrentMapMarkCommand>(&mark));
}

}  // namespace MapAccess
