#pragma once
// The map screen's model: the map database events that arrive while the map is loaded (queued
// for the map screen's timer), the mark that the map must be read in full, the selected map
// object, the position the map screen stored last, its saved view and its map control core.
//
// Events arrive on whichever thread ran the map command; the handler only queues the event or
// sets the full-reload flag. Everything else is used on the GUI thread.
//
// The map screen's load: BeginLoad() before it reads the database (the full-reload flag is
// cleared and queueing starts), then the read; an event published during the read is queued, so
// it is never lost (at worst it is applied to what the read already showed). EndLoaded() when
// the screen goes or its state machine leaves the loaded state.

#include <array>
#include <atomic>
#include <memory>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "Cartavel/IMapViewer.h"
#include "Coordinates/CoordPoint.h"
#include "MapAccess/IDatabaseEvent.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Generic/BlockingQueue.h"
#include "Utils/Text/Guid.h"

namespace Cartavel {
class IMapControlCore;
}
namespace _Map_Domain_Model_ {
class MapDomainInfo;
}

namespace SCREEN_MODEL {

class MapModel : public BaseScreenModel {
 public:
  using EventPtr = boost::shared_ptr<_MapAnticorruptionLayer_::IDatabaseEvent>;

  // Subscribes to the program's map data access (none before its start-up).
  MapModel();
  // Subscribes to the given event source (may be null).
  explicit MapModel(const boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo>& source);
  // Unsubscribes first, so no event arrives while the members go; queued events are freed. The
  // source is held weakly: a map data access closed before the model (the program's shutdown
  // order is not the model storage's to choose) took the subscription with it.
  ~MapModel() override;

  void OnDatabaseEvent(const EventPtr& event);

  void BeginLoad();
  void EndLoaded();
  // The queued events in order, each handed to apply; the size is read under the queue's lock.
  template <class Apply>
  std::size_t Drain(Apply apply) {
    std::size_t applied = 0;
    while (eventQueue.Size() != 0) {
      EventPtr event = eventQueue.TryPop();
      if (!event) break;
      apply(event);
      ++applied;
    }
    return applied;
  }

  CoordPoint GetCurrentCoordinate() const { return currentCoordinate; }
  void SetSelectedObjectId(const GUID& id) { selectedObjectId = id; }
  // The object and the three values the map controller gave with it.
  void SetSelectedObject(const GUID& id, const std::array<double, 3>& values) {
    selectedObjectId = id;
    selectedObjectValues = values;
  }
  // Replaces the saved view (the old record is freed).
  void SaveView(const Cartavel::ViewState& view) { savedView = std::make_unique<Cartavel::ViewState>(view); }

  // 1: the map must be read in full before queued events mean anything.
  std::atomic<int> fullReload{1};
  Cartavel::IMapControlCore* mapControlCore = nullptr;
  Util::BlockingQueue<EventPtr> eventQueue;
  std::atomic<bool> mapLoaded{false};
  GUID selectedObjectId{};
  std::array<double, 3> selectedObjectValues{{0.0, 0.0, 0.0}};
  CoordPoint currentCoordinate;
  std::unique_ptr<Cartavel::ViewState> savedView;

 private:
  boost::weak_ptr<_Map_Domain_Model_::MapDomainInfo> source_;
};

}  // namespace SCREEN_MODEL
